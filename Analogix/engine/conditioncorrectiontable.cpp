/*
 * Makes a cost-only correction table keyed by each analog line's condition, and takes its cost
 * tooltip from a translation.
 */
#include "conditioncorrectiontable.h"

#include "analogtable.h"

#include <QObject>

ConditionCorrectionTable::ConditionCorrectionTable(EvaluationAnalogix& oru)
    : CorrectionTable(oru, QStringLiteral("УСЛОВИЯ"), COST_ONLY)
{
    costToolTip = QObject::tr("ConditionCostToolTip");
}

QString& ConditionCorrectionTable::getKey(int j, QString& out) const
{
    return getAnalogTable().getCondition(j, out);
}
