/*
 * BIC handling shared by the bank editors: the name is emptied on a BIC edit, and the changed flag
 * is used up once for each edit.
 */
#include "bank/bankeditorsupport.h"

#include <TorvaLog/logger.h>

#include <QLineEdit>

namespace BankEditorSupport {

void emptyBankName(QLineEdit& bank)
{
    // An empty name is left alone, so it does not become modified without a change.
    if (bank.text().isEmpty())
        return;
    bank.clear();
    bank.setModified(true);
}

bool takeBicChange(bool& changed, const QString& bic)
{
    if (!changed)
        return false;
    changed = false;
    LOG_DEBUG() << "bic=" << bic;
    return true;
}

} // namespace BankEditorSupport
