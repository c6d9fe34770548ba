/*
 * Implements the logic shared by every attribute correction table. refreshFromAnalogTable keeps
 * one row for each distinct value that the subclass's getKey finds in the analog lines, drops rows
 * whose value no line carries, and marks a row active when a used line carries it. save writes
 * each row as indexed tags built from the prefix, and loadFromStorage reads them back until a
 * row's line flag is missing. Costs and ratios are answered by row index, by attribute value or by
 * analog line. getTag serves report tags numbered over the active rows only.
 */
#include "correctiontable.h"

#include "analogtable.h"
#include "evaluationanalogix.h"
#include "numberguard.h"

#include "base/tagutils.h"
#include "evaluation/evaluationstorage.h"

#include <QHash>
#include <QIODevice>
#include <QSet>

// In COST_ONLY mode the money is kept under the _КОРРЕКТИРОВКА suffix and keyCorrection stays
// empty; the other modes keep the money under _ЦЕНА and the typed factor under _КОРРЕКТИРОВКА.
CorrectionTable::CorrectionTable(EvaluationAnalogix& oru, const QString& kindWord, UsageMode mode)
    : usageMode(mode)
    , oru(oru)
    , __tagPrefix(QStringLiteral("СП_ТАБЛ_КОРР_") + kindWord)
    , keyLine(__tagPrefix + QStringLiteral("_СТРОКА"))
    , keyName(__tagPrefix + QStringLiteral("_НАЗВАНИЕ"))
    , keyCost(__tagPrefix + (mode == COST_ONLY ? QStringLiteral("_КОРРЕКТИРОВКА") : QStringLiteral("_ЦЕНА")))
    , keyCorrection(mode == COST_ONLY ? QString() : __tagPrefix + QStringLiteral("_КОРРЕКТИРОВКА"))
{
}

bool CorrectionTable::save(QIODevice& out)
{
    QByteArray line;
    QString name;
    const table_t& rows = getTbl();
    for (int i = 0; i < rows.size(); ++i) {
        const tableline_t& row = rows.at(i);
        // The line flag, written as true for each row, is what loadFromStorage tests to find where
        // the rows end.
        out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyLine, i, name), true, line));
        QString text = row.name;
        out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyName, i, name), text, line));
        Money cost = row.cost;
        // A cost table writes a missing cost as 0, the same value getCost reports for it.
        if (usageMode == COST_ONLY && cost.isNull())
            cost.let(0LL);
        out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyCost, i, name), cost, line));
        if (!keyCorrection.isEmpty() && !row.correction.isNull())
            out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyCorrection, i, name), row.correction, line));
    }
    return true;
}

void CorrectionTable::loadFromStorage()
{
    const EvaluationStorage& store = getStorage();
    table_t& rows = getTbl();
    // Loading replaces the rows held in memory.
    rows.clear();
    QString name;
    QString text;
    // Rows are read from index 0 until the first index whose line tag does not parse as true, so a
    // gap in the indexes ends the table.
    for (int i = 0;; ++i) {
        if (!TagUtils::parseBool(store.getTag(TagUtils::appendIndex(keyLine, i, name), text), nullptr))
            break;
        tableline_t row;
        store.getTag(TagUtils::appendIndex(keyName, i, name), row.name);
        store.getTag(TagUtils::appendIndex(keyCost, i, name), row.cost);
        if (!keyCorrection.isEmpty()) {
            store.getTag(TagUtils::appendIndex(keyCorrection, i, name), row.correction);
            NumberGuard::finiteOrNull(row.correction);
        }
        rows.append(row);
    }
}

void CorrectionTable::setCost(int i, const Money& cost)
{
    if (isValidRow(i))
        getTbl()[i].cost = cost;
}

void CorrectionTable::setCorrection(int i, const Real& correction)
{
    if (isValidRow(i))
        getTbl()[i].correction = correction;
}

CorrectionTable::table_t& CorrectionTable::getTbl()
{
    return _tbl;
}

const CorrectionTable::table_t& CorrectionTable::getTbl() const
{
    return _tbl;
}

CorrectionTable::UsageMode CorrectionTable::getUsageMode() const
{
    return usageMode;
}

int CorrectionTable::lineCount() const
{
    return getTbl().size();
}

bool CorrectionTable::isValidRow(int i) const
{
    return i >= 0 && i < getTbl().size();
}

QString& CorrectionTable::getName(int i, QString& out) const
{
    if (isValidRow(i))
        out = getTbl().at(i).name;
    else
        out.clear();
    return out;
}

Money& CorrectionTable::getCost(int i, Money& out) const
{
    // An invalid index, including the -1 from a failed lookup, gives a null cost. A valid row of a
    // cost table with no cost gives 0.
    if (!isValidRow(i))
        return out.letNull();
    out = getTbl().at(i).cost;
    if (usageMode == COST_ONLY && out.isNull())
        out.let(0LL);
    return out;
}

// Computed each time, so that the ratio follows the cost of a new analog.
// A row cost of zero would divide by zero: such a row has no ratio.
Real& CorrectionTable::getCorrection(int i, Real& out) const
{
    // A cost table never has a ratio, so it gets the default Real.
    out = Real();
    if (!isValidRow(i) || usageMode == COST_ONLY)
        return out;
    const tableline_t& row = getTbl().at(i);
    // A typed-in factor wins over the computed one.
    if (!row.correction.isNull()) {
        out = row.correction;
        return NumberGuard::finiteOrNull(out);
    }
    // With no cost entered, the neutral factor 1 is returned.
    if (row.cost.isNull()) {
        out = 1.0;
        return out;
    }
    Money fullCost;
    oru.getAnalogFullCost(fullCost);
    if (fullCost.isNull() || row.cost.getRubles() == 0)
        return out;
    // Example: a new analog at 1000000 over a row cost of 800000 gives 1.25.
    out = fullCost.getRubles() / row.cost.getRubles();
    out.precision(5);
    return out;
}

