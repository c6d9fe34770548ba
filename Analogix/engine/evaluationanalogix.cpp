/*
 * Implements the comparative approach on top of one evaluation held as __tv. The constructor
 * builds the analog table on the heap and each correction table, the market correction and both
 * methods as members, and hands every one of them this object so they can reach the analog table,
 * the storage and one another. Report tags are tried in a fixed sequence: the approach's own money
 * tags, the method, its own year tags, then the analog table, the nine tables, the market
 * correction and last the method selected. The value is the method's full cost less the repair
 * cost from __tv's equipment record, with cents truncated.
 */
#include "evaluationanalogix.h"

#include "analogtable.h"

#include "base/informer.h"
#include "base/tagutils.h"
#include "evaluation/evaluationstorage.h"
#include "evaluation/torvane.h"
#include "records/equipment.h"
#include "records/vehicle.h"

#include <QDate>
#include <QIODevice>
#include <QPixmap>

EvaluationAnalogix::EvaluationAnalogix(Torvane& tv)
    : __tv(tv)
    , at(new AnalogTable(*this))
    , mct(*this)
    , ect(*this)
    , bct(*this)
    , pct(*this)
    , tct(*this)
    , cct(*this)
    , lct(*this)
    , sct(*this)
    , act(*this)
    , market(*this)
    , method(REGRESSIONMETHOD)
    , rm(*this)
    , am(*this)
    , keyCost(QStringLiteral("СП_СТОИМОСТЬ"))
    , keyRepairCost(QStringLiteral("СП_ВОССТАН_СТОИМОСТЬ"))
    , keyAnalogFullCost(QStringLiteral("СП_СТОИМОСТЬ_НОВОГО_АНАЛОГА"))
    , keyFullCost(QStringLiteral("СП_СТОИМОСТЬ_БЕЗ_РЕМОНТА"))
    , keyMethod(QStringLiteral("СП_МЕТОД"))
    , keyMinYear(QStringLiteral("СП_ГОД_АНАЛОГА_MIN"))
    , keyMaxYear(QStringLiteral("СП_ГОД_АНАЛОГА_MAX"))
    , keyMinYearMarket(QStringLiteral("СП_ГОД_РЫНКА_MIN"))
    , keyMaxYearMarket(QStringLiteral("СП_ГОД_РЫНКА_MAX"))
    , keyMinPrice(QStringLiteral("СП_ЦЕНА_АНАЛОГА_MIN"))
    , keyMaxPrice(QStringLiteral("СП_ЦЕНА_АНАЛОГА_MAX"))
    , keyMinPriceMarket(QStringLiteral("СП_ЦЕНА_РЫНКА_MIN"))
    , keyMaxPriceMarket(QStringLiteral("СП_ЦЕНА_РЫНКА_MAX"))
    , keyMinPriceSY(QStringLiteral("СП_ЦЕНА_ОДНОГОДКИ_MIN"))
    , keyMaxPriceSY(QStringLiteral("СП_ЦЕНА_ОДНОГОДКИ_MAX"))
    , valRM(QStringLiteral("Регрессия"))
    , valAM(QStringLiteral("Среднее"))
{
}

EvaluationAnalogix::~EvaluationAnalogix()
{
    // The analog table is the only heap member, and copying is disabled, so this is its single
    // delete.
    delete at;
}

QList<CorrectionTable*> EvaluationAnalogix::correctionTables()
{
    // This order is the order of tag lookup, saving, loading and refreshing on clear.
    return {&mct, &ect, &bct, &pct, &tct, &cct, &lct, &sct, &act};
}

