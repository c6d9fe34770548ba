/*
 * Declares the model-keyed correction table; only the row key is overridden.
 */
#pragma once

#include "correctiontable.h"

class ModelCorrectionTable : public CorrectionTable
{
public:
    explicit ModelCorrectionTable(EvaluationAnalogix& oru);

    QString& getKey(int j, QString& out) const override;
};
