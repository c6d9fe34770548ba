/*
 * A cost-only correction table whose key for analog line j is that line's actuality text in the
 * analog table.
 */
#include "actualitycorrectiontable.h"

#include "analogtable.h"

#include <QObject>

ActualityCorrectionTable::ActualityCorrectionTable(EvaluationAnalogix& oru)
    : CorrectionTable(oru, QStringLiteral("АКТУАЛЬНОСТЬ"), COST_ONLY)
{
    costToolTip = QObject::tr("ActualityCostToolTip");
}

QString& ActualityCorrectionTable::getKey(int j, QString& out) const
{
    return getAnalogTable().getActuality(j, out);
}
