/*
 * Holds the comparative approach's list of analog vehicles. From each line it derives the age, the
 * correction ratio, the added costs and the corrected price, along with minimum and maximum values
 * and an (age, price) sample over the used lines. Setters stamp a change time, so isChanged(since)
 * tells callers whether to refresh. save writes each line as indexed tags, loadFromStorage reads
 * them back from the owner's storage, and getTag answers single tags. Corrected prices come from
 * the owner's correction tables and market correction. Sorting is stable, either by text keys or
 * by numeric values.
 */
#include "analogtable.h"

#include "numberguard.h"
#include "analogtablevariationseries.h"
#include "correctiontable.h"
#include "evaluationanalogix.h"
#include "marketcorrection.h"
#include "sample.h"

#include "base/tagutils.h"
#include "evaluation/evaluationjob.h"
#include "evaluation/evaluationstorage.h"
#include "evaluation/torvane.h"

#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

// Common prefix of every tag this table writes and reads; per-line tags also get the line index
// through TagUtils::appendIndex.
const QString prefix = QStringLiteral("СП_ТАБЛИЦА_АНАЛОГОВ_");

// The new order of the lines: ascending or descending by the keys, lines
// with equal keys in their table order both ways.
template <typename Key, typename Less>
QVector<int> stableOrder(const QVector<Key>& keys, Qt::SortOrder order, Less less)
{
    // index[k] ends as the old line that moves to position k. Example: keys {"b","a","b"} give
    // {1,0,2} ascending and {0,2,1} descending, the equal "b" lines keeping their order both ways.
    QVector<int> index(keys.size());
    for (int i = 0; i < index.size(); ++i)
        index[i] = i;
    if (order == Qt::AscendingOrder)
        std::stable_sort(index.begin(), index.end(), [&](int a, int b) { return less(keys[a], keys[b]); });
    else
        std::stable_sort(index.begin(), index.end(), [&](int a, int b) { return less(keys[b], keys[a]); });
    return index;
}

QString& rightAligned(const QString& text, int width, QString& key)
{
    // Pads on the left up to width and never cuts. Example: "2015" at width 10 gets six leading
    // spaces, so numbers with equal digit counts order correctly as text.
    key = QStringLiteral("%1").arg(text, width, QLatin1Char(' '));
    return key;
}

QString& moneyKey(const Money& price, QString& key)
{
    // A null amount gives an empty key, which sorts before any padded key.
    if (price.isNull()) {
        key.clear();
        return key;
    }
    QString text;
    return rightAligned(price.toString(text, Money::SIMPLEDIGITAL), 10, key);
}

QString& realKey(const Real& value, int width, int decimals, QString& key)
{
    if (value.isNull()) {
        key.clear();
        return key;
    }
    // Example: 1.5 at width 10 with 2 decimals gives "      1.50".
    key = QStringLiteral("%1").arg(value.getVal(), width, 'f', decimals, QLatin1Char(' '));
    return key;
}

} // namespace

AnalogTable::AnalogTable(EvaluationAnalogix& owner)
    : owner(owner)
    , series(nullptr)
    , keyLine(prefix + QStringLiteral("СТРОКА"))
    , keyExtendedTable(prefix + QStringLiteral("РАСШИРЕННАЯ"))
    , keyUsed(prefix + QStringLiteral("УЧАСТВУЕТ_В_РАСЧЕТАХ"))
    , keyModel(prefix + QStringLiteral("МОДЕЛЬ"))
    , keyBrand(prefix + QStringLiteral("МАРКА"))
    , keyYear(prefix + QStringLiteral("ГОД_ВЫПУСКА"))
    , keyEquipment(prefix + QStringLiteral("КОМПЛЕКТАЦИЯ"))
    , keyBody(prefix + QStringLiteral("ТИП_КУЗОВА"))
    , keyPower(prefix + QStringLiteral("МОЩНОСТЬ"))
    , keyTransmission(prefix + QStringLiteral("КПП"))
    , keyCondition(prefix + QStringLiteral("УСЛОВИЯ"))
    , keyActuality(prefix + QStringLiteral("АКТУАЛЬНОСТЬ"))
    , keyState(prefix + QStringLiteral("СОСТОЯНИЕ"))
    , keySource(prefix + QStringLiteral("ИСТОЧНИК"))
    , keyLocation(prefix + QStringLiteral("МЕСТО"))
    , keyPriceSource(prefix + QStringLiteral("ЦЕНА"))
    , keyPrice(prefix + QStringLiteral("СКОРРЕКТ_ЦЕНА"))
    , keyMileage(prefix + QStringLiteral("ПРОБЕГ"))
    , extendedMode(false)
    , changed_ts(-1)
{
    // The table creates the series over itself and deletes it in the destructor.
    series = new AnalogTableVariationSeries(*this);
}

