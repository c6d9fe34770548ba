/*
 * Holds one equipment table in memory as a list of lines. The list is loaded from the evaluation's
 * tags when the object is built and written back as tag lines by save. Between those two steps
 * every getter and setter works on the list only and ignores an index outside it. The
 * replaced-part columns take effect only in the REPLACE table, and the wear only outside REMOVE.
 * One marker tag per index tells the loader how many lines there are.
 */
#include "equipmenttableontag.h"

#include "evaluation/evaluationtagstorage.h"
#include "base/tagutils.h"

#include <QIODevice>

EquipmentTableOnTag::EquipmentTableOnTag(EvaluationTagStorage& storage, equipmentrole_t role)
    : EquipmentTable(role)
    , storage(storage)
{
    // keyLine is the role prefix plus the marker word; it is built before loading because
    // loadFromStorage stops on it.
    tagPrefix(role, keyLine);
    keyLine += QStringLiteral("СТРОКА");
    loadFromStorage();
}

EquipmentTableOnTag::~EquipmentTableOnTag() = default;

// Lines run from 0 up to the first index whose marker is not "Да"; lines
// after a gap are not loaded.
void EquipmentTableOnTag::loadFromStorage()
{
    // Clearing first makes a reload replace the lines instead of appending to them.
    table.clear();
    QString tag;
    QString val;
    for (int n = 0;; ++n) {
        bool ok = false;
        // appendIndex rebuilds tag in place for index n and returns it, so one string serves every
        // lookup.
        storage.getTag(TagUtils::appendIndex(keyLine, n, tag), val);
        // With markers set for indexes 0 and 1 only, n = 2 ends the loop and the table has two
        // lines.
        if (!TagUtils::parseBool(val, &ok))
            break;

        tableline_t line;
        storage.getTag(TagUtils::appendIndex(keyName, n, tag), line.name);
        storage.getTag(TagUtils::appendIndex(keySource, n, tag), line.source);
        storage.getTag(TagUtils::appendIndex(keyCost, n, tag), val);
        TagUtils::parseMoney(val, &ok, line.cost);
        // Replaced-part columns are read only in the REPLACE table; in other tables they keep
        // their default values.
        if (isReplace()) {
            storage.getTag(TagUtils::appendIndex(keyRName, n, tag), line.rname);
            storage.getTag(TagUtils::appendIndex(keyRSource, n, tag), line.rsource);
            storage.getTag(TagUtils::appendIndex(keyRCost, n, tag), val);
            TagUtils::parseMoney(val, &ok, line.rcost);
        }
        storage.getTag(TagUtils::appendIndex(keyCostOfWork, n, tag), val);
        TagUtils::parseMoney(val, &ok, line.costOfWork);
        storage.getTag(TagUtils::appendIndex(keyIsDeprecated, n, tag), val);
        // The stored flag is read in every role, though isDeprecated uses it only outside APPEND.
        line.isDeprecated = TagUtils::parseBool(val, &ok);
        storage.getTag(TagUtils::appendIndex(keyDeprecated, n, tag), line.deprecated);
        table.append(line);
    }
}

bool EquipmentTableOnTag::save(QIODevice& out)
{
    QString tag;
    QString val;
    Money money;
    Real wear;
    QByteArray line;
    // Each line is written as its marker set to true, then its columns; loadFromStorage relies on
    // that marker to count the lines.
    for (int n = 0; n < lineCount(); ++n) {
        out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyLine, n, tag), true, line));
        out.write(
            TagUtils::mkTagLine(TagUtils::appendIndex(keyName, n, tag), getName(n, val), line));
        out.write(
            TagUtils::mkTagLine(TagUtils::appendIndex(keySource, n, tag), getSource(n, val), line));
        TagUtils::processMoney(getCost(n, money), val);
        out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyCost, n, tag), val, line));
        TagUtils::processMoney(getCostOfWork(n, money), val);
        out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyCostOfWork, n, tag), val, line));
        // REMOVE writes the flag and stops there; REPLACE writes the flag, the wear and the
        // replaced columns; APPEND skips the flag and writes only the wear.
        if (isRemove() || isReplace()) {
            TagUtils::processBool(isDeprecated(n, nullptr), val);
            out.write(
                TagUtils::mkTagLine(TagUtils::appendIndex(keyIsDeprecated, n, tag), val, line));
            if (isRemove())
                continue;
        }
        // In the C form like every number of the file: a text in the
        // writer's locale cannot be told apart from another locale's.
        out.write(TagUtils::mkTagLine(
            TagUtils::appendIndex(keyDeprecated, n, tag), getDeprecated(n, wear), line));
        if (isReplace()) {
            out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyRName, n, tag),
                                          getReplacedName(n, val), line));
            out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyRSource, n, tag),
                                          getReplacedSource(n, val), line));
            TagUtils::processMoney(getReplacedCost(n, money), val);
            out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyRCost, n, tag), val, line));
        }
    }
    return true;
}

