/*
 * Makes a ratio-and-cost correction table whose rows are keyed by each analog line's body value.
 */
#include "bodycorrectiontable.h"

#include "analogtable.h"

BodyCorrectionTable::BodyCorrectionTable(EvaluationAnalogix& oru)
    : CorrectionTable(oru, QStringLiteral("ТИП_КУЗОВА"), RATIO_AND_COST)
{
}

QString& BodyCorrectionTable::getKey(int j, QString& out) const
{
    return getAnalogTable().getBody(j, out);
}
