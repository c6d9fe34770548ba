/*
 * Declares the tag-backed equipment section, which owns its three tables through raw pointers
 * created on first use. Copying is disabled so that two objects never delete the same tables.
 */
#pragma once

#include "records/equipment.h"

class EquipmentTableOnTag;
class EvaluationTagStorage;

// Equipment section kept as tags of the evaluation; its tables are created,
// and read from the tags, on first use.
class KELMORAC_EXPORT EquipmentOnTag : public Equipment
{
public:
    explicit EquipmentOnTag(EvaluationTagStorage& storage);
    ~EquipmentOnTag() override;
    EquipmentOnTag(const EquipmentOnTag&) = delete;
    EquipmentOnTag& operator=(const EquipmentOnTag&) = delete;

    bool save(QIODevice& out) override;
    Money& getRepairCost(Money& retval) const override;
    void setRepairCost(const Money& val) override;
    QString& getRepairSoft(QString& retval) const override;
    void setRepairSoft(const QString& val) override;
    QString& getRepairSoftSerial(QString& retval) const override;
    void setRepairSoftSerial(const QString& val) override;
    EquipmentTable& getAppended() override;
    EquipmentTable& getRemoved() override;
    EquipmentTable& getReplaced() override;

private:
    // Not owned; the tables use the same storage.
    EvaluationTagStorage& storage;
    // Owned, and null until getAppended first runs; del and repl follow the same rule for the
    // removed and replaced tables.
    EquipmentTableOnTag* add = nullptr;
    EquipmentTableOnTag* del = nullptr;
    EquipmentTableOnTag* repl = nullptr;
};