bool EvaluationAnalogix::getTag(const QString& tag, QString& value, tagflag_t flags)
{
    Money amount;
    bool isAmount = true;
    // Each branch computes its amount afresh. keyCost goes through getCost, which also resets and
    // sets the missing-data markers of the comparative approach.
    if (tag == keyCost)
        getCost(amount);
    else if (tag == keyRepairCost)
        getRepareCost(amount);
    else if (tag == keyFullCost)
        getFullCost(amount);
    else if (tag == keyAnalogFullCost)
        getAnalogFullCost(amount);
    else if (tag == keyMaxPrice)
        getMaxPrice(amount);
    else if (tag == keyMinPrice)
        getMinPrice(amount);
    else if (tag == keyMaxPriceMarket)
        getMaxPriceMarket(amount);
    else if (tag == keyMinPriceMarket)
        getMinPriceMarket(amount);
    else if (tag == keyMaxPriceSY)
        getMaxPriceSY(amount);
    else if (tag == keyMinPriceSY)
        getMinPriceSY(amount);
    else
        isAmount = false;
    if (isAmount) {
        TagUtils::condProcessFlagMONEY(flags, amount, value);
        return true;
    }
    if (tag == keyMethod) {
        getMethod(value);
        return true;
    }
    int year = 0;
    bool isYear = true;
    // Year tags give -1 when no line counted has a year.
    if (tag == keyMaxYear)
        year = getMaxYear();
    else if (tag == keyMinYear)
        year = getMinYear();
    else if (tag == keyMaxYearMarket)
        year = getMaxYearMarket();
    else if (tag == keyMinYearMarket)
        year = getMinYearMarket();
    else
        isYear = false;
    if (isYear) {
        TagUtils::processInt(year, value);
        return true;
    }
    // The first part that recognises the tag wins, so a tag name shared by two parts resolves to
    // the earlier one.
    if (at->getTag(tag, value, flags))
        return true;
    for (const CorrectionTable* table : correctionTables()) {
        if (table->getTag(tag, value, flags))
            return true;
    }
    if (market.getTag(tag, value, flags))
        return true;
    // Only the method in force answers its own tags.
    if (method == REGRESSIONMETHOD)
        return rm.getTag(tag, value, flags);
    if (method == AVERAGEMETHOD)
        return am.getTag(tag, value, flags);
    return false;
}

bool EvaluationAnalogix::save(QIODevice& out)
{
    QByteArray line;
    QString text;
    out.write(TagUtils::mkTagLine(keyMethod, getMethod(text), line));
    Money cost;
    // getAnalogFullCost falls back to __tv's value when none is stored, so the file records the
    // value in effect at saving time.
    out.write(TagUtils::mkTagLine(keyAnalogFullCost, getAnalogFullCost(cost), line));
    at->save(out);
    for (CorrectionTable* table : correctionTables())
        table->save(out);
    market.save(out);
    return true;
}

void EvaluationAnalogix::clear()
{
    method = REGRESSIONMETHOD;
    // A default Money is stored so that getAnalogFullCost finds a null value and falls back again.
    setAnalogFullCost(Money());
    at->clear();
    // Refreshing after the analog table is cleared makes each table drop the rows for values that
    // no line carries any more.
    for (CorrectionTable* table : correctionTables())
        table->refreshFromAnalogTable();
    market.clear();
}

void EvaluationAnalogix::loadFromStorage()
{
    at->loadFromStorage();
    for (CorrectionTable* table : correctionTables())
        table->loadFromStorage();
    market.loadFromStorage();
    QString text;
    // The analog full cost is not loaded here because getAnalogFullCost reads storage on every
    // call. Any method text other than valAM, including none, selects regression.
    getStorage().getTag(keyMethod, text);
    method = text == valAM ? AVERAGEMETHOD : REGRESSIONMETHOD;
}

QString& EvaluationAnalogix::getName(QString& name)
{
    name = QStringLiteral("Сравнительный подход");
    return name;
}

QString& EvaluationAnalogix::getTagName(QString& name)
{
    name = QStringLiteral("СП");
    return name;
}

