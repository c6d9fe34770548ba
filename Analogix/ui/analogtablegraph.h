#pragma once

#include "graphs/samplecurve.h"

class AnalogTable;

// The analogs as graph points: corrected price over age, mileage or line
// number. Reads the table on every call and keeps nothing.
class AnalogTableGraph : public SampleCurve
{
public:
    enum axisX_t { AGE = 0, MILEAGE = 1, LINE = 2 };

    AnalogTableGraph(axisX_t axis, const AnalogTable& table);

    int getCount() override;
    bool get(int i, qreal& x, qreal& y, QString& desc, bool onlyUsed) override;
    qreal maxX() override;
    qreal minX() override;
    bool validX() override;
    qreal maxY() override;
    qreal minY() override;
    bool validY() override;

private:
    const AnalogTable& at;
    axisX_t axis;
};
