/*
 * Declares the correction table keyed by each analog's actuality text.
 */
#pragma once

#include "correctiontable.h"

class ActualityCorrectionTable : public CorrectionTable
{
public:
    explicit ActualityCorrectionTable(EvaluationAnalogix& oru);

    QString& getKey(int j, QString& out) const override;
};
