/*
 * Turns the vehicle catalog document into a list of typed items during the SAX parse, and writes
 * them into the vehicle tables in one transaction when merge is called afterwards. Each item keeps
 * its kind, its server id, the server id of its parent where it has one, an optional tread height,
 * and the element text as its name. merge resets the loaded marks, merges every item into its
 * table while resolving parents through types and brands, then clears the server ids of unmarked
 * rows. Any failure returns false before the commit.
 */
#include "vehiclexmlhandler.h"

#include "catalog/download/catalogmergetable.h"

#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"
#include "base/torvaexception.h"

#include <TorvaLog/logger.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

// Binds values positionally in list order and reports success through ok.
QSqlQuery run(QSqlDatabase& db, const QString& statement, const QVariantList& values, bool& ok)
{
    QSqlQuery query(db);
    query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    ok = SqlTransaction::exec(query);
    return query;
}

bool execute(QSqlDatabase& db, const QString& statement, const QVariantList& values)
{
    bool ok;
    run(db, statement, values, ok);
    return ok;
}

QVariant treadValue(const Real& tread)
{
    // A missing tread height is bound as a null of double type, so the column gets NULL rather
    // than 0.
    return tread.isNull() ? QVariant(QVariant::Double) : QVariant(tread.getVal());
}

} // namespace

bool VehicleXmlHandler::startElement(
    const QString&, const QString&, const QString& qName, const QXmlAttributes& atts)
{
    if (root.isNull())
        root = qName.toLower();
    // Attributes and text are those of the most recently opened element. They match at endElement
    // only for elements with no children.
    attr = atts;
    currentText.clear();
    return true;
}

bool VehicleXmlHandler::characters(const QString& ch)
{
    currentText += ch;
    return true;
}

int VehicleXmlHandler::attrInt(const QString& name) const
{
    return attr.value(name).toInt();
}

bool VehicleXmlHandler::endElement(const QString&, const QString&, const QString& qName)
{
    const QString tag = qName.toLower();
    if (tag == QLatin1String("vehicle"))
        return true;
    if (tag == QLatin1String("type")) {
        bool ok = false;
        // ok tells a missing or non-numeric treadminheight apart from a real 0, which would
        // otherwise both read as 0.
        const double value = attr.value(QStringLiteral("treadminheight")).toDouble(&ok);
        items.append(
            { TYPE, attrInt(QStringLiteral("id")), 0, ok ? Real(value) : Real(), currentText });
    } else if (tag == QLatin1String("body")) {
        // For body and brand the parent is the server id of a vehicle type, and for a model it is
        // that of a brand.
        items.append({ BODY, attrInt(QStringLiteral("id")), attrInt(QStringLiteral("type")), Real(),
            currentText });
    } else if (tag == QLatin1String("brand")) {
        items.append({ BRAND, attrInt(QStringLiteral("id")), attrInt(QStringLiteral("type")),
            Real(), currentText });
    } else if (tag == QLatin1String("model")) {
        items.append({ MODEL, attrInt(QStringLiteral("id")), attrInt(QStringLiteral("brand")),
            Real(), currentText });
    } else if (tag == QLatin1String("trans")) {
        items.append({ TRANS, attrInt(QStringLiteral("id")), 0, Real(), currentText });
    } else {
        LOG_DEBUG() << "invalid tag:" << qName;
    }
    return true;
}

bool VehicleXmlHandler::fatalError(const QXmlParseException& exception)
{
    LOG_DEBUG() << "vehicle catalog is not well-formed at line" << exception.lineNumber()
                << "column" << exception.columnNumber() << exception.message();
    broken = true;
    return true;
}

bool VehicleXmlHandler::isComplete() const
{
    return !broken && root == QLatin1String("vehicle");
}

