/*
 * Declares the state-keyed correction table; only the row key is overridden.
 */
#pragma once

#include "correctiontable.h"

class StateCorrectionTable : public CorrectionTable
{
public:
    explicit StateCorrectionTable(EvaluationAnalogix& oru);

    QString& getKey(int j, QString& out) const override;
};
