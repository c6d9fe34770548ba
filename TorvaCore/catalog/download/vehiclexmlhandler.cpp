#include "vehiclexmlhandler.h"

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

// Whether the match statement counts a row; `localId` is the smallest local
// id among them. A statement that yields no row means the database is broken.
bool match(QSqlDatabase& db, const QString& statement, const QVariantList& values, int& localId,
    bool& ok)
{
    QSqlQuery query = run(db, statement, values, ok);
    if (!ok)
        return false;
    if (!query.next())
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    if (query.value(0).toInt() == 0)
        return false;
    localId = query.value(1).toInt();
    return true;
}

QVariant treadValue(const Real& tread)
{
    return tread.isNull() ? QVariant(QVariant::Double) : QVariant(tread.getVal());
}

} // namespace

bool VehicleXmlHandler::startElement(
    const QString&, const QString&, const QString& qName, const QXmlAttributes& atts)
{
    if (root.isNull())
        root = qName.toLower();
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
        const double value = attr.value(QStringLiteral("treadminheight")).toDouble(&ok);
        items.append(
            { TYPE, attrInt(QStringLiteral("id")), 0, ok ? Real(value) : Real(), currentText });
    } else if (tag == QLatin1String("body")) {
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
    if (!transaction.isActive() || !prepareUpdate())
        return false;
    try {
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
    return execute(dbh, QStringLiteral("update vehicletype set vt_gid=NULL where loaded<>1"), {})
        && execute(dbh, QStringLiteral("update vehiclebodytype set vbt_gid=NULL where loaded<>1"), {})
        && execute(dbh, QStringLiteral("update vehiclebrand set vb_gid=NULL where loaded<>1"), {})
        && execute(dbh, QStringLiteral("update vehiclemodel set vm_gid=NULL where loaded<>1"), {});
}

bool VehicleXmlHandler::processType(int id, const Real& treadMinHeight, const QString& name)
{
    const QVariant tread = treadValue(treadMinHeight);
    int local;
    bool ok;
    if (match(dbh, QStringLiteral("select count(*),min(id_vt) from vehicletype where name=?"),
            { name }, local, ok)) {
        const QString statement = QStringLiteral(
            "update vehicletype set treadminh=?, vt_gid=?, loaded=1 where id_vt=?");
        const QVariantList values { tread, id, local };
        LOG_DEBUG() << "info:" << statement << values;
        return execute(dbh, statement, values);
    }
    return ok
        && execute(dbh,
            QStringLiteral(
                "insert into vehicletype (name,treadminh,vt_gid,loaded) values (?,?,?,1)"),
            { name, tread, id });
}

bool VehicleXmlHandler::processBody(int id, int typeId, const QString& name)
{
    return processChild(QStringLiteral("vehiclebodytype"), QStringLiteral("id_vbt"),
        QStringLiteral("id_vt"), QStringLiteral("vbt_gid"), id, getVehicleType(typeId), name);
}

bool VehicleXmlHandler::processBrand(int id, int typeId, const QString& name)
{
    return processChild(QStringLiteral("vehiclebrand"), QStringLiteral("id_vb"),
        QStringLiteral("id_vt"), QStringLiteral("vb_gid"), id, getVehicleType(typeId), name);
}

bool VehicleXmlHandler::processModel(int id, int brandId, const QString& name)
{
    return processChild(QStringLiteral("vehiclemodel"), QStringLiteral("id_vm"),
        QStringLiteral("id_vb"), QStringLiteral("vm_gid"), id, getVehicleBrand(brandId), name);
}

// Body types, brands and models match by name under the same local parent
// row; the table and column names are the handler's own, never the reply's.
bool VehicleXmlHandler::processChild(const QString& table, const QString& idColumn,
    const QString& parentColumn, const QString& gidColumn, int id, int parent, const QString& name)
{
    int local;
    bool ok;
    if (match(dbh,
            QStringLiteral("select count(*),min(%1) from %2 where name=? and %3=?")
                .arg(idColumn, table, parentColumn),
            { name, parent }, local, ok)) {
        return execute(dbh,
            QStringLiteral("update %1 set %2=?, loaded=1 where %3=?")
                .arg(table, gidColumn, idColumn),
            { id, local });
    }
    return ok
        && execute(dbh,
            QStringLiteral("insert into %1 (%2,name,%3,loaded) values (?,?,?,1)")
                .arg(table, parentColumn, gidColumn),
            { parent, name, id });
}

bool VehicleXmlHandler::processTrans(int id, const QString& name)
{
    int local;
    bool ok;
    if (match(dbh, QStringLiteral("select count(*),min(id_trans) from transmission where name=:b"),
            { name }, local, ok)) {
        return execute(dbh,
            QStringLiteral("update transmission set trans_gid=?, loaded=1 where id_trans=?"),
            { id, local });
    }
    return ok
        && execute(dbh,
            QStringLiteral("insert into transmission (name,trans_gid,loaded) values (?,?,1)"),
            { name, id });
}

int VehicleXmlHandler::getVehicleType(int vt_gid) const
{
    QSqlQuery query(dbh);
    query.prepare(QStringLiteral("select id_vt from vehicletype where vt_gid=?"));
    query.addBindValue(vt_gid);
    const bool ret = query.exec();
    bool isInt = false;
    QVariant value;
    if (ret && query.next()) {
        value = query.value(0);
        value.toInt(&isInt);
    }
    if (!isInt) {
        LOG_DEBUG() << "ret=" << ret << "vt_gid=" << vt_gid << "id_vt=" << value;
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    }
    return value.toInt();
}

int VehicleXmlHandler::getVehicleBrand(int vb_gid) const
{
    QSqlQuery query(dbh);
    query.prepare(QStringLiteral("select id_vb from vehiclebrand where vb_gid=?"));
    query.addBindValue(vb_gid);
    bool isInt = false;
    QVariant value;
    if (query.exec() && query.next()) {
        value = query.value(0);
        value.toInt(&isInt);
    }
    if (!isInt)
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    return value.toInt();
}

QT_WARNING_POP
