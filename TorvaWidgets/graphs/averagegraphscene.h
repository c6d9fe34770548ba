#pragma once

#include "graphs/basegraphscene.h"
#include "kelmoraw_export.h"

class AverageCurve;

// The analogs' prices against their mileage with the mean of the whole
// sample, the corridor of the average method and the mean inside it.
class KELMORAW_EXPORT AverageGraphScene : public BaseGraphScene
{
    Q_OBJECT

public:
    explicit AverageGraphScene(QObject* parent = nullptr);

    qreal spaceBottom() const override { return 150; }

    void drawGraphs(AverageCurve& sample);

protected:
    void drawTitle(AverageCurve& sample);
    void drawAxis(AverageCurve& sample);
};
