/*
 * Computes the tires' own wear and the cost correction for the tires, keeping every input in the
 * evaluation's storage under the key strings set up in the constructor. The results form a chain:
 * getCost needs the vehicle's wear from the market-cost part, getDeprecation and the analog price.
 * getDeprecation needs the tread depths and getDeprecationMax, and getDeprecationMax needs getAge,
 * which counts from getReplacedDate. A null anywhere makes the results above it null, and
 * getDeprecationMax and getCost tell CostMath which inputs were missing. getTag serves both inputs
 * and results as text, while save writes only the inputs.
 */
#include "tiredeprecation.h"

#include "componentwear.h"
#include "costmath.h"
#include "evaluationexpendix.h"

#include "base/money.h"
#include "base/real.h"
#include "base/tagutils.h"
#include "catalog/vehicletypecatalog.h"
#include "evaluation/evaluationstorage.h"
#include "evaluation/torvane.h"
#include "records/vehicle.h"

#include <TorvaLog/logger.h>

#include <QDate>
#include <QIODevice>

// Keys up to keyAnalogSource are stored inputs; keyTireFirst and the four result keys are only
// answered by getTag.
TireDeprecation::TireDeprecation(EvaluationExpendix& owner)
    : owner(owner)
    , keyModel(QStringLiteral("ЗП_МАРКА_ШИНЫ"))
    , keyWidth(QStringLiteral("ЗП_ШИРИНА_ШИНЫ"))
    , keyHeight(QStringLiteral("ЗП_ВЫСОТА_ШИНЫ"))
    , keySize(QStringLiteral("ЗП_ДИАМЕТР_ШИНЫ"))
    , keyCount(QStringLiteral("ЗП_КОЛИЧЕСТВО_ШИН"))
    , keyTreadMin(QStringLiteral("ЗП_МИН_ВЫСОТА_ПРОТЕКТОРА"))
    , keyTreadInitial(QStringLiteral("ЗП_ВЫСОТА_ПРОТЕКТОРА_НОВ_ШИНЫ"))
    , keyTreadActual(QStringLiteral("ЗП_ФАКТ_ВЫСОТА_ПРОТЕКТОРА"))
    , keyTireReplaced(QStringLiteral("ЗП_СЧИТАТЬ_ЭКСП_ШИНЫ_С_ДАТЫ"))
    , keyTireReplacedDate(QStringLiteral("ЗП_ДАТА_ИЗГ_ШИН"))
    , keyAnalog(QStringLiteral("ЗП_НАИМ_НОВ_АНАЛОГА_ШИНЫ"))
    , keyAnalogCost(QStringLiteral("ЗП_СТОИМОСТЬ_НОВ_АНАЛОГА_ШИНЫ"))
    , keyAnalogSource(QStringLiteral("ЗП_ИСТОЧНИК_НОВ_АНАЛОГА_ШИНЫ"))
    , keyTireFirst(QStringLiteral("ЗП_СЧИТАТЬ_ЭКСП_ШИНЫ_С_НОВ_МАШ"))
    , keyAge(QStringLiteral("ЗП_СРОК_ЭКСПЛУАТАЦИИ_ШИН"))
    , keyDeprecation(QStringLiteral("ЗП_ФИЗ_ИЗНОС_ШИНЫ"))
    , keyDeprecationMax(QStringLiteral("ЗП_ИЗНОС_ШИНЫ_ДОПУСТИМЫЙ"))
    , keyCost(QStringLiteral("ЗП_СТОИМОСТЬ_ЗАМЕНЫ_ШИН"))
{
}

void TireDeprecation::clear()
{
}

EvaluationStorage& TireDeprecation::getStorage() const
{
    // Nothing is cached here: each getter reads the owner's evaluation storage anew.
    return owner.TV().getStorage();
}

Torvane& TireDeprecation::TV() const
{
    return owner.TV();
}

