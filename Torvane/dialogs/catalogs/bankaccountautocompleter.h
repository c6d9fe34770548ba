#pragma once

#include "bank/bankaccountlistener.h"

// Completes a bank details editor from the bank directory once the user has
// entered a BIC: the bank's name and correspondent account are written into
// the editor. An unknown BIC writes nothing, so the editor keeps what it
// shows; the bank-name field then only hints at the reason. No state, so one
// instance serves any number of editors.
class BankAccountAutoCompleter : public BankAccountListener {
public:
    BankAccountAutoCompleter();
    virtual ~BankAccountAutoCompleter();

    void doAction(action_t action, BankAccountInterface& account) override;
};