// Looked up at each call: while nothing is entered, the ratios follow the
// cost approach at once.
Money& EvaluationAnalogix::getAnalogFullCost(Money& cost)
{
    getStorage().getTag(keyAnalogFullCost, cost);
    if (cost.isNull())
        __tv.getAnalogFullCost(cost);
    return cost;
}

Money& EvaluationAnalogix::getCost(Money& cost)
{
    // The order matters: the markers are cleared first, and the repair marker is set only after
    // getFullCost, whose average path clears them again.
    Informer::getInstance()->clearMissing(Informer::COMP_APPROACH);
    Money full;
    Money repair;
    getFullCost(full);
    getRepareCost(repair);
    cost.letNull();
    if (repair.isNull())
        Informer::getInstance()->setMissing(Informer::COMP_APPROACH, Informer::REPARE_COST, QString(), Informer::NULLVALUE);
    // A missing full cost leaves the value null without setting a marker here.
    if (full.isNull() || repair.isNull())
        return cost;
    cost = full - repair;
    cost.truncateCentsPart();
    return cost;
}

int EvaluationAnalogix::countGraph()
{
    if (method == REGRESSIONMETHOD)
        return rm.countGraph();
    if (method == AVERAGEMETHOD)
        return am.countGraph();
    return 0;
}

bool EvaluationAnalogix::getGraph(int index, QPixmap& picture)
{
    if (method == REGRESSIONMETHOD)
        return rm.getGraph(index, picture);
    if (method == AVERAGEMETHOD)
        return am.getGraph(index, picture);
    return false;
}

Money& EvaluationAnalogix::getFullCost(Money& out)
{
    out.letNull();
    // Regression needs at least three analog lines, counted whether used or not. With fewer lines,
    // or an unknown method, the full cost stays null.
    if (method == REGRESSIONMETHOD) {
        if (at->lineCount() >= 3)
            rm.getFullCost(out);
    } else if (method == AVERAGEMETHOD) {
        am.getFullCost(out);
    }
    out.truncateCentsPart();
    return out;
}

Money& EvaluationAnalogix::getRepareCost(Money& out) const
{
    // The repair cost comes from __tv's equipment record, not from this approach.
    return __tv.getEquipment().getRepairCost(out);
}

void EvaluationAnalogix::setAnalogFullCost(const Money& cost)
{
    getStorage().setTag(keyAnalogFullCost, cost);
}

QString& EvaluationAnalogix::getMethod(QString& out) const
{
    if (method == REGRESSIONMETHOD)
        out = valRM;
    else if (method == AVERAGEMETHOD)
        out = valAM;
    else
        out.clear();
    return out;
}

EvaluationAnalogix::method_t EvaluationAnalogix::getMethod() const
{
    return method;
}

void EvaluationAnalogix::setMethod(method_t m)
{
    method = m;
}

Money& EvaluationAnalogix::getMinPrice(Money& out) const { return at->getMinPrice(out, false); }
Money& EvaluationAnalogix::getMaxPrice(Money& out) const { return at->getMaxPrice(out, false); }
Money& EvaluationAnalogix::getMinPriceMarket(Money& out) const { return at->getMinPrice(out, true); }
Money& EvaluationAnalogix::getMaxPriceMarket(Money& out) const { return at->getMaxPrice(out, true); }

// The lowest or highest price among used lines built in the same year as the evaluated vehicle.
// Null when its build date is invalid or no such line has a price.
Money& EvaluationAnalogix::getPriceSY(Money& out, bool max) const
{
    out.letNull();
    QDate built;
    __tv.getVehicle().getBuildDate(built);
    const int year = built.isValid() ? built.year() : -1;
    if (year == -1)
        return out;
    Money price;
    for (int i = 0; i < at->lineCount(); ++i) {
        if (!at->getIsUsed(i) || at->getYear(i) != year)
            continue;
        if (at->getPrice(i, price).isNull())
            continue;
        // The first priced line seeds the result; later lines replace it only when strictly lower,
        // or strictly higher.
        if (out.isNull() || (max ? price > out : price < out))
            out = price;
    }
    return out;
}

