#pragma once

#include "kelmoraw_export.h"

#include <QString>

// A bank details editor as its listener sees it: the bank name and the
// correspondent account can be written back, the BIC read.
class KELMORAW_EXPORT BankAccountInterface {
public:
    virtual void setName(const QString& name) = 0;
    virtual void setRAccount(const QString& raccount) = 0;
    virtual QString& getBIC(QString& retval) = 0;

protected:
    ~BankAccountInterface() = default;
};

// Told by a bank details editor when the user entered a BIC, so it can fill in
// the bank's name and correspondent account. The call is synchronous: the
// listener may call setName and setRAccount back on the editor before it
// returns. A listener whose lookup fails leaves the fields as they are. Only
// changeBIC is ever sent.
class KELMORAW_EXPORT BankAccountListener {
public:
    enum action_t { changeBIC = 0, changeACCOUNT = 1, changeRACCOUNT = 2 };

    virtual void doAction(action_t action, BankAccountInterface& account) = 0;

protected:
    ~BankAccountListener() = default;
};
