#pragma once

#include "records/bankaccountontag.h"
#include "records/businessman.h"
#include "records/peopleontag.h"

class EvaluationTagStorage;

// Individual entrepreneur kept as tags of the evaluation.
class KELMORAC_EXPORT BusinessmanOnTag : public Businessman
{
public:
    BusinessmanOnTag(EvaluationTagStorage& storage, customerrole_t role);

    bool save(QIODevice& out) override;
    QString& getOGRN(QString& retval) override;
    void setOGRN(QString& val) override;
    QDate& getOGRNDate(QDate& retval) override;
    void setOGRNDate(QDate& val) override;
    bool getUsno() override;
    void setUsno(bool val) override;
    QString& getBux(QString& retval) override;
    void setBux(QString& val) override;
    QString& getBuxPost(QString& retval) override;
    void setBuxPost(QString& val) override;
    BankAccount& getBankAccount() override;
    People& getPeople() override;

private:
    EvaluationTagStorage& storage;
    PeopleOnTag people;
    BankAccountOnTag bankAccount;
};