AnalogTable::~AnalogTable()
{
    delete series;
}

int AnalogTable::lineCount() const
{
    return table.size();
}

bool AnalogTable::isValidLine(int i) const
{
    return i >= 0 && i < table.size();
}

bool AnalogTable::insertLine()
{
    // The new line is default-constructed and appended at the end without stamping a change.
    table.append(tableline_t());
    return true;
}

bool AnalogTable::removeLine(int i)
{
    if (!isValidLine(i))
        return false;
    table.removeAt(i);
    setChanged();
    return true;
}

void AnalogTable::removeUnused()
{
    // i advances only past kept lines, so after a removal the line that slid into position i is
    // checked too. Example: used flags {F,F,T} remove position 0 twice, then keep the last line.
    int i = 0;
    while (i < table.size()) {
        if (table.at(i).isUsed) {
            ++i;
        } else {
            table.removeAt(i);
            setChanged();
        }
    }
}

void AnalogTable::clear()
{
    table.clear();
    setChanged();
}

bool AnalogTable::getIsUsed(int i) const
{
    return isValidLine(i) && table.at(i).isUsed;
}

void AnalogTable::setIsUsed(int i, bool used)
{
    if (!isValidLine(i))
        return;
    table[i].isUsed = used;
    setChanged();
}

QString& AnalogTable::getText(int i, QString tableline_t::*field, QString& out) const
{
    // getTag passes whatever index it parsed, so an index past the end yields an empty text and
    // getTag still answers true.
    if (isValidLine(i))
        out = table.at(i).*field;
    else
        out.clear();
    return out;
}

void AnalogTable::setText(int i, QString tableline_t::*field, const QString& val)
{
    if (!isValidLine(i))
        return;
    table[i].*field = val;
    setChanged();
}

QString& AnalogTable::getModel(int i, QString& out) const { return getText(i, &tableline_t::model, out); }
void AnalogTable::setModel(int i, const QString& val) { setText(i, &tableline_t::model, val); }
QString& AnalogTable::getBrand(int i, QString& out) const { return getText(i, &tableline_t::brand, out); }
void AnalogTable::setBrand(int i, const QString& val) { setText(i, &tableline_t::brand, val); }
QString& AnalogTable::getEquipment(int i, QString& out) const { return getText(i, &tableline_t::equipment, out); }
void AnalogTable::setEquipment(int i, const QString& val) { setText(i, &tableline_t::equipment, val); }
QString& AnalogTable::getBody(int i, QString& out) const { return getText(i, &tableline_t::body, out); }
void AnalogTable::setBody(int i, const QString& val) { setText(i, &tableline_t::body, val); }
QString& AnalogTable::getTransmission(int i, QString& out) const { return getText(i, &tableline_t::trans, out); }
void AnalogTable::setTransmission(int i, const QString& val) { setText(i, &tableline_t::trans, val); }
QString& AnalogTable::getCondition(int i, QString& out) const { return getText(i, &tableline_t::cond, out); }
void AnalogTable::setCondition(int i, const QString& val) { setText(i, &tableline_t::cond, val); }
QString& AnalogTable::getActuality(int i, QString& out) const { return getText(i, &tableline_t::actuality, out); }
void AnalogTable::setActuality(int i, const QString& val) { setText(i, &tableline_t::actuality, val); }
QString& AnalogTable::getState(int i, QString& out) const { return getText(i, &tableline_t::state, out); }
void AnalogTable::setState(int i, const QString& val) { setText(i, &tableline_t::state, val); }
QString& AnalogTable::getSource(int i, QString& out) const { return getText(i, &tableline_t::source, out); }
void AnalogTable::setSource(int i, const QString& val) { setText(i, &tableline_t::source, val); }
QString& AnalogTable::getLocation(int i, QString& out) const { return getText(i, &tableline_t::location, out); }
void AnalogTable::setLocation(int i, const QString& val) { setText(i, &tableline_t::location, val); }

