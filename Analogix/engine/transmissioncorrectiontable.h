/*
 * Declares the transmission-keyed correction table, overriding only how an analog's row key is
 * read.
 */
#pragma once

#include "correctiontable.h"

class TransmissionCorrectionTable : public CorrectionTable
{
public:
    explicit TransmissionCorrectionTable(EvaluationAnalogix& oru);

    QString& getKey(int j, QString& out) const override;
};
