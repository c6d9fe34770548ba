/*
 * Handles the battery part of the owner's evaluation by reading and writing each input through the
 * evaluation storage under a fixed tag. The start date comes from ComponentWear::startDate using
 * the replaced flag, and the age comes from that date. The wear is the age times 25, capped by
 * ComponentWear. The cost is the analog price corrected by the vehicle's deterioration and that
 * wear. getTag returns any of these values by tag name for output, and save writes the stored
 * inputs as tag lines.
 */
#include "batterydeprecation.h"

#include "componentwear.h"
#include "costmath.h"
#include "evaluationexpendix.h"

#include "base/money.h"
#include "base/real.h"
#include "base/tagutils.h"
#include "evaluation/evaluationstorage.h"
#include "evaluation/torvane.h"

#include <QDate>
#include <QIODevice>

// keyIsFirst, keyAge, keyDeprecation and keyCost are only answered from computed values in getTag
// and are never written by save.
BatteryDeprecation::BatteryDeprecation(EvaluationExpendix& owner)
    : owner(owner)
    , keyModel(QStringLiteral("ЗП_МАРКА_АКБ"))
    , keyAnalog(QStringLiteral("ЗП_НАИМ_НОВ_АКБ"))
    , keyAnalogCost(QStringLiteral("ЗП_СТОИМОСТЬ_НОВ_АКБ"))
    , keySource(QStringLiteral("ЗП_ИСТОЧНИК_НОВ_АКБ"))
    , keyIsReplaced(QStringLiteral("ЗП_СЧИТАТЬ_ЭКСП_АКБ_С_ДАТЫ"))
    , keyReplacedDate(QStringLiteral("ЗП_ДАТА_ИЗГ_АКБ"))
    , keyIsFirst(QStringLiteral("ЗП_СЧИТАТЬ_ЭКСП_АКБ_С_НОВ_МАШ"))
    , keyAge(QStringLiteral("ЗП_СРОК_ЭКСПЛУАТАЦИИ_АКБ"))
    , keyDeprecation(QStringLiteral("ЗП_ИЗНОС_АКБ"))
    , keyCost(QStringLiteral("ЗП_СТОИМОСТЬ_ЗАМЕНЫ_АКБ"))
{
}

void BatteryDeprecation::clear()
{
}

EvaluationStorage& BatteryDeprecation::getStorage() const
{
    return owner.TV().getStorage();
}

Torvane& BatteryDeprecation::TV() const
{
    return owner.TV();
}

QString& BatteryDeprecation::getModel(QString& retval) const
{
    getStorage().getTag(keyModel, retval);
    return retval;
}

void BatteryDeprecation::setModel(const QString& val)
{
    getStorage().setTag(keyModel, val);
}

QString& BatteryDeprecation::getAnalog(QString& retval) const
{
    getStorage().getTag(keyAnalog, retval);
    return retval;
}

void BatteryDeprecation::setAnalog(const QString& val)
{
    getStorage().setTag(keyAnalog, val);
}

Money& BatteryDeprecation::getAnalogCost(Money& retval) const
{
    getStorage().getTag(keyAnalogCost, retval);
    return retval;
}

void BatteryDeprecation::setAnalogCost(const Money& val)
{
    getStorage().setTag(keyAnalogCost, val);
}

QString& BatteryDeprecation::getSource(QString& retval) const
{
    getStorage().getTag(keySource, retval);
    return retval;
}

void BatteryDeprecation::setSource(const QString& val)
{
    getStorage().setTag(keySource, val);
}

bool BatteryDeprecation::getIsReplaced() const
{
    // replaced starts as false, so it has a defined value whatever getTag does with it.
    bool replaced = false;
    getStorage().getTag(keyIsReplaced, replaced);
    return replaced;
}

void BatteryDeprecation::setIsReplaced(bool val)
{
    getStorage().setTag(keyIsReplaced, val);
}

bool BatteryDeprecation::getIsFirst() const
{
    // There is no stored flag behind this; it is simply the negation of keyIsReplaced.
    return !getIsReplaced();
}

QDate& BatteryDeprecation::getReplacedDate(QDate& retval) const
{
    // Passes the replaced flag and the date tag to ComponentWear::startDate, which fills retval.
    return ComponentWear::startDate(TV(), getIsReplaced(), keyReplacedDate, retval);
}

void BatteryDeprecation::setReplacedDate(const QDate& val)
{
    getStorage().setTag(keyReplacedDate, val);
}