// retval keeps what the storage puts there; callers check isNull to tell an entered value from an
// absent one.
Real& TireDeprecation::getReal(const QString& key, Real& retval) const
{
    getStorage().getTag(key, retval);
    return retval;
}

void TireDeprecation::setReal(const QString& key, const Real& val)
{
    getStorage().setTag(key, val);
}

QString& TireDeprecation::getModel(QString& retval) const
{
    getStorage().getTag(keyModel, retval);
    return retval;
}

void TireDeprecation::setModel(const QString& val)
{
    getStorage().setTag(keyModel, val);
}

Real& TireDeprecation::getWidth(Real& retval) const
{
    return getReal(keyWidth, retval);
}

void TireDeprecation::setWidth(const Real& val)
{
    setReal(keyWidth, val);
}

Real& TireDeprecation::getHeight(Real& retval) const
{
    return getReal(keyHeight, retval);
}

void TireDeprecation::setHeight(const Real& val)
{
    setReal(keyHeight, val);
}

Real& TireDeprecation::getSize(Real& retval) const
{
    return getReal(keySize, retval);
}

void TireDeprecation::setSize(const Real& val)
{
    setReal(keySize, val);
}

int TireDeprecation::getTireCount() const
{
    // -1 marks an unset count, which getCost reports as missing.
    int count = -1;
    getStorage().getTag(keyCount, count);
    return count;
}

void TireDeprecation::setTireCount(int val)
{
    getStorage().setTag(keyCount, val);
}

Real& TireDeprecation::getTreadMin(Real& retval) const
{
    getReal(keyTreadMin, retval);
    QString text;
    getStorage().getTag(keyTreadMin, text);
    LOG_DEBUG() << "tread min" << text << "null=" << retval.isNull();
    // Only an absent value falls back to the catalog minimum for the vehicle's type. save then
    // writes that fallback as well, so it is kept in the file as if it had been entered.
    if (retval.isNull())
        VehicleTypeCatalog::getInstance()->getTreadMinHeight(TV().getVehicle().getType(), retval);
    return retval;
}

void TireDeprecation::setTreadMin(const Real& val)
{
    setReal(keyTreadMin, val);
}

Real& TireDeprecation::getTreadInitial(Real& retval) const
{
    return getReal(keyTreadInitial, retval);
}

void TireDeprecation::setTreadInitial(const Real& val)
{
    setReal(keyTreadInitial, val);
}

Real& TireDeprecation::getTreadActual(Real& retval) const
{
    return getReal(keyTreadActual, retval);
}

void TireDeprecation::setTreadActual(const Real& val)
{
    setReal(keyTreadActual, val);
}

bool TireDeprecation::getTireIsReplaced() const
{
    bool replaced = false;
    getStorage().getTag(keyTireReplaced, replaced);
    return replaced;
}

void TireDeprecation::setTireIsReplaced(bool val)
{
    getStorage().setTag(keyTireReplaced, val);
}

bool TireDeprecation::getTireIsFirst() const
{
    // The inverse of getTireIsReplaced, exposed through keyTireFirst.
    return !getTireIsReplaced();
}

QDate& TireDeprecation::getReplacedDate(QDate& retval) const
{
    return ComponentWear::startDate(TV(), getTireIsReplaced(), keyTireReplacedDate, retval);
}

// Stored even while the age counts from the build date; getReplacedDate then ignores it.
void TireDeprecation::setReplacedDate(const QDate& val)
{
    getStorage().setTag(keyTireReplacedDate, val);
}

QString& TireDeprecation::getAnalog(QString& retval) const
{
    getStorage().getTag(keyAnalog, retval);
    return retval;
}

void TireDeprecation::setAnalog(const QString& val)
{
    getStorage().setTag(keyAnalog, val);
}

Money& TireDeprecation::getAnalogCost(Money& retval) const
{
    getStorage().getTag(keyAnalogCost, retval);
    return retval;
}

void TireDeprecation::setAnalogCost(const Money& val)
{
    getStorage().setTag(keyAnalogCost, val);
}

