/*
 * Works out the full cost by the Chilton method: the analog's cost times the ratio of the
 * vehicle's functional value to the analog's, raised to an exponent. The vehicle type name, analog
 * name, analog cost and both values are stored as evaluation tags and read on each use. The
 * function name, unit, minimum, maximum and exponent come from ChiltonCatalog for the vehicle
 * type, which getVehicleType finds again by the stored name on every call. save writes only the
 * five stored tags, since the catalog values follow from the type.
 */
#include "fullcostchilton.h"

#include "chiltoncatalog.h"
#include "costmath.h"

#include "base/money.h"
#include "base/real.h"
#include "base/tagutils.h"
#include "evaluation/evaluationstorage.h"

#include <QIODevice>

FullCostChilton::FullCostChilton(EvaluationStorage& storage)
    : storage(storage)
    , keyChiltonVehicleType(QStringLiteral("ЗП_Ч_ТИП_ТС"))
    , keyChiltonName(QStringLiteral("ЗП_Ч_ИМЯ_АНАЛОГА"))
    , keyChiltonCost(QStringLiteral("ЗП_Ч_СТОИМ_АНАЛОГА"))
    , keyChiltonAnalogVal(QStringLiteral("ЗП_Ч_ФУНК_ХАР_АНАЛОГА"))
    , keyChiltonVal(QStringLiteral("ЗП_Ч_ФУНК_ХАР_ТС"))
    , keyFunction(QStringLiteral("ЗП_Ч_ИМЯ_ФУНК_ХАР"))
    , keyMin(QStringLiteral("ЗП_Ч_МИН_ЗНАЧ_ФУНК_ХАР"))
    , keyMax(QStringLiteral("ЗП_Ч_МАКС_ЗНАЧ_ФУНК_ХАР"))
    , keyExp(QStringLiteral("ЗП_Ч_ПОКАЗАТЕЛЬ_СТЕПЕНИ"))
    , keyUnit(QStringLiteral("ЗП_Ч_ЕД_ИЗМ_ФУНК_ХАР"))
{
}

// No type name gives -1 without asking the catalog.
int FullCostChilton::getVehicleType() const
{
    QString name;
    if (getVehicleTypeName(name).isEmpty())
        return -1;
    return ChiltonCatalog::getInstance()->find(name);
}

// The name, not the id, is stored, so the type is found again by name when it is read.
void FullCostChilton::setVehicleType(int id)
{
    QString name;
    ChiltonCatalog::getInstance()->getName(id, name);
    storage.setTag(keyChiltonVehicleType, name);
}

QString& FullCostChilton::getVehicleTypeName(QString& retval) const
{
    storage.getTag(keyChiltonVehicleType, retval);
    return retval;
}

QString& FullCostChilton::getName(QString& retval) const
{
    storage.getTag(keyChiltonName, retval);
    return retval;
}

void FullCostChilton::setName(const QString& val)
{
    storage.setTag(keyChiltonName, val);
}

Money& FullCostChilton::getCost(Money& retval) const
{
    storage.getTag(keyChiltonCost, retval);
    return retval;
}

void FullCostChilton::setCost(const Money& val)
{
    storage.setTag(keyChiltonCost, val);
}

Real& FullCostChilton::getAnalogVal(Real& retval) const
{
    storage.getTag(keyChiltonAnalogVal, retval);
    return retval;
}

void FullCostChilton::setAnalogVal(const Real& val)
{
    storage.setTag(keyChiltonAnalogVal, val);
}

Real& FullCostChilton::getVal(Real& retval) const
{
    storage.getTag(keyChiltonVal, retval);
    return retval;
}

void FullCostChilton::setVal(const Real& val)
{
    storage.setTag(keyChiltonVal, val);
}

QString& FullCostChilton::getFunction(QString& retval) const
{
    // Each catalog getter resolves the type anew, so a changed type name takes effect at once.
    ChiltonCatalog::getInstance()->getFunction(getVehicleType(), retval);
    return retval;
}

