/*
 * Computes the cost-approach value of a vehicle from its parts: the market cost, the tire and
 * battery corrections, obsolescence, and the Torvane's tables of added, removed and replaced
 * equipment. getTag answers the approach's own sums and per-line equipment costs, then passes any
 * other tag to the parts in turn. save and clear also go through the parts in a fixed order. Each
 * cost getter clears its missing-input records in the Informer registry, then records again each
 * input it finds null.
 */
#include "evaluationexpendix.h"

#include "costmath.h"

#include "base/money.h"
#include "base/real.h"
#include "base/tagutils.h"
#include "evaluation/torvane.h"
#include "records/equipment.h"
#include "records/equipmenttable.h"

#include <QPixmap>

EvaluationExpendix::EvaluationExpendix(Torvane& tv)
    : tv(tv)
    , fullCost(tv.getStorage())
    , marketCost(tv, *this)
    , tireDeprecation(*this)
    , batteryDeprecation(*this)
    , obsolescence(*this)
    , keyAddEquipmentCost(QStringLiteral("ЗП_СТОИМ_ДОП_ОБОР"))
    , keyDelEquipmentCost(QStringLiteral("ЗП_СТОИМ_ЗАВ_ОБОР"))
    , keyMovEquipmentCost(QStringLiteral("ЗП_СТОИМ_ПЕРЕОБОР"))
    , keyRepareCost(QStringLiteral("ЗП_СТОИМ_ВОССТ_РЕМ"))
    , keyCost(QStringLiteral("ЗП_СТОИМОСТЬ_ТС_ЗАТРАТНЫМ_ПОДХОДОМ"))
    , keyAddEquipmentCostLine(
          QStringLiteral("^ЗП_ДОУКОМПЛЕКТАЦИЯ_СТОИМОСТЬ_(\\d+)$"), Qt::CaseSensitive)
    , keyDelEquipmentCostLine(
          QStringLiteral("^ЗП_РАЗУКОМПЛЕКТАЦИЯ_СТОИМОСТЬ_(\\d+)$"), Qt::CaseSensitive)
    , keyMovEquipmentCostLine(
          QStringLiteral("^ЗП_ПЕРЕУКОМПЛЕКТАЦИЯ_СТОИМОСТЬ_(\\d+)$"), Qt::CaseSensitive)
{
}

EvaluationExpendix::~EvaluationExpendix() = default;

// Returns false when the tag does not fit this pattern, so the caller can try the next one.
// Otherwise it returns true with the line's cost formatted under the flags; a tag ending in _12
// calls lineCost(12, cost).
bool EvaluationExpendix::lineTag(QRegExp& pattern, const QString& tag, QString& value,
    tagflag_t flags, Money& (EvaluationExpendix::*lineCost)(int, Money&))
{
    if (!pattern.exactMatch(tag))
        return false;
    bool ok = false;
    const int line = pattern.cap(1).toInt(&ok);
    // A number no integer holds names no line: it must not read as line 0.
    if (!ok) {
        value.clear();
        return true;
    }
    Money cost;
    TagUtils::condProcessFlagMONEY(flags, (this->*lineCost)(line, cost), value);
    return true;
}