QString& TireDeprecation::getAnalogSource(QString& retval) const
{
    getStorage().getTag(keyAnalogSource, retval);
    return retval;
}

void TireDeprecation::setAnalogSource(const QString& val)
{
    getStorage().setTag(keyAnalogSource, val);
}

Real& TireDeprecation::getAge(Real& retval) const
{
    QDate start;
    // getAge yields whatever ComponentWear::age makes of that start date; getDeprecationMax takes
    // a null here as a missing tire age.
    return ComponentWear::age(TV(), getReplacedDate(start), retval);
}

Real& TireDeprecation::getDeprecationMax(Real& retval) const
{
    CostMath::clear(Informer::COST_APPROACH_TIRE_DEPRECATION_MAX);
    Real age;
    if (getAge(age).isNull()) {
        CostMath::missing(
            Informer::COST_APPROACH_TIRE_DEPRECATION_MAX, Informer::COST_APPROACH_TIRE_AGE);
        retval.letNull();
    } else {
        const double a = age.getVal();
        // Piecewise in age: 2.5 below 2; from 7, rising by 2/3 a year, below 5, so 3.5 gives 8.0;
        // from 10.8, rising by 3.44 a year, below 10, so 7.5 gives 19.4; and 28.0 from 10 on. The
        // last band meets 28.0 at 10, while the others jump at 2 and 5.
        if (a < 2)
            retval = 2.5;
        else if (a < 5)
            retval = (a - 2) * 2 / 3 + 7;
        else if (a < 10)
            retval = (a - 5) * 17.2 / 5 + 10.8;
        else
            retval = 28.0;
    }
    CostMath::finite(retval).precision(1);
    return retval;
}

// A new-tire depth at or below the minimum leaves no tread to wear: the
// quotient would be infinite or negative, so the wear is unknown instead.
Real& TireDeprecation::getDeprecation(Real& retval) const
{
    Real actual;
    Real initial;
    Real minimum;
    Real extra;
    getTreadActual(actual);
    getTreadInitial(initial);
    getTreadMin(minimum);
    getDeprecationMax(extra);
    if (actual.isNull() || initial.isNull() || minimum.isNull() || extra.isNull()
        || !(initial.getVal() > minimum.getVal())) {
        retval.letNull();
    } else {
        // Worked: initial 8, actual 5, minimum 1.6 and max 8.0 give 8.0 + 3 × 100 / 6.4 = 54.875.
        // That passes through ComponentWear::capped and the rounding to one decimal, giving 54.9
        // when the cap is not reached.
        retval = extra.getVal()
            + (initial.getVal() - actual.getVal()) * 100 / (initial.getVal() - minimum.getVal());
        ComponentWear::capped(retval);
    }
    CostMath::finite(retval).precision(1);
    return retval;
}

Money& TireDeprecation::getCost(Money& retval) const
{
    CostMath::clear(Informer::COST_APPROACH_TIRE);
    Real vehicleWear;
    Real tireWear;
    Money price;
    // The vehicle's wear comes from the owner's market-cost part, so that calculation runs on
    // every call.
    owner.getMarketCost().getDeterioration(vehicleWear);
    getDeprecation(tireWear);
    getAnalogCost(price);
    const int count = getTireCount();
    // Every missing input is reported before the null return, not just the first one found.
    if (vehicleWear.isNull() || tireWear.isNull() || price.isNull() || count == -1) {
        if (vehicleWear.isNull())
            CostMath::missing(Informer::COST_APPROACH_TIRE, Informer::COST_APPROACH_MARKET_DET);
        if (tireWear.isNull())
            CostMath::missing(
                Informer::COST_APPROACH_TIRE, Informer::COST_APPROACH_TIRE_DEPRECATION);
        if (price.isNull())
            CostMath::missing(Informer::COST_APPROACH_TIRE, Informer::COST_APPROACH_ANALOG);
        if (count == -1)
            CostMath::missing(Informer::COST_APPROACH_TIRE, Informer::COST_APPROACH_TIRE_COUNT);
        retval.letNull();
        return retval;
    }
    // Only with all four inputs present do the price, both wears and the count reach
    // ComponentWear::correction.
    return ComponentWear::correction(price, vehicleWear, tireWear, count, retval);
}

