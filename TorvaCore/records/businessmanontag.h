/*
 * Declares the entrepreneur kept in evaluation tags. Its person and bank-account parts are member
 * objects, so they live exactly as long as the record.
 */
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
    QString& getOGRN(QString& retval) const override;
    void setOGRN(const QString& val) override;
    QDate& getOGRNDate(QDate& retval) const override;
    void setOGRNDate(const QDate& val) override;
    bool getUsno() const override;
    void setUsno(bool val) override;
    QString& getBux(QString& retval) const override;
    void setBux(const QString& val) override;
    QString& getBuxPost(QString& retval) const override;
    void setBuxPost(const QString& val) override;
    BankAccount& getBankAccount() override;
    People& getPeople() override;

private:
    // Not owned and shared with both parts, so it must outlive the record.
    EvaluationTagStorage& storage;
    // Because these are members, getPeople and getBankAccount return the same parts on every call.
    PeopleOnTag people;
    BankAccountOnTag bankAccount;
};
