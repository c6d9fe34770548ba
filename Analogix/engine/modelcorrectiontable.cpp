/*
 * Correction table keyed by each analog's model, carrying both a ratio and a cost correction.
 */
#include "modelcorrectiontable.h"

#include "analogtable.h"

ModelCorrectionTable::ModelCorrectionTable(EvaluationAnalogix& oru)
    : CorrectionTable(oru, QStringLiteral("МОДЕЛЬ"), RATIO_AND_COST)
{
}

QString& ModelCorrectionTable::getKey(int j, QString& out) const
{
    return getAnalogTable().getModel(j, out);
}