bool TireDeprecation::getTag(const QString& tag, QString& out, tagflag_t flags) const
{
    // Plain text tags come straight from storage with no conversion.
    if (tag == keyModel || tag == keyAnalog || tag == keyAnalogSource) {
        getStorage().getTag(tag, out);
        return true;
    }
    // Raw numbers go through getReal; the tread minimum is handled apart because of its catalog
    // fallback.
    if (tag == keyWidth || tag == keyHeight || tag == keySize || tag == keyTreadInitial
        || tag == keyTreadActual) {
        Real value;
        TagUtils::processReal(getReal(tag, value), out);
        return true;
    }
    Real value;
    if (tag == keyTreadMin) {
        TagUtils::processReal(getTreadMin(value), out);
        return true;
    }
    if (tag == keyCount) {
        TagUtils::processInt(getTireCount(), out);
        return true;
    }
    if (tag == keyTireReplaced || tag == keyTireFirst) {
        // keyTireFirst reads true exactly when the tire is not replaced, by the same comparison
        // used for the deprecation flags in Obsolescence.
        TagUtils::processBool(getTireIsReplaced() == (tag == keyTireReplaced), out);
        return true;
    }
    if (tag == keyTireReplacedDate) {
        QDate date;
        // Flags reach only the date and money conversions.
        TagUtils::condProcessFlagDATE(flags, getReplacedDate(date), out);
        return true;
    }
    Money amount;
    if (tag == keyAnalogCost) {
        TagUtils::condProcessFlagMONEY(flags, getAnalogCost(amount), out);
        return true;
    }
    // Reading this tag runs the whole cost chain, along with its CostMath reports.
    if (tag == keyCost) {
        TagUtils::condProcessFlagMONEY(flags, getCost(amount), out);
        return true;
    }
    if (tag == keyAge) {
        TagUtils::processReal(getAge(value), out);
        return true;
    }
    if (tag == keyDeprecation) {
        TagUtils::processReal(getDeprecation(value), out);
        return true;
    }
    if (tag == keyDeprecationMax) {
        TagUtils::processReal(getDeprecationMax(value), out);
        return true;
    }
    // False for any tag not listed here.
    return false;
}

bool TireDeprecation::save(QIODevice& out) const
{
    QByteArray line;
    QString text;
    Real value;
    Money amount;
    QDate date;
    out.write(TagUtils::mkTagLine(keyModel, getModel(text), line));
    out.write(TagUtils::mkTagLine(keyWidth, getWidth(value), line));
    out.write(TagUtils::mkTagLine(keyHeight, getHeight(value), line));
    out.write(TagUtils::mkTagLine(keySize, getSize(value), line));
    out.write(TagUtils::mkTagLine(keyCount, getTireCount(), line));
    out.write(TagUtils::mkTagLine(keyTreadMin, getTreadMin(value), line));
    out.write(TagUtils::mkTagLine(keyTreadInitial, getTreadInitial(value), line));
    out.write(TagUtils::mkTagLine(keyTreadActual, getTreadActual(value), line));
    // The tire date is written only when the age counts from it; otherwise getReplacedDate would
    // return the build date, which is not a tire input.
    const bool fromDate = getTireIsReplaced();
    out.write(TagUtils::mkTagLine(keyTireReplaced, fromDate, line));
    if (fromDate)
        out.write(TagUtils::mkTagLine(keyTireReplacedDate, getReplacedDate(date), line));
    out.write(TagUtils::mkTagLine(keyAnalog, getAnalog(text), line));
    out.write(TagUtils::mkTagLine(keyAnalogCost, getAnalogCost(amount), line));
    out.write(TagUtils::mkTagLine(keyAnalogSource, getAnalogSource(text), line));
    return true;
}
