/*
 * Correction table keyed by each analog's state, with a cost correction only and its own cost
 * tooltip.
 */
#include "statecorrectiontable.h"

#include "analogtable.h"

#include <QObject>

StateCorrectionTable::StateCorrectionTable(EvaluationAnalogix& oru)
    : CorrectionTable(oru, QStringLiteral("СОСТОЯНИЕ"), COST_ONLY)
{
    costToolTip = QObject::tr("StateCostToolTip");
}

QString& StateCorrectionTable::getKey(int j, QString& out) const
{
    return getAnalogTable().getState(j, out);
}
