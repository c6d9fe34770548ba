/*
 * Interface giving the actual, normal and external bank account. Its protected non-virtual
 * destructor rules out deleting through it.
 */
#pragma once

#include "records/extswitcher.h"

class BankAccount;

class KELMORAC_EXPORT ExtSwitcherBankAccount : public ExtSwitcher
{
public:
    virtual BankAccount& actualBank() = 0;
    virtual BankAccount& normalBank() = 0;
    virtual BankAccount& externalBank() = 0;

protected:
    ~ExtSwitcherBankAccount() = default;
};