int AnalogTable::getYear(int i) const
{
    // -1 stands for a missing year, whether the line has none or the index is invalid; getAge and
    // sortByYear treat it as missing.
    return isValidLine(i) ? table.at(i).year : -1;
}

void AnalogTable::setYear(int i, int year)
{
    if (!isValidLine(i))
        return;
    table[i].year = year;
    setChanged();
}

Real& AnalogTable::getPower(int i, Real& out) const
{
    if (isValidLine(i))
        out = table.at(i).power;
    else
        out = Real();
    return out;
}

void AnalogTable::setPower(int i, const Real& val)
{
    if (!isValidLine(i))
        return;
    table[i].power = val;
    setChanged();
}

Real& AnalogTable::getMileage(int i, Real& out) const
{
    if (isValidLine(i))
        out = table.at(i).mileage;
    else
        out = Real();
    return out;
}

void AnalogTable::setMileage(int i, const Real& val)
{
    if (!isValidLine(i))
        return;
    table[i].mileage = val;
    // Mileage is stored with no decimals, whatever precision the given value had.
    table[i].mileage.precision(0);
    setChanged();
}

Money& AnalogTable::getPriceSource(int i, Money& out) const
{
    if (isValidLine(i))
        out = table.at(i).priceSrc;
    else
        out.letNull();
    return out;
}

void AnalogTable::setPriceSource(int i, const Money& val)
{
    if (!isValidLine(i))
        return;
    table[i].priceSrc = val;
    setChanged();
}

bool AnalogTable::isNormalMode() const
{
    return !extendedMode;
}

bool AnalogTable::isExtendedMode() const
{
    return extendedMode;
}

void AnalogTable::setNormalMode()
{
    extendedMode = false;
    setChanged();
}

void AnalogTable::setExtendedMode()
{
    extendedMode = true;
    setChanged();
}

void AnalogTable::switchNormalExtended()
{
    extendedMode = !extendedMode;
    setChanged();
}

bool AnalogTable::isChanged(qint64 since) const
{
    // changed_ts starts at -1, so a new table answers false for any since of 0 or more until
    // something marks it changed.
    return changed_ts >= since;
}

void AnalogTable::setChanged()
{
    // Wall-clock milliseconds are used; since the comparison is >=, a change in the same
    // millisecond as since still counts.
    changed_ts = QDateTime::currentMSecsSinceEpoch();
}

bool AnalogTable::save(QIODevice& out)
{
    QByteArray line;
    QString name;
    // The mode tag is written once, without an index, before any lines.
    out.write(TagUtils::mkTagLine(keyExtendedTable, extendedMode, line));
    for (int i = 0; i < table.size(); ++i) {
        const tableline_t& l = table.at(i);
        const auto text = [&](const QString& base, const QString& value) {
            QString copy = value;
            out.write(TagUtils::mkTagLine(TagUtils::appendIndex(base, i, name), copy, line));
        };
        // This true-valued keyLine tag is what loadFromStorage stops on, so lines are written
        // indexed from 0 without gaps.
        out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyLine, i, name), true, line));
        out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyUsed, i, name), l.isUsed, line));
        text(keyModel, l.model);
        text(keyBrand, l.brand);
        text(keyEquipment, l.equipment);
        text(keyBody, l.body);
        text(keyTransmission, l.trans);
        text(keyCondition, l.cond);
        text(keyActuality, l.actuality);
        text(keyState, l.state);
        text(keySource, l.source);
        text(keyLocation, l.location);
        out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyYear, i, name), l.year, line));
        out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyPower, i, name), l.power, line));
        out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyMileage, i, name), l.mileage, line));
        // Only the source price is stored; the corrected price is recomputed whenever it is asked
        // for.
        out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyPriceSource, i, name), l.priceSrc, line));
    }
    return true;
}