bool EvaluationExpendix::getTag(const QString& tag, QString& value, tagflag_t flags)
{
    // Each whole-sum tag maps to its getter. A match formats the amount under the flags and ends
    // the search.
    const struct {
        const QString& key;
        Money& (EvaluationExpendix::*get)(Money&);
    } sums[] = { { keyAddEquipmentCost, &EvaluationExpendix::getAddEquipmentCost },
        { keyDelEquipmentCost, &EvaluationExpendix::getDelEquipmentCost },
        { keyMovEquipmentCost, &EvaluationExpendix::getMovEquipmentCost },
        { keyRepareCost, &EvaluationExpendix::getRepareCost },
        { keyCost, &EvaluationExpendix::getCost } };
    for (const auto& s : sums) {
        if (tag == s.key) {
            Money amount;
            TagUtils::condProcessFlagMONEY(flags, (this->*s.get)(amount), value);
            return true;
        }
    }
    if (lineTag(keyAddEquipmentCostLine, tag, value, flags,
            &EvaluationExpendix::getAddEquipmentCostLine)
        || lineTag(keyDelEquipmentCostLine, tag, value, flags,
            &EvaluationExpendix::getDelEquipmentCostLine)
        || lineTag(keyMovEquipmentCostLine, tag, value, flags,
            &EvaluationExpendix::getMovEquipmentCostLine))
        return true;
    // The parts are asked in this order and the first that knows the tag wins, so a tag shared
    // with a later part is answered by the earlier one.
    return fullCost.getTag(tag, value, flags) || marketCost.getTag(tag, value, flags)
        || tireDeprecation.getTag(tag, value, flags)
        || batteryDeprecation.getTag(tag, value, flags) || obsolescence.getTag(tag, value, flags);
}

bool EvaluationExpendix::save(QIODevice& out)
{
    // Writing stops at the first part that fails, so the parts after it are not written.
    return fullCost.save(out) && marketCost.save(out) && tireDeprecation.save(out)
        && batteryDeprecation.save(out) && obsolescence.save(out);
}

void EvaluationExpendix::clear()
{
    fullCost.clear();
    marketCost.clear();
    tireDeprecation.clear();
    batteryDeprecation.clear();
    obsolescence.clear();
}

void EvaluationExpendix::loadFromStorage()
{
}

QString& EvaluationExpendix::getName(QString& name)
{
    name = QStringLiteral("Затратный подход");
    return name;
}

QString& EvaluationExpendix::getTagName(QString& name)
{
    name = QStringLiteral("ЗП");
    return name;
}

Money& EvaluationExpendix::getAnalogFullCost(Money& cost)
{
    return fullCost.getResultCost(cost);
}

Money& EvaluationExpendix::getCost(Money& cost)
{
    // Old missing records for the approach are cleared before the inputs are computed, and each
    // input getter clears and refills its own records.
    CostMath::clear(Informer::COST_APPROACH);
    Money market;
    Money tire;
    Money battery;
    Money removed;
    Money moved;
    Real obs;
    Money added;
    Money repair;
    marketCost.getCost(market);
    tireDeprecation.getCost(tire);
    batteryDeprecation.getCost(battery);
    getDelEquipmentCost(removed);
    getMovEquipmentCost(moved);
    obsolescence.getObsolescence(obs);
    getAddEquipmentCost(added);
    getRepareCost(repair);

    // Every null input is recorded, not just the first, so the registry lists all that the
    // approach lacks.
    const struct {
        bool null;
        Informer::info_t code;
    } inputs[] = { { market.isNull(), Informer::COST_APPROACH_MARKET },
        { tire.isNull(), Informer::COST_APPROACH_TIRE },
        { battery.isNull(), Informer::COST_APPROACH_BATTERY },
        { removed.isNull(), Informer::DELEQ }, { moved.isNull(), Informer::MOVEQ },
        { added.isNull(), Informer::ADDEQ }, { obs.isNull(), Informer::COST_APPROACH_OBSOLESCENCE },
        { repair.isNull(), Informer::REPARE_COST } };
    bool complete = true;
    for (const auto& input : inputs) {
        if (input.null) {
            CostMath::missing(Informer::COST_APPROACH, input.code);
            complete = false;
        }
    }
    if (!complete) {
        cost.letNull();
        return cost;
    }
    // Worked case: market 500000, tire 10000, battery 5000, removed 20000, moved 3000,
    // obsolescence 10, added 8000 and repair 40000. Then k is 0.9 and the bracket is 498000. Times
    // k gives 448200, plus 8000 minus 40000 gives 416200.
    const Real k = 1 - obs / Real(100);
    cost = CostMath::times(market + tire + battery - removed + moved, k) + added - repair;
    cost.truncateCentsPart();
    return cost;
}

