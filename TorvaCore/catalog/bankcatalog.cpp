/*
 * Answers each bank lookup with one prepared query against the catalog database; the single
 * instance is created on first use and never freed.
 */
#include "bankcatalog.h"

#include "catalog/sqlstorage.h"

#include <QSqlQuery>
#include <QVariant>

BankCatalog& BankCatalog::getInstance()
{
    static BankCatalog* instance = new BankCatalog();
    return *instance;
}

BankCatalog::BankCatalog() = default;

bool BankCatalog::findBank(const QString& bic, QString& name, QString& raccount) const
{
    QSqlQuery q(SQLStorage::getInstance().getCatalogDatabase());
    q.prepare(QStringLiteral("select name,raccount from bank where bic=:val"));
    q.bindValue(QStringLiteral(":val"), bic);
    if (q.exec() && q.next()) {
        name = q.value(0).toString();
        raccount = q.value(1).toString();
        return true;
    }
    // Clearing both outputs keeps a caller's earlier values from passing for the unknown bank's.
    name.clear();
    raccount.clear();
    return false;
}

void BankCatalog::load()
{
}

QString BankCatalog::unknownBankText()
{
    return QStringLiteral("Неверный БИК или название банка неизвестно");
}