void AnalogTable::loadFromStorage()
{
    // Reads through the owner's storage rather than a device, so the tags must already be in that
    // storage.
    const EvaluationStorage& store = getStorage();
    QString name;
    QString value;
    const auto read = [&](const QString& base, int i) -> const QString& {
        return store.getTag(TagUtils::appendIndex(base, i, name), value);
    };
    extendedMode = TagUtils::parseBool(store.getTag(keyExtendedTable, value), nullptr);
    table.clear();
    // Reading stops at the first index whose keyLine tag is not true, so a gap ends the table
    // there.
    for (int i = 0;; ++i) {
        if (!TagUtils::parseBool(read(keyLine, i), nullptr))
            break;
        tableline_t l;
        l.isUsed = TagUtils::parseBool(read(keyUsed, i), nullptr);
        l.brand = read(keyBrand, i);
        l.model = read(keyModel, i);
        l.equipment = read(keyEquipment, i);
        l.body = read(keyBody, i);
        l.trans = read(keyTransmission, i);
        l.cond = read(keyCondition, i);
        l.actuality = read(keyActuality, i);
        l.state = read(keyState, i);
        l.source = read(keySource, i);
        l.location = read(keyLocation, i);
        l.year = TagUtils::parseInt(read(keyYear, i), nullptr);
        // "nan" and "inf" read as numbers but are none.
        NumberGuard::finiteOrNull(TagUtils::parseReal(read(keyPower, i), nullptr, l.power));
        NumberGuard::finiteOrNull(TagUtils::parseReal(read(keyMileage, i), nullptr, l.mileage));
        TagUtils::parseMoney(read(keyPriceSource, i), nullptr, l.priceSrc);
        table.append(l);
    }
    // A load counts as a change, so views refresh after it.
    setChanged();
}

bool AnalogTable::getTag(const QString& tag, QString& value, tagflag_t flags) const
{
    int n = -1;
    QString base;
    // An unindexed tag can only be the table mode; any other unindexed tag is not this table's.
    if (!TagUtils::extractIndex(tag, n, base)) {
        if (tag != keyExtendedTable)
            return false;
        TagUtils::processBool(extendedMode, value);
        return true;
    }
    if (base == keyUsed) {
        TagUtils::processBool(getIsUsed(n), value);
    } else if (base == keyModel) {
        getModel(n, value);
    } else if (base == keyBrand) {
        getBrand(n, value);
    } else if (base == keyEquipment) {
        getEquipment(n, value);
    } else if (base == keyBody) {
        getBody(n, value);
    } else if (base == keyTransmission) {
        getTransmission(n, value);
    } else if (base == keyCondition) {
        getCondition(n, value);
    } else if (base == keyActuality) {
        getActuality(n, value);
    } else if (base == keyState) {
        getState(n, value);
    } else if (base == keySource) {
        getSource(n, value);
    } else if (base == keyLocation) {
        getLocation(n, value);
    } else if (base == keyYear) {
        TagUtils::processInt(getYear(n), value);
    } else if (base == keyPower) {
        Real r;
        TagUtils::processReal(getPower(n, r), value);
    } else if (base == keyMileage) {
        Real r;
        TagUtils::processReal(getMileage(n, r), value);
    } else if (base == keyPrice) {
        Money m;
        // The corrected price is answered here although save never writes it; flags decide,
        // through condProcessFlagMONEY, how the amount is written.
        TagUtils::condProcessFlagMONEY(flags, getPrice(n, m), value);
    } else if (base == keyPriceSource) {
        Money m;
        TagUtils::condProcessFlagMONEY(flags, getPriceSource(n, m), value);
    } else {
        // Unknown bases answer false, and so does keyLine.
        return false;
    }
    return true;
}

EvaluationStorage& AnalogTable::getStorage() const
{
    return owner.getStorage();
}

EvaluationAnalogix& AnalogTable::ORU() const
{
    return owner;
}

AnalogTableVariationSeries& AnalogTable::getVariationSeries() const
{
    return *series;
}

Real& AnalogTable::getAge(int i, Real& out) const
{
    // The age has one decimal. It stays null for an invalid line, a year of -1, an invalid
    // evaluation date, or an age under 0.002 years.
    out.letNull();
    out.precision(1);
    if (!isValidLine(i) || table.at(i).year == -1)
        return out;
    QDate date;
    owner.TV().getEvaluationJob().getDate(date);
    if (!date.isValid())
        return out;
    // Counts from 1 January of the model year to the evaluation date. Example: for 2018 and
    // 2020-07-01 that is 912 days, and 912 / 365.25 ≈ 2.5 years.
    const QDate first(table.at(i).year, 1, 1);
    // An invalid year such as 0 counts 0 days, which falls below the threshold and leaves the age
    // null.
    const qint64 days = first.isValid() ? first.daysTo(date) : 0;
    const double age = days / 365.25;
    // One day already gives about 0.0027 years, so only lines dated on or after the evaluation
    // date stay null.
    if (age >= 0.002)
        out.let(age);
    return out;
}

