/*
 * Imports the market-cost coefficient reply as a SAX handler. startElement keeps the attributes
 * and resets the text, characters gathers the text, and endElement hands each finished "model" or
 * "other" element to processModel or processOther, which insert rows through two prepared queries.
 * The calls must come in order: first prepareUpdate, which reads the server-to-local id maps,
 * opens the transaction, empties both tables and prepares the inserts; then the parse; then
 * doneUpdate. The catalogElements count and the broken flag, both filled during the parse, decide
 * whether doneUpdate commits.
 */
#include "expendixxmlhandler.h"

#include "marketcostvehiclecatalog.h"

#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"

#include <TorvaLog/logger.h>

#include <QSqlError>
#include <QVariant>

#include <cmath>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

// A null Real binds as a typed null double, so the column gets SQL NULL rather than 0.
QVariant numeric(const Real& value)
{
    return value.isNull() ? QVariant(QVariant::Double) : QVariant(value.getVal());
}

} // namespace

ExpendixXmlHandler::ExpendixXmlHandler() = default;

// The queries go before the transaction, the transaction (rolled back unless
// committed) before the connection it runs on.
ExpendixXmlHandler::~ExpendixXmlHandler()
{
    insertModel = QSqlQuery();
    insertOther = QSqlQuery();
    transaction.reset();
}

bool ExpendixXmlHandler::startElement(
    const QString&, const QString&, const QString&, const QXmlAttributes& atts)
{
    attr = atts;
    // Text is reset at each opening tag, so for <other id="5" type="2">Bus</other> the name handed
    // on is "Bus".
    currentText.clear();
    return true;
}

bool ExpendixXmlHandler::characters(const QString& ch)
{
    currentText += ch;
    return true;
}

bool ExpendixXmlHandler::endElement(const QString&, const QString&, const QString& qName)
{
    const QString tag = qName.toLower();
    if (tag == QLatin1String("costapproach"))
        return true;
    if (tag == QLatin1String("other")) {
        // Counted before the attributes are checked, so a reply whose elements are all skipped
        // still lets doneUpdate commit the emptied tables.
        ++catalogElements;
        int id;
        int type;
        if (!attrInt(QStringLiteral("id"), id) || !attrInt(QStringLiteral("type"), type)) {
            LOG_DEBUG() << "expendix_other skipped: no usable id or type" << currentText;
            return true;
        }
        processOther(id, type, attrReal(QStringLiteral("Kt")), attrReal(QStringLiteral("Lt")),
            currentText);
    } else if (tag == QLatin1String("model")) {
        ++catalogElements;
        int id;
        if (!attrInt(QStringLiteral("id"), id)) {
            LOG_DEBUG() << "expendix_model skipped: no usable id";
            return true;
        }
        processModel(id, attrReal(QStringLiteral("Kt")), attrReal(QStringLiteral("Lt")));
    } else {
        // Unknown elements are only logged, and the parse goes on.
        LOG_DEBUG() << "invalid tag:" << qName;
    }
    return true;
}

bool ExpendixXmlHandler::fatalError(const QXmlParseException& exception)
{
    LOG_DEBUG() << "market-cost catalog is not well-formed at line" << exception.lineNumber()
                << "column" << exception.columnNumber() << exception.message();
    // Marking the reply broken makes doneUpdate refuse to commit, so the tables keep their old
    // rows.
    broken = true;
    return true;
}

bool ExpendixXmlHandler::attrInt(const QString& name, int& value) const
{
    bool ok = false;
    // An absent attribute reads as an empty string, which fails the conversion.
    value = attr.value(name).toInt(&ok);
    return ok;
}

Real ExpendixXmlHandler::attrReal(const QString& name) const
{
    Real value;
    bool ok = false;
    const double number = attr.value(name).toDouble(&ok);
    // Infinities and NaN are left null, like malformed text.
    if (ok && std::isfinite(number))
        value = number;
    return value;
}

bool ExpendixXmlHandler::readIds(const QString& statement, QHash<int, int>& ids)
{
    QSqlQuery query(dbh);
    if (!query.exec(statement)) {
        LOG_DEBUG() << statement << query.lastError().text();
        return false;
    }
    // Of several local rows with one server id the first counts.
    while (query.next()) {
        bool gidOk = false;
        bool localOk = false;
        const int gid = query.value(0).toInt(&gidOk);
        const int local = query.value(1).toInt(&localOk);
        // For rows (gid 7, local 3) then (gid 7, local 9) in rowid order, 7 maps to 3.
        if (gidOk && localOk && !ids.contains(gid))
            ids.insert(gid, local);
    }
    return true;
}

