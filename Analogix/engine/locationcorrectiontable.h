/*
 * Declares the location-keyed correction table, overriding only how an analog's row key is read.
 */
#pragma once

#include "correctiontable.h"

class LocationCorrectionTable : public CorrectionTable
{
public:
    explicit LocationCorrectionTable(EvaluationAnalogix& oru);

    QString& getKey(int j, QString& out) const override;
};
