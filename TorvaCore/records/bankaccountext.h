#pragma once

#include "records/bankaccount.h"

class ExtSwitcherBankAccount;

// Bank account under the owner's tag names whose data live in the account
// its switch names at the moment of each call.
class KELMORAC_EXPORT BankAccountExt : public BankAccount
{
public:
    BankAccountExt(ExtSwitcherBankAccount& sw, customertype_t kind, customerrole_t role);

    bool save(QIODevice& out) override;
    QString& getAccount(QString& retval) const override;
    void setAccount(const QString& val) override;
    QString& getBank(QString& retval) const override;
    void setBank(const QString& val) override;
    QString& getRAccount(QString& retval) const override;
    void setRAccount(const QString& val) override;
    QString& getBIC(QString& retval) const override;
    void setBIC(const QString& val) override;

    BankAccount& p() const;

private:
    ExtSwitcherBankAccount& sw;
};
