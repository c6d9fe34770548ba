/*
 * Correction table keyed by each analog's transmission, carrying both ratio and cost corrections.
 */
#include "transmissioncorrectiontable.h"

#include "analogtable.h"

TransmissionCorrectionTable::TransmissionCorrectionTable(EvaluationAnalogix& oru)
    : CorrectionTable(oru, QStringLiteral("КПП"), RATIO_AND_COST)
{
}

QString& TransmissionCorrectionTable::getKey(int j, QString& out) const
{
    return getAnalogTable().getTransmission(j, out);
}