bool ExpendixXmlHandler::prepareUpdate()
{
    // Both id maps are read before the transaction opens, so a failed read returns with nothing
    // deleted.
    dbh = SQLStorage::getInstance().getCatalogDatabase();
    if (!readIds(QStringLiteral("select vm_gid, id_vm from vehiclemodel where vm_gid is not null "
                                "order by rowid"),
            localModels)
        || !readIds(QStringLiteral("select vt_gid, id_vt from vehicletype where vt_gid is not null "
                                   "order by rowid"),
            localTypes))
        return false;
    transaction.reset(new SqlTransaction(dbh));
    if (!transaction->isActive())
        return false;
    // The deletes run inside the transaction, so they are undone with it unless doneUpdate
    // commits.
    QSqlQuery clear(dbh);
    if (!clear.exec(QStringLiteral("delete from expendix_other"))
        || !clear.exec(QStringLiteral("delete from expendix_model"))) {
        LOG_DEBUG() << clear.lastQuery() << clear.lastError().text();
        return false;
    }
    insertModel = QSqlQuery(dbh);
    insertOther = QSqlQuery(dbh);
    // Each statement is prepared once here and reused for every element with fresh bound values.
    return insertModel.prepare(
               QStringLiteral("insert into expendix_model (id_m, Kt, Lt) values (?,?,?)"))
        && insertOther.prepare(QStringLiteral(
            "insert into expendix_other (id_v, id_vt, name, Kt, Lt) values (?,?,?,?,?)"));
}

bool ExpendixXmlHandler::doneUpdate()
{
    if (broken || catalogElements == 0) {
        LOG_DEBUG() << "market-cost reply is no catalog; the tables stay as they were";
        return false;
    }
    // Also false when prepareUpdate never got to open a transaction.
    return transaction && transaction->commit();
}

void ExpendixXmlHandler::processModel(int id, const Real& Kt, const Real& Lt)
{
    const auto local = localModels.constFind(id);
    if (local == localModels.constEnd()) {
        LOG_DEBUG() << "expendix_model undefined GID=" << id;
        return;
    }
    // A server id with no local model, or a local id that holdsModel rejects, is logged and
    // dropped while the parse goes on.
    if (!MarketCostVehicleCatalog::holdsModel(*local)) {
        LOG_DEBUG() << "expendix_model skipped: local model id" << *local << "of GID=" << id
                    << "is beyond the catalog's ident";
        return;
    }
    insertModel.bindValue(0, *local);
    insertModel.bindValue(1, numeric(Kt));
    insertModel.bindValue(2, numeric(Lt));
    // A failed insert is only logged; the other rows still commit.
    if (!insertModel.exec())
        LOG_DEBUG() << "expendix_model" << insertModel.lastError().text();
}

void ExpendixXmlHandler::processOther(
    int id, int type, const Real& Kt, const Real& Lt, const QString& name)
{
    // The server's id is the entry's number, which the catalog's ident must hold.
    if (!MarketCostVehicleCatalog::holdsModel(id)) {
        LOG_DEBUG() << "expendix_other skipped: id" << id << "is beyond the catalog's ident";
        return;
    }
    // An unknown server type gives -1, and the entry is dropped.
    const int localType = getVehicleType(type);
    if (localType == -1) {
        LOG_DEBUG() << "expendix_other undefined vehicle type GID=" << type << "id=" << id;
        return;
    }
    insertOther.bindValue(0, id);
    insertOther.bindValue(1, localType);
    // An empty name is none: the column requires one.
    insertOther.bindValue(2, name.isEmpty() ? QVariant(QVariant::String) : QVariant(name));
    insertOther.bindValue(3, numeric(Kt));
    insertOther.bindValue(4, numeric(Lt));
    if (!insertOther.exec())
        LOG_DEBUG() << "expendix_other" << insertOther.lastError().text();
}

int ExpendixXmlHandler::getVehicleType(int vt_gid) const
{
    return localTypes.value(vt_gid, -1);
}

QT_WARNING_POP