Real& AnalogTable::getAgeRange(Real& out, bool isAll, bool max) const
{
    out.letNull();
    Real v;
    for (int i = 0; i < table.size(); ++i) {
        // With isAll false, only used lines count; lines without an age are skipped, and if none
        // are left the result stays null.
        if (!isAll && !table.at(i).isUsed)
            continue;
        if (getAge(i, v).isNull())
            continue;
        if (out.isNull() || (max ? v > out : v < out))
            out = v;
    }
    return out;
}

Real& AnalogTable::getMinAge(Real& out, bool isAll) const { return getAgeRange(out, isAll, false); }
Real& AnalogTable::getMaxAge(Real& out, bool isAll) const { return getAgeRange(out, isAll, true); }

Real& AnalogTable::getMileageRange(Real& out, bool isAll, bool max) const
{
    out.letNull();
    for (const tableline_t& l : table) {
        if ((!isAll && !l.isUsed) || l.mileage.isNull())
            continue;
        if (out.isNull() || (max ? l.mileage > out : l.mileage < out))
            out = l.mileage;
    }
    return out;
}

Real& AnalogTable::getMinMileage(Real& out, bool isAll) const { return getMileageRange(out, isAll, false); }
Real& AnalogTable::getMaxMileage(Real& out, bool isAll) const { return getMileageRange(out, isAll, true); }

Real& AnalogTable::getCorrection(int i, Real& out) const
{
    out.letNull();
    if (!isValidLine(i))
        return out;
    // The five tables whose ratios are multiplied; a null ratio from any one of them makes the
    // whole correction null.
    const CorrectionTable* ratios[] = {
        &owner.getModelCorrectionTable(),
        &owner.getEquipmentCorrectionTable(),
        &owner.getBodyCorrectionTable(),
        &owner.getPowerCorrectionTable(),
        &owner.getTransmissionCorrectionTable(),
    };
    Real product;
    for (const CorrectionTable* t : ratios) {
        Real r;
        t->getCorrectionUseAnalogTableLine(i, r);
        if (r.isNull())
            return out;
        // Example: ratios 1.1, 0.95, 1, 1 and 1.02 give 1.06590, kept to five decimals.
        product = product.isNull() ? r : product * r;
    }
    out = product;
    out.precision(5);
    // Typed-in ratios can make the product overflow; a result that is not finite becomes null.
    return NumberGuard::finiteOrNull(out);
}

Money& AnalogTable::getCorrectionAdd(int i, Money& out) const
{
    Money sum;
    // With the market correction enabled, the condition cost is left out and the sum starts from
    // zero; otherwise it starts from that cost. The location, state and actuality costs are added
    // in both cases.
    if (owner.getMarketCorrection().getEnabled())
        sum.let(0LL);
    else
        owner.getConditionCorrectionTable().getCostUseAnalogTableLine(i, sum);
    const CorrectionTable* costs[] = {
        &owner.getLocationCorrectionTable(),
        &owner.getStateCorrectionTable(),
        &owner.getActualityCorrectionTable(),
    };
    for (const CorrectionTable* t : costs) {
        Money m;
        sum = sum + t->getCostUseAnalogTableLine(i, m);
    }
    out = sum;
    return out;
}

// The product is rounded to kopecks before the amounts are added; only the
// sum is rounded to rubles.
Money& AnalogTable::getPrice(int i, Money& out) const
{
    // Null for an invalid line, a null source price, a null ratio, null added costs, or a product
    // too large for an amount.
    out.letNull();
    if (!isValidLine(i))
        return out;
    const Money& src = table.at(i).priceSrc;
    if (src.isNull())
        return out;
    Real ratio;
    if (getCorrection(i, ratio).isNull())
        return out;
    Money add;
    if (getCorrectionAdd(i, add).isNull())
        return out;
    // A typed-in ratio may be anything; a product beyond an amount is none.
    if (!NumberGuard::fitsKopecks(src.getRubles() * 100 * ratio.getVal()))
        return out;
    // Example: a source of 500000 rubles at ratio 1.0659 with −15000 added gives 532950 − 15000 =
    // 517950.
    out = src * ratio + add;
    out.truncateCentsPart();
    return out;
}

