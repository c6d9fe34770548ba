/*
 * Base of the three equipment tables. The constructor builds the column tag names from a role
 * prefix, and adds the replaced-part columns only for REPLACE. getTag takes a report tag made of a
 * column name and a line index and turns it into text by calling the subclass's per-line getters.
 */
#include "equipmenttable.h"

#include "base/money.h"
#include "base/real.h"
#include "base/tagutils.h"

EquipmentTable::EquipmentTable(equipmentrole_t role)
    : tableRole(role)
{
    QString prefix;
    // Every column name is the role's prefix plus the column word; the three prefixes differ, so
    // the three tables never share a tag name.
    tagPrefix(role, prefix);
    keyName = prefix + QStringLiteral("ДЕТАЛЬ");
    keyCost = prefix + QStringLiteral("ЦЕНА");
    keySource = prefix + QStringLiteral("ИСТОЧНИК");
    keyCostOfWork = prefix + QStringLiteral("РАБОТА");
    keyIsDeprecated = prefix + QStringLiteral("АМОРТИЗАЦИЯ");
    keyDeprecated = prefix + QStringLiteral("ИЗНОС");
    // For other roles the three replaced-column keys stay null, and getTag checks for that before
    // comparing.
    if (role == REPLACE) {
        keyRName = prefix + QStringLiteral("СНЯТО_ДЕТАЛЬ");
        keyRCost = prefix + QStringLiteral("СНЯТО_ЦЕНА");
        keyRSource = prefix + QStringLiteral("СНЯТО_ИСТОЧНИК");
    }
}

QString& EquipmentTable::tagPrefix(equipmentrole_t role, QString& retval) const
{
    // A role outside the three cases leaves retval as it came.
    switch (role) {
    case APPEND:
        retval = QStringLiteral("ДОУКОМПЛЕКТАЦИЯ_");
        break;
    case REMOVE:
        retval = QStringLiteral("РАЗУКОМПЛЕКТАЦИЯ_");
        break;
    case REPLACE:
        retval = QStringLiteral("ПЕРЕОБОРУДОВАНИЕ_");
        break;
    }
    return retval;
}

// Values missing from a line, and every column of a line beyond the table,
// answer with a null text: a repeated template row stops at the first copy
// whose tags all lack a value, which an empty non-null text would defeat.
namespace {

QString& moneyText(tagflag_t flags, Money& val, QString& retval)
{
    if (val.isNull())
        retval = QString();
    else
        TagUtils::condProcessFlagMONEY(flags, val, retval);
    return retval;
}

} // namespace

bool EquipmentTable::getTag(const QString& tag, QString& retval, tagflag_t flags) const
{
    int line = 0;
    QString base;
    // extractIndex splits the tag into a base column name and a line number; a tag without that
    // form does not belong to this table.
    if (!TagUtils::extractIndex(tag, line, base))
        return false;

    Money money;
    if (base == keyName) {
        getName(line, retval);
    } else if (base == keySource) {
        getSource(line, retval);
    } else if (base == keyCost) {
        moneyText(flags, getCost(line, money), retval);
    } else if (base == keyCostOfWork) {
        moneyText(flags, getCostOfWork(line, money), retval);
    } else if (base == keyDeprecated) {
        Real wear;
        getDeprecated(line, wear);
        // Same rule as for money: an unset wear gives a null text, not 0.
        if (wear.isNull())
            retval = QString();
        else
            TagUtils::processReal(wear, retval);
    } else if (base == keyIsDeprecated) {
        bool valid = false;
        // valid is false for a line beyond the table, and that line also answers with a null text.
        const bool flag = isDeprecated(line, &valid);
        if (valid)
            TagUtils::processBool(flag, retval);
        else
            retval = QString();
    } else if (!keyRName.isNull() && base == keyRName) {
        getReplacedName(line, retval);
    } else if (!keyRSource.isNull() && base == keyRSource) {
        getReplacedSource(line, retval);
    } else if (!keyRCost.isNull() && base == keyRCost) {
        moneyText(flags, getReplacedCost(line, money), retval);
    } else {
        return false;
    }
    return true;
}