Money& EvaluationAnalogix::getMinPriceSY(Money& out) const { return getPriceSY(out, false); }
Money& EvaluationAnalogix::getMaxPriceSY(Money& out) const { return getPriceSY(out, true); }

// Counts used lines only unless isAll is set; lines with year -1 are skipped, and -1 is returned
// when no year is found. Example: used 2015 and unused 2018 give min and max 2015, and market max
// 2018.
int EvaluationAnalogix::getYearRange(bool isAll, bool max) const
{
    int result = -1;
    for (int i = 0; i < at->lineCount(); ++i) {
        const int year = at->getYear(i);
        if ((!isAll && !at->getIsUsed(i)) || year == -1)
            continue;
        if (result == -1 || (max ? year > result : year < result))
            result = year;
    }
    return result;
}

int EvaluationAnalogix::getMinYear() const { return getYearRange(false, false); }
int EvaluationAnalogix::getMaxYear() const { return getYearRange(false, true); }
int EvaluationAnalogix::getMinYearMarket() const { return getYearRange(true, false); }
int EvaluationAnalogix::getMaxYearMarket() const { return getYearRange(true, true); }

// The storage belongs to __tv; this approach keeps none of its own.
EvaluationStorage& EvaluationAnalogix::getStorage() const
{
    return __tv.getStorage();
}

Torvane& EvaluationAnalogix::TV() const
{
    return __tv;
}

// at is set once in the constructor and never reassigned.
AnalogTable& EvaluationAnalogix::getAnalogTable() const { return *at; }
ModelCorrectionTable& EvaluationAnalogix::getModelCorrectionTable() { return mct; }
const ModelCorrectionTable& EvaluationAnalogix::getModelCorrectionTable() const { return mct; }
EquipmentCorrectionTable& EvaluationAnalogix::getEquipmentCorrectionTable() { return ect; }
const EquipmentCorrectionTable& EvaluationAnalogix::getEquipmentCorrectionTable() const { return ect; }
BodyCorrectionTable& EvaluationAnalogix::getBodyCorrectionTable() { return bct; }
const BodyCorrectionTable& EvaluationAnalogix::getBodyCorrectionTable() const { return bct; }
PowerCorrectionTable& EvaluationAnalogix::getPowerCorrectionTable() { return pct; }
const PowerCorrectionTable& EvaluationAnalogix::getPowerCorrectionTable() const { return pct; }
TransmissionCorrectionTable& EvaluationAnalogix::getTransmissionCorrectionTable() { return tct; }
const TransmissionCorrectionTable& EvaluationAnalogix::getTransmissionCorrectionTable() const { return tct; }
ConditionCorrectionTable& EvaluationAnalogix::getConditionCorrectionTable() { return cct; }
const ConditionCorrectionTable& EvaluationAnalogix::getConditionCorrectionTable() const { return cct; }
LocationCorrectionTable& EvaluationAnalogix::getLocationCorrectionTable() { return lct; }
const LocationCorrectionTable& EvaluationAnalogix::getLocationCorrectionTable() const { return lct; }
StateCorrectionTable& EvaluationAnalogix::getStateCorrectionTable() { return sct; }
const StateCorrectionTable& EvaluationAnalogix::getStateCorrectionTable() const { return sct; }
ActualityCorrectionTable& EvaluationAnalogix::getActualityCorrectionTable() { return act; }
const ActualityCorrectionTable& EvaluationAnalogix::getActualityCorrectionTable() const { return act; }
MarketCorrection& EvaluationAnalogix::getMarketCorrection() { return market; }
const MarketCorrection& EvaluationAnalogix::getMarketCorrection() const { return market; }
RegressionMethod& EvaluationAnalogix::getRegressionMethod() { return rm; }
AverageMethod& EvaluationAnalogix::getAverageMethod() { return am; }
