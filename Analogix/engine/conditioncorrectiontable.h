/*
 * Declares the condition table, which only supplies the per-line key.
 */
#pragma once

#include "correctiontable.h"

class ConditionCorrectionTable : public CorrectionTable
{
public:
    explicit ConditionCorrectionTable(EvaluationAnalogix& oru);

    QString& getKey(int j, QString& out) const override;
};
