/*
 * Holds the Chilton transport kinds in memory, read once from the table expendix_chilton on the
 * first request. Each lookup by kind id returns the stored characteristic, unit, range or exponent
 * with true. An absent id gives an empty text or a null value with false. A NULL or non-numeric
 * number column becomes a null Real, not zero.
 */
#include "chiltoncatalog.h"

#include "catalog/sqlstorage.h"

#include <QSqlQuery>
#include <QVariant>

#include <cmath>

namespace {

// Turns a column value into a Real. NULL, text that is no number, and an infinite or NaN double
// all leave it null, so an empty column never reads as 0.
Real number(const QVariant& value)
{
    Real r;
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!value.isNull() && ok && std::isfinite(d))
        r = d;
    return r;
}

} // namespace

ChiltonCatalog* ChiltonCatalog::getInstance()
{
    // The catalog is created and loaded on the first call only; later calls return the same object
    // without reading the table here.
    static ChiltonCatalog* instance = nullptr;
    if (!instance) {
        instance = new ChiltonCatalog();
        instance->load();
    }
    return instance;
}

ChiltonCatalog::ChiltonCatalog() = default;

ChiltonCatalog::~ChiltonCatalog() = default;

bool ChiltonCatalog::getFunction(int id, QString& retval) const
{
    const auto it = data.constFind(id);
    retval = it == data.constEnd() ? QString() : it->function;
    return it != data.constEnd();
}

bool ChiltonCatalog::getUnit(int id, QString& retval) const
{
    const auto it = data.constFind(id);
    retval = it == data.constEnd() ? QString() : it->unit;
    return it != data.constEnd();
}

bool ChiltonCatalog::getMinVal(int id, Real& retval) const
{
    const auto it = data.constFind(id);
    retval = it == data.constEnd() ? Real() : it->minVal;
    return it != data.constEnd();
}

bool ChiltonCatalog::getMaxVal(int id, Real& retval) const
{
    const auto it = data.constFind(id);
    retval = it == data.constEnd() ? Real() : it->maxVal;
    return it != data.constEnd();
}

bool ChiltonCatalog::getExpVal(int id, Real& retval) const
{
    const auto it = data.constFind(id);
    retval = it == data.constEnd() ? Real() : it->expVal;
    return it != data.constEnd();
}

// Both maps are rebuilt from scratch. If the query fails, isActive is false, the loop never runs
// and the catalog ends up empty instead of keeping its old rows.
void ChiltonCatalog::load()
{
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    query.exec(QStringLiteral(
        "select id_ch, name, fname, unit, minval, maxval, expval from expendix_chilton"));
    names.clear();
    data.clear();
    while (query.isActive() && query.next()) {
        const int id = query.value(0).toInt();
        names[id] = query.value(1).toString();
        item_t item;
        item.function = query.value(2).toString();
        item.unit = query.value(3).toString();
        item.minVal = number(query.value(4));
        item.maxVal = number(query.value(5));
        item.expVal = number(query.value(6));
        data[id] = item;
    }
}

void ChiltonCatalog::save()
{
}
