#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QString>

class QIODevice;

// A party's bank account: settlement account, bank name, correspondent
// account and BIC. The tag names depend on the party's kind and role.
class KELMORAC_EXPORT BankAccount
{
public:
    BankAccount(customertype_t kind, customerrole_t role);
    virtual ~BankAccount();

    virtual bool save(QIODevice& out) = 0;
    virtual QString& getAccount(QString& retval) = 0;
    virtual void setAccount(QString& val) = 0;
    virtual QString& getBank(QString& retval) = 0;
    virtual void setBank(QString& val) = 0;
    virtual QString& getRAccount(QString& retval) = 0;
    virtual void setRAccount(QString& val) = 0;
    virtual QString& getBIC(QString& retval) = 0;
    virtual void setBIC(QString& val) = 0;

    bool getTag(const QString& tag, QString& retval, tagflag_t flags);

protected:
    QString keyBIC;
    QString keyAccount;
    QString keyRAccount;
    QString keyBank;
};
