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
    virtual QString& getAccount(QString& retval) const = 0;
    virtual void setAccount(const QString& val) = 0;
    virtual QString& getBank(QString& retval) const = 0;
    virtual void setBank(const QString& val) = 0;
    virtual QString& getRAccount(QString& retval) const = 0;
    virtual void setRAccount(const QString& val) = 0;
    virtual QString& getBIC(QString& retval) const = 0;
    virtual void setBIC(const QString& val) = 0;

    bool getTag(const QString& tag, QString& retval, tagflag_t flags) const;

protected:
    QString keyBIC;
    QString keyAccount;
    QString keyRAccount;
    QString keyBank;
};
