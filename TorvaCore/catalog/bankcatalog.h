#pragma once

#include "kelmorac_export.h"

#include <QString>

// Looks banks up by BIC in the bank directory of the catalog database. It
// keeps nothing, so every lookup sees the table as it is now.
class KELMORAC_EXPORT BankCatalog
{
public:
    static BankCatalog& getInstance();

    // The name and correspondent account of the bank with exactly this BIC.
    // An unknown BIC gives false and leaves both outputs empty: the bank name
    // must not take a message text, which would end up in records and reports.
    bool findBank(const QString& bic, QString& name, QString& raccount) const;
    void load();

    // What an editor shows in place of the bank name when findBank fails.
    static QString unknownBankText();

private:
    BankCatalog();
    Q_DISABLE_COPY(BankCatalog)
};
