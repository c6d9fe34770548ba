/*
 * Correction table whose rows are keyed by each analog's location, with a cost correction only and
 * its own cost tooltip.
 */
#include "locationcorrectiontable.h"

#include "analogtable.h"

#include <QObject>

LocationCorrectionTable::LocationCorrectionTable(EvaluationAnalogix& oru)
    : CorrectionTable(oru, QStringLiteral("МЕСТО"), COST_ONLY)
{
    costToolTip = QObject::tr("LocationCostToolTip");
}

QString& LocationCorrectionTable::getKey(int j, QString& out) const
{
    return getAnalogTable().getLocation(j, out);
}
