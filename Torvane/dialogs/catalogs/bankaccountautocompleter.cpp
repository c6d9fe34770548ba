#include "dialogs/catalogs/bankaccountautocompleter.h"

#include "catalog/bankcatalog.h"

#include <QLineEdit>
#include <QWidget>

namespace {

// The bank-name field of the editor, whichever of the two it is.
QLineEdit* bankNameField(BankAccountInterface& account)
{
    QWidget* editor = dynamic_cast<QWidget*>(&account);
    if (!editor)
        return nullptr;
    for (const QString& name : { QStringLiteral("bank"), QStringLiteral("guarantyBankName") }) {
        if (QLineEdit* field = editor->findChild<QLineEdit*>(name))
            return field;
    }
    return nullptr;
}

} // namespace

BankAccountAutoCompleter::BankAccountAutoCompleter() = default;

BankAccountAutoCompleter::~BankAccountAutoCompleter() = default;

void BankAccountAutoCompleter::doAction(action_t action, BankAccountInterface& account)
{
    if (action != changeBIC)
        return;
    QString bic;
    account.getBIC(bic);
    QString name;
    QString raccount;
    const bool found = BankCatalog::getInstance().findBank(bic, name, raccount);
    QLineEdit* nameField = bankNameField(account);
    if (!found) {
        // The hint must never become the bank's name: a text would be saved
        // and printed as such.
        if (nameField) {
            nameField->setPlaceholderText(BankCatalog::unknownBankText());
            nameField->setToolTip(BankCatalog::unknownBankText());
        }
        return;
    }
    if (nameField) {
        nameField->setPlaceholderText(QString());
        nameField->setToolTip(QString());
    }
    account.setName(name);
    account.setRAccount(raccount);
}
