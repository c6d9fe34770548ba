/*
 * Turns the server's XML into rows of expendix_chilton inside one transaction. prepareUpdate must
 * run before the parse: it opens the transaction, deletes every row and prepares the insert.
 * During the parse, startElement keeps each element's attributes, and endElement writes one row
 * for each closing chilton tag, matched case-insensitively. doneUpdate then commits only if no
 * fatal error was reported and at least one such tag closed.
 */
#include "chiltoncatalogxmlhandler.h"

#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"

#include <TorvaLog/logger.h>

#include <QSqlError>
#include <QVariant>

#include <cmath>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

ChiltonCatalogXmlHandler::ChiltonCatalogXmlHandler() = default;

// The query goes before the transaction, the transaction (rolled back unless
// committed) before the connection it runs on.
ChiltonCatalogXmlHandler::~ChiltonCatalogXmlHandler()
{
    insert = QSqlQuery();
    transaction.reset();
}

bool ChiltonCatalogXmlHandler::startElement(
    const QString&, const QString&, const QString&, const QXmlAttributes& atts)
{
    // Only the latest opened element's attributes are kept. A chilton closing tag therefore sees
    // its own attributes only when no child element opened inside it.
    attr = atts;
    return true;
}

bool ChiltonCatalogXmlHandler::endElement(const QString&, const QString&, const QString& qName)
{
    if (qName.toLower() != QLatin1String("chilton"))
        return true;
    // The element is counted before its id is checked. A reply whose chilton elements all lack a
    // usable id still commits, leaving the table empty.
    ++catalogElements;
    bool ok = false;
    const int id = attr.value(QStringLiteral("id")).toInt(&ok);
    if (!ok) {
        LOG_DEBUG() << "expendix_chilton skipped: no usable id"
                    << attr.value(QStringLiteral("name"));
        return true;
    }
    const Real exp = attrReal(QStringLiteral("exp"));
    const Real max = attrReal(QStringLiteral("max"));
    const Real min = attrReal(QStringLiteral("min"));
    processOne(id, attrText(QStringLiteral("name")), attrText(QStringLiteral("fname")),
        attrText(QStringLiteral("unit")), min, max, exp);
    return true;
}

bool ChiltonCatalogXmlHandler::fatalError(const QXmlParseException& exception)
{
    LOG_DEBUG() << "Chilton catalog is not well-formed at line" << exception.lineNumber()
                << "column" << exception.columnNumber() << exception.message();
    // Returning true lets the reader go on, but the flag alone keeps doneUpdate from committing
    // what was inserted so far.
    broken = true;
    return true;
}

QString ChiltonCatalogXmlHandler::attrText(const QString& name) const
{
    // This tells an absent attribute, returned as a null string and stored as NULL, apart from one
    // that is present but empty.
    return attr.index(name) < 0 ? QString() : attr.value(name);
}

Real ChiltonCatalogXmlHandler::attrReal(const QString& name) const
{
    Real value;
    bool ok = false;
    const double number = attr.value(name).toDouble(&ok);
    if (ok && std::isfinite(number))
        value = number;
    return value;
}

bool ChiltonCatalogXmlHandler::prepareUpdate()
{
    dbh = SQLStorage::getInstance().getCatalogDatabase();
    transaction.reset(new SqlTransaction(dbh));
    if (!transaction->isActive())
        return false;
    QSqlQuery clear(dbh);
    if (!clear.exec(QStringLiteral("delete from expendix_chilton"))) {
        LOG_DEBUG() << clear.lastQuery() << clear.lastError().text();
        return false;
    }
    insert = QSqlQuery(dbh);
    return insert.prepare(QStringLiteral("insert into expendix_chilton "
                                         "(id_ch, name, fname, unit, minval, maxval, expval) "
                                         "values (?,?,?,?,?,?,?)"));
}

bool ChiltonCatalogXmlHandler::doneUpdate()
{
    if (broken || catalogElements == 0) {
        LOG_DEBUG() << "Chilton reply is no catalog; the table stays as it was";
        return false;
    }
    return transaction && transaction->commit();
}

void ChiltonCatalogXmlHandler::processOne(int id, const QString& name, const QString& fname,
    const QString& unit, const Real& min, const Real& max, const Real& exp)
{
    auto text = [](const QString& value) {
        // A typed null variant makes the driver bind an SQL NULL of the column's kind instead of
        // an empty string or a zero.
        return value.isNull() ? QVariant(QVariant::String) : QVariant(value);
    };
    auto numeric = [](const Real& value) {
        return value.isNull() ? QVariant(QVariant::Double) : QVariant(value.getVal());
    };
    insert.bindValue(0, id);
    insert.bindValue(1, text(name));
    insert.bindValue(2, text(fname));
    insert.bindValue(3, text(unit));
    insert.bindValue(4, numeric(min));
    insert.bindValue(5, numeric(max));
    insert.bindValue(6, numeric(exp));
    if (!insert.exec())
        LOG_DEBUG() << "expendix_chilton" << insert.lastError().text();
}

QT_WARNING_POP
