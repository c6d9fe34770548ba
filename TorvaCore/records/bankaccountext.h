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
    QString& getAccount(QString& retval) override;
    void setAccount(QString& val) override;
    QString& getBank(QString& retval) override;
    void setBank(QString& val) override;
    QString& getRAccount(QString& retval) override;
    void setRAccount(QString& val) override;
    QString& getBIC(QString& retval) override;
    void setBIC(QString& val) override;

    BankAccount& p();

private:
    ExtSwitcherBankAccount& sw;
};