Money& AnalogTable::getPriceRange(Money& out, bool isAll, bool max) const
{
    out.letNull();
    Money v;
    for (int i = 0; i < table.size(); ++i) {
        if (!isAll && !table.at(i).isUsed)
            continue;
        if (getPrice(i, v).isNull())
            continue;
        if (out.isNull() || (max ? v > out : v < out))
            out = v;
    }
    out.truncateCentsPart();
    return out;
}

Money& AnalogTable::getMinPrice(Money& out, bool isAll) const { return getPriceRange(out, isAll, false); }
Money& AnalogTable::getMaxPrice(Money& out, bool isAll) const { return getPriceRange(out, isAll, true); }

Sample& AnalogTable::getSample(Sample& out) const
{
    out.clear();
    Real age;
    Money price;
    for (int i = 0; i < table.size(); ++i) {
        // Only used lines that have both an age and a price enter the sample, as (age, price)
        // pairs.
        if (!table.at(i).isUsed)
            continue;
        if (getAge(i, age).isNull() || getPrice(i, price).isNull())
            continue;
        out.insert(age, price);
    }
    return out;
}

void AnalogTable::reorder(const QVector<int>& order)
{
    QList<tableline_t> sorted;
    sorted.reserve(table.size());
    // order has to be a permutation of the line indexes; each entry names the old line placed at
    // that position.
    for (int i : order)
        sorted.append(table.at(i));
    // Reordering does not stamp a change.
    table.swap(sorted);
}

// Each key is computed once; text keys compare by UTF-16 code units, an
// empty key first.
void AnalogTable::sort(Qt::SortOrder order, keyfunc_t key)
{
    // Tables with fewer than two lines stay as they are.
    if (table.size() < 2)
        return;
    QVector<QString> keys(table.size());
    for (int i = 0; i < keys.size(); ++i)
        key(*this, i, keys[i]);
    reorder(stableOrder(keys, order, [](const QString& a, const QString& b) { return a < b; }));
}

// Numbers sort by value, a missing one where an empty text key would put
// it: the right-aligned text keys misorder kopecks and values wider than
// their field.
void AnalogTable::sortByValue(Qt::SortOrder order, valuefunc_t value)
{
    if (table.size() < 2)
        return;
    QVector<sortvalue_t> keys(table.size());
    for (int i = 0; i < keys.size(); ++i) {
        keys[i] = value(*this, i);
        // A value that is not finite is treated as missing, so NaN cannot upset the ordering.
        if (keys[i].present && !std::isfinite(keys[i].value))
            keys[i].present = false;
    }
    reorder(stableOrder(keys, order, [](const sortvalue_t& a, const sortvalue_t& b) {
        // A missing value ranks below a present one, so missing values come first ascending and
        // last descending; two missing values compare equal and keep their order.
        if (!a.present || !b.present)
            return !a.present && b.present;
        return a.value < b.value;
    }));
}

void AnalogTable::sortByModel(Qt::SortOrder order) { sort(order, modelGetter); }
void AnalogTable::sortByBrand(Qt::SortOrder order) { sort(order, brandGetter); }
void AnalogTable::sortByEquipment(Qt::SortOrder order) { sort(order, eqGetter); }
void AnalogTable::sortByBody(Qt::SortOrder order) { sort(order, bodyGetter); }
void AnalogTable::sortByTransmission(Qt::SortOrder order) { sort(order, transGetter); }
void AnalogTable::sortByCondition(Qt::SortOrder order) { sort(order, condGetter); }
void AnalogTable::sortByActuality(Qt::SortOrder order) { sort(order, actGetter); }
void AnalogTable::sortByState(Qt::SortOrder order) { sort(order, stateGetter); }
void AnalogTable::sortByLocation(Qt::SortOrder order) { sort(order, locationGetter); }

void AnalogTable::sortByYear(Qt::SortOrder order)
{
    sortByValue(order, [](const AnalogTable& t, int i) {
        const int year = t.getYear(i);
        // A year of -1 becomes a missing value.
        return sortvalue_t{year != -1, static_cast<double>(year)};
    });
}