int EquipmentTableOnTag::lineCount() const
{
    // Counts only the lines in memory, including any added or removed since loading.
    return table.size();
}

bool EquipmentTableOnTag::insertLine(int pos)
{
    // pos may equal the size, which appends; on a 3-line table, for example, positions 0 to 3 are
    // accepted.
    if (pos < 0 || pos > table.size())
        return false;
    table.insert(pos, tableline_t());
    return true;
}

bool EquipmentTableOnTag::removeLine(int line)
{
    if (!isValidLine(line))
        return false;
    // Later lines shift down by one, so their tag numbers change at the next save.
    table.removeAt(line);
    return true;
}

QString& EquipmentTableOnTag::getName(int line, QString& retval) const
{
    // An index outside the table gives a null text, which getTag passes on so that template rows
    // stop.
    retval = isValidLine(line) ? table.at(line).name : QString();
    return retval;
}

void EquipmentTableOnTag::setName(int line, const QString& val)
{
    if (isValidLine(line))
        table[line].name = val;
}

QString& EquipmentTableOnTag::getSource(int line, QString& retval) const
{
    retval = isValidLine(line) ? table.at(line).source : QString();
    return retval;
}

void EquipmentTableOnTag::setSource(int line, const QString& val)
{
    if (isValidLine(line))
        table[line].source = val;
}

Money& EquipmentTableOnTag::getCost(int line, Money& retval) const
{
    retval = isValidLine(line) ? table.at(line).cost : Money();
    return retval;
}

void EquipmentTableOnTag::setCost(int line, const Money& val)
{
    if (isValidLine(line))
        table[line].cost = val;
}

QString& EquipmentTableOnTag::getReplacedName(int line, QString& retval) const
{
    // Outside REPLACE the replaced columns always read null and their setters do nothing.
    retval = isReplace() && isValidLine(line) ? table.at(line).rname : QString();
    return retval;
}

void EquipmentTableOnTag::setReplacedName(int line, const QString& val)
{
    if (isReplace() && isValidLine(line))
        table[line].rname = val;
}

QString& EquipmentTableOnTag::getReplacedSource(int line, QString& retval) const
{
    retval = isReplace() && isValidLine(line) ? table.at(line).rsource : QString();
    return retval;
}

void EquipmentTableOnTag::setReplacedSource(int line, const QString& val)
{
    if (isReplace() && isValidLine(line))
        table[line].rsource = val;
}

Money& EquipmentTableOnTag::getReplacedCost(int line, Money& retval) const
{
    retval = isReplace() && isValidLine(line) ? table.at(line).rcost : Money();
    return retval;
}

void EquipmentTableOnTag::setReplacedCost(int line, const Money& val)
{
    if (isReplace() && isValidLine(line))
        table[line].rcost = val;
}

Money& EquipmentTableOnTag::getCostOfWork(int line, Money& retval) const
{
    retval = isValidLine(line) ? table.at(line).costOfWork : Money();
    return retval;
}

void EquipmentTableOnTag::setCostOfWork(int line, const Money& val)
{
    if (isValidLine(line))
        table[line].costOfWork = val;
}

// In a table of added parts the flag follows the wear: a part that wears is
// one whose wear is given and not zero.
bool EquipmentTableOnTag::isDeprecated(int line, bool* valid) const
{
    const bool exists = isValidLine(line);
    if (valid)
        *valid = exists;
    if (!exists)
        return false;
    if (tableRole == APPEND) {
        const Real& wear = table.at(line).deprecated;
        // A wear of 0.3 gives true; a wear of 0 or a null wear gives false, whatever
        // setIsDeprecated stored.
        return !wear.isNull() && wear.getVal() != 0.0;
    }
    return table.at(line).isDeprecated;
}

void EquipmentTableOnTag::setIsDeprecated(int line, bool val)
{
    if (isValidLine(line))
        table[line].isDeprecated = val;
}

Real& EquipmentTableOnTag::getDeprecated(int line, Real& retval) const
{
    // The REMOVE table has no wear column, so it always reads a null Real, even if setDeprecated
    // stored a value.
    retval = !isRemove() && isValidLine(line) ? table.at(line).deprecated : Real();
    return retval;
}

void EquipmentTableOnTag::setDeprecated(int line, const Real& val)
{
    if (isValidLine(line))
        table[line].deprecated = val;
}
