#pragma once

#include "correctiontable.h"

// Rows are named by the analog's power as the locale writes it; a row and an
// analog match by the number, so rows written under another locale's
// decimal separator keep their money.
class PowerCorrectionTable : public CorrectionTable
{
public:
    explicit PowerCorrectionTable(EvaluationAnalogix& oru);

    QString& getKey(int j, QString& out) const override;

protected:
    QString& matchKey(const QString& value, QString& key) const override;
};