QString& FullCostChilton::getUnit(QString& retval) const
{
    ChiltonCatalog::getInstance()->getUnit(getVehicleType(), retval);
    return retval;
}

Real& FullCostChilton::getMin(Real& retval) const
{
    ChiltonCatalog::getInstance()->getMinVal(getVehicleType(), retval);
    return retval;
}

Real& FullCostChilton::getMax(Real& retval) const
{
    ChiltonCatalog::getInstance()->getMaxVal(getVehicleType(), retval);
    return retval;
}

Real& FullCostChilton::getExp(Real& retval) const
{
    ChiltonCatalog::getInstance()->getExpVal(getVehicleType(), retval);
    return retval;
}

Money& FullCostChilton::getResultCost(Money& result) const
{
    CostMath::clear(Informer::FULL_COST);
    Real val;
    Real analogVal;
    Real exponent;
    getVal(val);
    getAnalogVal(analogVal);
    getExp(exponent);
    // Every missing input is reported, not only the first, before the result is nulled.
    if (val.isNull())
        CostMath::missing(Informer::FULL_COST, Informer::FULL_COST_CHILTON_VAL);
    if (analogVal.isNull())
        CostMath::missing(Informer::FULL_COST, Informer::FULL_COST_CHILTON_ANALOG);
    if (exponent.isNull())
        CostMath::missing(Informer::FULL_COST, Informer::FULL_COST_CHILTON_EXP);
    if (val.isNull() || analogVal.isNull() || exponent.isNull()) {
        result.letNull();
    } else {
        // A negative ratio to a fractional power, or one that overflows, has
        // no finite value and gives no cost.
        Real factor = pow(val / analogVal, exponent);
        Money cost;
        result = CostMath::times(getCost(cost), CostMath::finite(factor));
    }
    result.truncateCentsPart();
    return result;
}

bool FullCostChilton::getTag(const QString& tag, QString& value, tagflag_t flags) const
{
    // These two go out as the stored text, unformatted.
    if (tag == keyChiltonVehicleType || tag == keyChiltonName) {
        storage.getTag(tag, value);
        return true;
    }
    if (tag == keyChiltonCost) {
        Money cost;
        // The cost is formatted as money according to flags.
        TagUtils::condProcessFlagMONEY(flags, getCost(cost), value);
        return true;
    }
    Real number;
    if (tag == keyChiltonAnalogVal) {
        // Numeric inputs and catalog bounds go through processReal, with no money flags.
        TagUtils::processReal(getAnalogVal(number), value);
        return true;
    }
    if (tag == keyChiltonVal) {
        TagUtils::processReal(getVal(number), value);
        return true;
    }
    if (tag == keyFunction) {
        // Function and unit come straight from the catalog as text.
        getFunction(value);
        return true;
    }
    if (tag == keyUnit) {
        getUnit(value);
        return true;
    }
    if (tag == keyMin) {
        TagUtils::processReal(getMin(number), value);
        return true;
    }
    if (tag == keyMax) {
        TagUtils::processReal(getMax(number), value);
        return true;
    }
    if (tag == keyExp) {
        TagUtils::processReal(getExp(number), value);
        return true;
    }
    return false;
}

bool FullCostChilton::save(QIODevice& out) const
{
    // One line buffer serves every tag: each mkTagLine call fills it, and its result is written
    // before the next call refills it.
    QByteArray line;
    QString text;
    Money cost;
    Real number;
    out.write(TagUtils::mkTagLine(keyChiltonVehicleType, getVehicleTypeName(text), line));
    out.write(TagUtils::mkTagLine(keyChiltonName, getName(text), line));
    out.write(TagUtils::mkTagLine(keyChiltonCost, getCost(cost), line));
    out.write(TagUtils::mkTagLine(keyChiltonAnalogVal, getAnalogVal(number), line));
    out.write(TagUtils::mkTagLine(keyChiltonVal, getVal(number), line));
    // True whatever the writes did.
    return true;
}