bool VehicleXmlHandler::merge()
{
    dbh = SQLStorage::getInstance().getCatalogDatabase();
    SqlTransaction transaction(dbh);
    // prepareUpdate runs inside the transaction, so its reset of loaded is committed only together
    // with the rest of the merge.
    if (!transaction.isActive() || !prepareUpdate())
        return false;
    // && stops at the first table that cannot begin, and the later tables are then not begun at
    // all.
    const bool readable = types.begin(dbh) && bodies.begin(dbh) && brands.begin(dbh)
        && models.begin(dbh) && transmissions.begin(dbh);
    try {
        if (!readable)
            throw TorvaException(QStringLiteral(__FILE__), __LINE__);
        // Items go in the order the document listed them, and any false return ends merge at once
        // without committing.
        for (const Item& item : qAsConst(items)) {
            bool ok = false;
            switch (item.kind) {
            case TYPE:
                ok = processType(item.id, item.tread, item.name);
                break;
            case BODY:
                ok = processBody(item.id, item.parent, item.name);
                break;
            case BRAND:
                ok = processBrand(item.id, item.parent, item.name);
                break;
            case MODEL:
                ok = processModel(item.id, item.parent, item.name);
                break;
            case TRANS:
                ok = processTrans(item.id, item.name);
                break;
            }
            if (!ok)
                return false;
        }
    } catch (const TorvaException& e) {
        LOG_WARNING() << "vehicle catalog merge aborted at" << e.module() << e.line();
        return false;
    }
    return doneUpdate() && transaction.commit();
}

bool VehicleXmlHandler::prepareUpdate()
{
    return execute(dbh, QStringLiteral("update vehicletype set loaded=0 where loaded=1"), {})
        && execute(dbh, QStringLiteral("update vehiclebodytype set loaded=0 where loaded=1"), {})
        && execute(dbh, QStringLiteral("update vehiclebrand set loaded=0 where loaded=1"), {})
        && execute(dbh, QStringLiteral("update vehiclemodel set loaded=0 where loaded=1"), {});
}

bool VehicleXmlHandler::doneUpdate()
{
    // Runs after every item is merged, and a row still not at loaded=1 loses its server id.
    // Example: a brand with vb_gid=12 that no item marks again keeps loaded 0 from prepareUpdate
    // and ends with vb_gid NULL. A NULL loaded fails loaded<>1 in SQL, so such rows are left
    // alone.
    return execute(dbh, QStringLiteral("update vehicletype set vt_gid=NULL where loaded<>1"), {})
        && execute(dbh, QStringLiteral("update vehiclebodytype set vbt_gid=NULL where loaded<>1"), {})
        && execute(dbh, QStringLiteral("update vehiclebrand set vb_gid=NULL where loaded<>1"), {})
        && execute(dbh, QStringLiteral("update vehiclemodel set vm_gid=NULL where loaded<>1"), {});
}

bool VehicleXmlHandler::processType(int id, const Real& treadMinHeight, const QString& name)
{
    // types is declared without a parent column, so the parent argument is 0 and the tread height
    // goes in as the extra value.
    return types.merge(id, name, 0, treadValue(treadMinHeight));
}

bool VehicleXmlHandler::processBody(int id, int typeId, const QString& name)
{
    // getVehicleType turns the server type id into the local row id, or throws into merge's catch.
    return bodies.merge(id, name, getVehicleType(typeId));
}

bool VehicleXmlHandler::processBrand(int id, int typeId, const QString& name)
{
    return brands.merge(id, name, getVehicleType(typeId));
}

bool VehicleXmlHandler::processModel(int id, int brandId, const QString& name)
{
    return models.merge(id, name, getVehicleBrand(brandId));
}

bool VehicleXmlHandler::processTrans(int id, const QString& name)
{
    return transmissions.merge(id, name);
}

// An item whose parent the server did not deliver cannot be placed: the
// merge is abandoned.
int VehicleXmlHandler::getVehicleType(int vt_gid) const
{
    qint64 local = 0;
    if (!types.findGid(vt_gid, local)) {
        LOG_DEBUG() << "vt_gid=" << vt_gid << "has no vehicle type";
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    }
    return static_cast<int>(local);
}

int VehicleXmlHandler::getVehicleBrand(int vb_gid) const
{
    qint64 local = 0;
    // An unknown brand throws without the log line that an unknown type gets, but merge's catch
    // still logs the abort.
    if (!brands.findGid(vb_gid, local))
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    return static_cast<int>(local);
}

QT_WARNING_POP
