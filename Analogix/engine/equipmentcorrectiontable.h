/*
 * Declares the equipment table, which only supplies the per-line key.
 */
#pragma once

#include "correctiontable.h"

class EquipmentCorrectionTable : public CorrectionTable
{
public:
    explicit EquipmentCorrectionTable(EvaluationAnalogix& oru);

    QString& getKey(int j, QString& out) const override;
};
