/*
 * Makes a ratio-and-cost correction table whose rows are keyed by each analog line's equipment
 * value.
 */
#include "equipmentcorrectiontable.h"

#include "analogtable.h"

EquipmentCorrectionTable::EquipmentCorrectionTable(EvaluationAnalogix& oru)
    : CorrectionTable(oru, QStringLiteral("КОМПЛЕКТАЦИЯ"), RATIO_AND_COST)
{
}

QString& EquipmentCorrectionTable::getKey(int j, QString& out) const
{
    return getAnalogTable().getEquipment(j, out);
}