int EvaluationExpendix::countGraph()
{
    // The approach draws no graphs.
    return 0;
}

bool EvaluationExpendix::getGraph(int, QPixmap&)
{
    return false;
}

Money& EvaluationExpendix::getAddEquipmentCost(Money& retval)
{
    return calcEquipmentCost(tv.getEquipment().getAppended(), Informer::ADDEQ, retval, false);
}

Money& EvaluationExpendix::getDelEquipmentCost(Money& retval)
{
    return calcEquipmentCost(tv.getEquipment().getRemoved(), Informer::DELEQ, retval, true);
}

Money& EvaluationExpendix::getMovEquipmentCost(Money& retval)
{
    // Replaced equipment is worn by the vehicle's wear, which is fetched once for all lines. The
    // first line that fails makes the total null and stops the loop; its reason stays in the
    // registry under MOVEQ.
    EquipmentTable& table = tv.getEquipment().getReplaced();
    const int lines = table.lineCount();
    CostMath::clear(Informer::MOVEQ);
    Real wear;
    marketCost.getDeterioration(wear);
    // The total starts at zero, so an empty table gives 0, not null.
    retval.let(0LL);
    for (int line = 0; line < lines; ++line) {
        Money value;
        if (!calcMovEquipmentCostLine(table, line, wear, value)) {
            retval.letNull();
            break;
        }
        retval = retval + value;
    }
    retval.truncateCentsPart();
    return retval;
}

Money& EvaluationExpendix::getRepareCost(Money& retval)
{
    return tv.getEquipment().getRepairCost(retval);
}

Money& EvaluationExpendix::getAddEquipmentCostLine(int line, Money& retval)
{
    // Added equipment passes no vehicle wear, so a deprecated line is worn by the wear stored on
    // the line itself.
    if (!calcEquipmentCostLine(
            tv.getEquipment().getAppended(), Informer::ADDEQ, line, Real(), retval, false))
        retval.letNull();
    return retval;
}

Money& EvaluationExpendix::getDelEquipmentCostLine(int line, Money& retval)
{
    // A deprecated removed line is worn by the vehicle's wear, not by the line's own.
    Real wear;
    marketCost.getDeterioration(wear);
    if (!calcEquipmentCostLine(
            tv.getEquipment().getRemoved(), Informer::DELEQ, line, wear, retval, true))
        retval.letNull();
    return retval;
}

Money& EvaluationExpendix::getMovEquipmentCostLine(int line, Money& retval)
{
    Real wear;
    marketCost.getDeterioration(wear);
    if (!calcMovEquipmentCostLine(tv.getEquipment().getReplaced(), line, wear, retval))
        retval.letNull();
    return retval;
}

Money& EvaluationExpendix::calcEquipmentCost(
    EquipmentTable& table, Informer::info_t parent, Money& retval, bool useVehicleWear)
{
    const int lines = table.lineCount();
    // This table's registry entry is cleared before the lines are walked, so only the current
    // lines' gaps stay recorded.
    CostMath::clear(parent);
    Real wear;
    if (useVehicleWear)
        marketCost.getDeterioration(wear);
    retval.let(0LL);
    for (int line = 0; line < lines; ++line) {
        Money value;
        // One incomplete line makes the whole sum null, and the lines summed before it are
        // dropped.
        if (!calcEquipmentCostLine(table, parent, line, wear, value, useVehicleWear)) {
            retval.letNull();
            break;
        }
        retval = retval + value;
    }
    retval.truncateCentsPart();
    return retval;
}