bool CorrectionTable::isManualCorrection(int i) const
{
    return isValidRow(i) && !getTbl().at(i).correction.isNull();
}

bool CorrectionTable::isActive(int i) const
{
    return isValidRow(i) && getTbl().at(i).isActive;
}

int CorrectionTable::findName(const QString& name) const
{
    const table_t& rows = getTbl();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).name == name)
            return i;
    }
    return -1;
}

QString& CorrectionTable::matchKey(const QString& value, QString& key) const
{
    // The identity by default, so findRow's second pass only finds more when a subclass overrides
    // this.
    key = value;
    return key;
}

// The exact name first; a table that compares values in another form then
// looks again in that form.
int CorrectionTable::findRow(const QString& value) const
{
    const int exact = findName(value);
    if (exact >= 0)
        return exact;
    QString key;
    matchKey(value, key);
    const table_t& rows = getTbl();
    QString rowKey;
    for (int i = 0; i < rows.size(); ++i) {
        if (matchKey(rows.at(i).name, rowKey) == key)
            return i;
    }
    return -1;
}

Money& CorrectionTable::getCost(const QString& value, Money& out) const
{
    // An empty value asks for no correction and gets cost 0 rather than null; a value with no row
    // goes on as index -1 and gets a null cost.
    if (value.isEmpty())
        return out.let(0LL);
    return getCost(findRow(value), out);
}

Real& CorrectionTable::getCorrection(const QString& value, Real& out) const
{
    if (value.isEmpty()) {
        // An empty value gives the neutral factor 1; a value with no row gives a default Real.
        out = 1.0;
        return out;
    }
    return getCorrection(findRow(value), out);
}

Money& CorrectionTable::getCostUseAnalogTableLine(int j, Money& out) const
{
    QString value;
    return getCost(getKey(j, value), out);
}

Real& CorrectionTable::getCorrectionUseAnalogTableLine(int j, Real& out) const
{
    QString value;
    return getCorrection(getKey(j, value), out);
}

QString& CorrectionTable::getCostToolTip(QString& out) const
{
    out = costToolTip;
    return out;
}

QString& CorrectionTable::getCorrectionToolTip(QString& out) const
{
    out = correctionToolTip;
    return out;
}

QString& CorrectionTable::getTagPrefix(QString& out) const
{
    out = __tagPrefix;
    return out;
}

AnalogTable& CorrectionTable::getAnalogTable() const
{
    return oru.getAnalogTable();
}

EvaluationStorage& CorrectionTable::getStorage() const
{
    return oru.getStorage();
}

bool CorrectionTable::getTag(const QString& tag, QString& value, tagflag_t flags) const
{
    // The tag's index counts active rows, not table rows. rows[n].tagline holds the table index of
    // the n-th active row, or -1 when fewer than n+1 rows are active.
    int n = -1;
    QString base;
    if (!TagUtils::extractIndex(tag, n, base) || !isValidRow(n))
        return false;
    const int r = getTbl().at(n).tagline;
    if (!isValidRow(r))
        return false;
    if (base == keyName) {
        getName(r, value);
    } else if (!keyCorrection.isEmpty() && base == keyCorrection) {
        // Reached only when the table has a correction key, so COST_ONLY tables leave the ratio
        // tag unanswered.
        Real ratio;
        TagUtils::processReal(getCorrection(r, ratio), value);
    } else if (base == keyCost) {
        Money cost;
        TagUtils::condProcessFlagMONEY(flags, getCost(r, cost), value);
    } else {
        return false;
    }
    return true;
}

void CorrectionTable::refreshFromAnalogTable()
{
    table_t& rows = getTbl();
    const AnalogTable& analogs = getAnalogTable();
    // Holds the match keys of the existing rows, so that a value already present in any form
    // matchKey treats as equal is not added twice.
    QSet<QString> known;
    QString key;
    for (const tableline_t& row : qAsConst(rows))
        known.insert(matchKey(row.name, key));
    // Per value: whether any analog line carrying it takes part.
    QHash<QString, bool> used;
    QString value;
    for (int j = 0; j < analogs.lineCount(); ++j) {
        getKey(j, value);
        matchKey(value, key);
        // Empty values get no row. New values are appended after the existing rows, which keep
        // their costs.
        if (!value.isEmpty() && !known.contains(key)) {
            tableline_t row;
            row.name = value;
            rows.append(row);
            known.insert(key);
        }
        bool& flag = used[key];
        // Once true, the flag stays true: one used line is enough to make the value active.
        flag = flag || analogs.getIsUsed(j);
    }
    int k = 0;
    int i = 0;
    // Rows whose key no analog line carries are removed; i stays put after removeAt so the next
    // row is not skipped.
    while (i < rows.size()) {
        const auto found = used.constFind(matchKey(rows.at(i).name, key));
        if (found == used.constEnd()) {
            rows.removeAt(i);
            continue;
        }
        tableline_t& row = rows[i];
        // The reset must come before the write below: when k equals i, row i has to end with
        // tagline i, not -1. Example: rows A active, B not, C active end with taglines 0, 2, -1.
        row.tagline = -1;
        row.isActive = found.value();
        if (row.isActive)
            rows[k++].tagline = i;
        ++i;
    }
}
