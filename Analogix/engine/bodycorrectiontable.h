/*
 * Declares the body table, which only supplies the per-line key.
 */
#pragma once

#include "correctiontable.h"

class BodyCorrectionTable : public CorrectionTable
{
public:
    explicit BodyCorrectionTable(EvaluationAnalogix& oru);

    QString& getKey(int j, QString& out) const override;
};