void AnalogTable::sortByAge(Qt::SortOrder order)
{
    sortByValue(order, [](const AnalogTable& t, int i) {
        Real age;
        t.getAge(i, age);
        return sortvalue_t{!age.isNull(), age.isNull() ? 0.0 : age.getVal()};
    });
}

void AnalogTable::sortByPower(Qt::SortOrder order)
{
    sortByValue(order, [](const AnalogTable& t, int i) {
        Real power;
        t.getPower(i, power);
        return sortvalue_t{!power.isNull(), power.isNull() ? 0.0 : power.getVal()};
    });
}

void AnalogTable::sortByMileage(Qt::SortOrder order)
{
    sortByValue(order, [](const AnalogTable& t, int i) {
        Real mileage;
        t.getMileage(i, mileage);
        return sortvalue_t{!mileage.isNull(), mileage.isNull() ? 0.0 : mileage.getVal()};
    });
}

void AnalogTable::sortByPrice(Qt::SortOrder order)
{
    sortByValue(order, [](const AnalogTable& t, int i) {
        Money price;
        t.getPrice(i, price);
        // Each line's corrected price is computed once per sort, through all the correction
        // tables.
        return sortvalue_t{!price.isNull(), price.isNull() ? 0.0 : price.getRubles()};
    });
}

void AnalogTable::sortByPriceSrc(Qt::SortOrder order)
{
    sortByValue(order, [](const AnalogTable& t, int i) {
        Money price;
        t.getPriceSource(i, price);
        return sortvalue_t{!price.isNull(), price.isNull() ? 0.0 : price.getRubles()};
    });
}

// Text-key getters for sort; each returns the field's text, or an empty text for an invalid line.
QString& AnalogTable::modelGetter(const AnalogTable& table, int i, QString& key) { return table.getModel(i, key); }
QString& AnalogTable::brandGetter(const AnalogTable& table, int i, QString& key) { return table.getBrand(i, key); }
QString& AnalogTable::eqGetter(const AnalogTable& table, int i, QString& key) { return table.getEquipment(i, key); }
QString& AnalogTable::bodyGetter(const AnalogTable& table, int i, QString& key) { return table.getBody(i, key); }
QString& AnalogTable::transGetter(const AnalogTable& table, int i, QString& key) { return table.getTransmission(i, key); }
QString& AnalogTable::condGetter(const AnalogTable& table, int i, QString& key) { return table.getCondition(i, key); }
QString& AnalogTable::actGetter(const AnalogTable& table, int i, QString& key) { return table.getActuality(i, key); }
QString& AnalogTable::stateGetter(const AnalogTable& table, int i, QString& key) { return table.getState(i, key); }
QString& AnalogTable::locationGetter(const AnalogTable& table, int i, QString& key) { return table.getLocation(i, key); }

// The key is empty for a missing year; otherwise the year is right-aligned to 10 so four-digit
// years order by text.
QString& AnalogTable::yearGetter(const AnalogTable& table, int i, QString& key)
{
    const int year = table.getYear(i);
    if (year == -1) {
        key.clear();
        return key;
    }
    return rightAligned(QString::number(year), 10, key);
}

QString& AnalogTable::ageGetter(const AnalogTable& table, int i, QString& key)
{
    Real age;
    return realKey(table.getAge(i, age), 10, 2, key);
}

QString& AnalogTable::powerGetter(const AnalogTable& table, int i, QString& key)
{
    Real power;
    // Power keys are 20 wide with five decimals, mileage keys 20 wide with none, and age keys 10
    // wide with two.
    return realKey(table.getPower(i, power), 20, 5, key);
}

QString& AnalogTable::mileageGetter(const AnalogTable& table, int i, QString& key)
{
    Real mileage;
    return realKey(table.getMileage(i, mileage), 20, 0, key);
}

QString& AnalogTable::priceGetter(const AnalogTable& table, int i, QString& key)
{
    Money price;
    // Money keys use the plain-digit format padded to 10; a null price gives an empty key.
    return moneyKey(table.getPrice(i, price), key);
}

QString& AnalogTable::pricesrcGetter(const AnalogTable& table, int i, QString& key)
{
    Money price;
    return moneyKey(table.getPriceSource(i, price), key);
}
