#pragma once

class QLineEdit;
class QString;

// What both bank editors do when the user edits their BIC field.
namespace BankEditorSupport {

// Empties the bank name as a user edit would, so a name that had text
// reports itself modified.
void emptyBankName(QLineEdit& bank);
// At the end of editing of the BIC field: false when the BIC did not change
// since the last end; otherwise clears the flag, logs the BIC and is true.
bool takeBicChange(bool& changed, const QString& bic);

} // namespace BankEditorSupport
