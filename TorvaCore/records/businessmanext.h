#pragma once

#include "records/bankaccountext.h"
#include "records/businessman.h"
#include "records/extswitcherbankaccount.h"
#include "records/extswitcherpeople.h"
#include "records/peopleext.h"

class ExtSwitcherBusinessman;

// Individual entrepreneur under the owner's tag names whose data live in the
// entrepreneur its switch names at the moment of each call.
class KELMORAC_EXPORT BusinessmanExt : public Businessman,
                                       public ExtSwitcherPeople,
                                       public ExtSwitcherBankAccount
{
public:
    BusinessmanExt(ExtSwitcherBusinessman& sw, customerrole_t role);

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

    bool isExternal() override;
    People& actualPeople() override;
    People& normalPeople() override;
    People& externalPeople() override;
    BankAccount& actualBank() override;
    BankAccount& normalBank() override;
    BankAccount& externalBank() override;

    Businessman& p();

private:
    ExtSwitcherBusinessman& sw;
    PeopleExt people;
    BankAccountExt bank;
};
