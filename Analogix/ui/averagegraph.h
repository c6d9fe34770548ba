#pragma once

#include "analogtablegraph.h"
#include "graphs/averagecurve.h"

class AverageMethod;

// The analogs' corrected prices over mileage with the averages of the
// average method, for the average graph scene.
class AverageGraph : public AverageCurve
{
public:
    explicit AverageGraph(AverageMethod& method);

    int getCount() override;
    bool get(int i, qreal& x, qreal& y, QString& desc, bool onlyUsed) override;
    qreal maxX() override;
    qreal minX() override;
    bool validX() override;
    qreal maxY() override;
    qreal minY() override;
    bool validY() override;

    qreal getDirtyAvg() override;
    qreal getAvg() override;
    qreal getUpperLimit() override;
    qreal getLowerLimit() override;
    qreal getMod() override;
    qreal getMed() override;

private:
    AverageMethod& am;
    AnalogTableGraph atg;
};