Real& BatteryDeprecation::getAge(Real& retval) const
{
    QDate start;
    return ComponentWear::age(TV(), getReplacedDate(start), retval);
}

Real& BatteryDeprecation::getDeprecation(Real& retval) const
{
    Real age;
    // A null age gives a null wear, and nothing further is computed from it.
    if (getAge(age).isNull()) {
        retval.letNull();
    } else {
        // Example: an age of 2 gives 2*100*0.25 = 50 before capping, and an age of 5 gives 125,
        // which is then capped.
        retval = age.getVal() * 100 * 0.25;
        ComponentWear::capped(retval);
    }
    // This runs after either branch, including the null case, and sets the precision to 2.
    CostMath::finite(retval).precision(2);
    return retval;
}

Money& BatteryDeprecation::getCost(Money& retval) const
{
    // The battery entry is cleared first, so the missing() calls below describe only this call's
    // inputs.
    CostMath::clear(Informer::COST_APPROACH_BATTERY);
    Real vehicleWear;
    Real batteryWear;
    Money price;
    owner.getMarketCost().getDeterioration(vehicleWear);
    getDeprecation(batteryWear);
    getAnalogCost(price);
    // Any null input makes the cost null. Each null input is reported on its own, so one call can
    // report all three.
    if (vehicleWear.isNull() || batteryWear.isNull() || price.isNull()) {
        if (batteryWear.isNull())
            CostMath::missing(
                Informer::COST_APPROACH_BATTERY, Informer::COST_APPROACH_BATTERY_DEPRECATION);
        if (vehicleWear.isNull())
            CostMath::missing(Informer::COST_APPROACH_BATTERY, Informer::COST_APPROACH_BATTERY_DET);
        if (price.isNull())
            CostMath::missing(
                Informer::COST_APPROACH_BATTERY, Informer::COST_APPROACH_BATTERY_ANALOG);
        retval.letNull();
        return retval;
    }
    // All three inputs are present here, and ComponentWear::correction combines them into retval.
    return ComponentWear::correction(price, vehicleWear, batteryWear, 1, retval);
}

bool BatteryDeprecation::getTag(const QString& tag, QString& out, tagflag_t flags) const
{
    // Text tags are copied from storage unchanged.
    if (tag == keyModel || tag == keyAnalog || tag == keySource) {
        getStorage().getTag(tag, out);
        return true;
    }
    if (tag == keyIsReplaced || tag == keyIsFirst) {
        // Example: if replaced is true, asking for keyIsFirst passes (true == false), which is
        // false; asking for keyIsReplaced passes true.
        TagUtils::processBool(getIsReplaced() == (tag == keyIsReplaced), out);
        return true;
    }
    if (tag == keyReplacedDate) {
        QDate date;
        TagUtils::condProcessFlagDATE(flags, getReplacedDate(date), out);
        return true;
    }
    Money amount;
    if (tag == keyAnalogCost) {
        TagUtils::condProcessFlagMONEY(flags, getAnalogCost(amount), out);
        return true;
    }
    if (tag == keyCost) {
        // The cost is recomputed on each request, which also clears and re-reports the missing
        // inputs.
        TagUtils::condProcessFlagMONEY(flags, getCost(amount), out);
        return true;
    }
    Real value;
    if (tag == keyAge) {
        TagUtils::processReal(getAge(value), out);
        return true;
    }
    if (tag == keyDeprecation) {
        TagUtils::processReal(getDeprecation(value), out);
        return true;
    }
    // Returning false tells the caller the tag is not one of these.
    return false;
}

bool BatteryDeprecation::save(QIODevice& out) const
{
    QByteArray line;
    QString text;
    Money amount;
    QDate date;
    out.write(TagUtils::mkTagLine(keyModel, getModel(text), line));
    out.write(TagUtils::mkTagLine(keyAnalog, getAnalog(text), line));
    out.write(TagUtils::mkTagLine(keyAnalogCost, getAnalogCost(amount), line));
    out.write(TagUtils::mkTagLine(keySource, getSource(text), line));
    // The date line is written only when the replaced flag is set; otherwise no date tag is saved.
    const bool fromDate = getIsReplaced();
    out.write(TagUtils::mkTagLine(keyIsReplaced, fromDate, line));
    if (fromDate)
        out.write(TagUtils::mkTagLine(keyReplacedDate, getReplacedDate(date), line));
    return true;
}