bool EvaluationExpendix::calcEquipmentCostLine(EquipmentTable& table, Informer::info_t parent,
    int line, const Real& vehicleWear, Money& retval, bool useVehicleWear)
{
    Money cost;
    Money work;
    table.getCost(line, cost);
    table.getCostOfWork(line, work);
    // Missing cost and missing work are both recorded before returning, so the registry names each
    // gap.
    if (cost.isNull())
        CostMath::missing(parent, Informer::EQ_COST);
    if (work.isNull())
        CostMath::missing(parent, Informer::EQ_WORK);
    if (cost.isNull() || work.isNull())
        return false;
    // Only a line marked deprecated is worn; any other line counts its cost and work at full
    // value.
    if (table.isDeprecated(line, nullptr)) {
        Real wear;
        if (useVehicleWear)
            wear = vehicleWear;
        else
            table.getDeprecated(line, wear);
        if (CostMath::finite(wear).isNull()) {
            CostMath::missing(parent, Informer::EQ_DEPRECATION);
            return false;
        }
        // For a cost of 20000 and a wear of 35, the factor is 0.65 and the worn cost is 13000. The
        // work is then added unworn.
        cost = CostMath::times(cost, 1 - wear.getVal() / 100);
        // A wear so far out of range that the amount overflows is no wear.
        if (cost.isNull()) {
            CostMath::missing(parent, Informer::EQ_DEPRECATION);
            return false;
        }
    }
    retval = cost + work;
    retval.truncateCentsPart();
    return true;
}

bool EvaluationExpendix::calcMovEquipmentCostLine(
    EquipmentTable& table, int line, const Real& vehicleWear, Money& retval)
{
    Money cost;
    Money replaced;
    Money work;
    table.getCost(line, cost);
    table.getReplacedCost(line, replaced);
    table.getCostOfWork(line, work);
    if (cost.isNull())
        CostMath::missing(Informer::MOVEQ, Informer::MOVEQ_COST);
    if (work.isNull())
        CostMath::missing(Informer::MOVEQ, Informer::MOVEQ_WORK);
    if (replaced.isNull())
        CostMath::missing(Informer::MOVEQ, Informer::MOVEQ_REPLACE);
    if (cost.isNull() || work.isNull() || replaced.isNull())
        return false;
    // For a deprecated line, the replaced part's value is worn by the vehicle's wear, as in
    // removal.
    if (table.isDeprecated(line, nullptr)) {
        if (vehicleWear.isNull()) {
            CostMath::missing(Informer::MOVEQ, Informer::VEHICLE_DEPRECATION);
            return false;
        }
        replaced = CostMath::times(replaced, 1 - vehicleWear.getVal() / 100);
        if (replaced.isNull()) {
            CostMath::missing(Informer::MOVEQ, Informer::VEHICLE_DEPRECATION);
            return false;
        }
    }
    // Every replaced line needs its own wear, deprecated or not.
    Real ownWear;
    table.getDeprecated(line, ownWear);
    if (CostMath::finite(ownWear).isNull()) {
        CostMath::missing(Informer::MOVEQ, Informer::MOVEQ_DEPRECATION);
        return false;
    }
    // The new part with its work, worn by the line's own wear, less the old part's value. Cost
    // 30000, work 2000, own wear 20 and replaced 10000 give 32000 × 0.8 − 10000 = 15600. A
    // negative result is kept.
    retval = CostMath::times(cost + work, 1 - ownWear.getVal() / 100) - replaced;
    if (retval.isNull()) {
        CostMath::missing(Informer::MOVEQ, Informer::MOVEQ_DEPRECATION);
        return false;
    }
    retval.truncateCentsPart();
    return true;
}

FullCost& EvaluationExpendix::getFullCost()
{
    return fullCost;
}

MarketCost& EvaluationExpendix::getMarketCost()
{
    return marketCost;
}

TireDeprecation& EvaluationExpendix::getTireDeprecation()
{
    return tireDeprecation;
}

BatteryDeprecation& EvaluationExpendix::getBatteryDeprecation()
{
    return batteryDeprecation;
}

Obsolescence& EvaluationExpendix::getObscelence()
{
    return obsolescence;
}

Torvane& EvaluationExpendix::TV() const
{
    return tv;
}
