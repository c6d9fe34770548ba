/*
 * Keeps the equipment section as tags of the evaluation. The repair cost, the program and its
 * serial are read and written straight through EvaluationTagStorage. The three tables are created
 * on first request, each loading its lines from the same storage, and are deleted together with
 * this record. save writes the section's own tags, then the added, removed and replaced tables in
 * that order.
 */
#include "equipmentontag.h"

#include "records/equipmenttableontag.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/tagfield.h"
#include "base/money.h"
#include "base/tagutils.h"

#include <QIODevice>

EquipmentOnTag::EquipmentOnTag(EvaluationTagStorage& storage)
    : storage(storage)
{
}

// Tables that were never requested are still null, and deleting null does nothing.
EquipmentOnTag::~EquipmentOnTag()
{
    delete add;
    delete del;
    delete repl;
}

bool EquipmentOnTag::save(QIODevice& out)
{
    // The repair's lines in the order the evaluation file holds them; the
    // part tables follow. An absent repair cost is saved as zero.
    static const TagField::Of<EquipmentOnTag> fields[] = {
        { &EquipmentOnTag::keyCost, TagKind::Money,
            [](const EquipmentOnTag& r, QString& v) -> QString& {
                Money cost;
                return TagUtils::processMoney(r.getRepairCost(cost), v);
            } },
        { &EquipmentOnTag::keySoft, TagKind::Text },
        { &EquipmentOnTag::keySerial, TagKind::Text },
    };
    TagField::save(storage, *this, fields, out);
    // Going through the getters creates any table not yet requested, so all three tables are
    // saved.
    getAppended().save(out);
    getRemoved().save(out);
    getReplaced().save(out);
    return true;
}

// An unset or unreadable repair cost counts as zero, never null.
Money& EquipmentOnTag::getRepairCost(Money& retval) const
{
    storage.getTag(keyCost, retval);
    if (retval.isNull())
        retval.let(0);
    return retval;
}

void EquipmentOnTag::setRepairCost(const Money& val)
{
    storage.setTag(keyCost, val);
}

QString& EquipmentOnTag::getRepairSoft(QString& retval) const
{
    storage.getTag(keySoft, retval);
    return retval;
}

void EquipmentOnTag::setRepairSoft(const QString& val)
{
    storage.setTag(keySoft, val);
}

QString& EquipmentOnTag::getRepairSoftSerial(QString& retval) const
{
    storage.getTag(keySerial, retval);
    return retval;
}

void EquipmentOnTag::setRepairSoftSerial(const QString& val)
{
    storage.setTag(keySerial, val);
}

EquipmentTable& EquipmentOnTag::getAppended()
{
    if (!add)
        add = new EquipmentTableOnTag(storage, APPEND);
    return *add;
}

EquipmentTable& EquipmentOnTag::getRemoved()
{
    if (!del)
        del = new EquipmentTableOnTag(storage, REMOVE);
    return *del;
}

EquipmentTable& EquipmentOnTag::getReplaced()
{
    if (!repl)
        repl = new EquipmentTableOnTag(storage, REPLACE);
    return *repl;
}
