/*
 * Declares the switching entrepreneur. It is a Businessman whose data calls go to the switcher's
 * current entrepreneur, and it is also the switcher that its own person and bank-account parts
 * consult.
 */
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

    bool isExternal() override;
    People& actualPeople() override;
    People& normalPeople() override;
    People& externalPeople() override;
    BankAccount& actualBank() override;
    BankAccount& normalBank() override;
    BankAccount& externalBank() override;

    // Public so that callers can reach the entrepreneur selected now; two calls may return
    // different records if the switch changes between them.
    Businessman& p() const;

private:
    // Not owned; it must outlive this record.
    ExtSwitcherBusinessman& sw;
    // Built with this object as its switcher and with BUSINESSMAN and the role, the same way as
    // bank below.
    PeopleExt people;
    BankAccountExt bank;
};
