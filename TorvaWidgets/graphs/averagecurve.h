#pragma once

#include "kelmoraw_export.h"
#include "graphs/samplecurve.h"

#include <QtGlobal>

// Analog points with the figures of the average method: the mean of the
// whole sample, the corridor around it and the mean inside the corridor.
class KELMORAW_EXPORT AverageCurve : public SampleCurve
{
public:
    virtual qreal getDirtyAvg() = 0;
    virtual qreal getAvg() = 0;
    virtual qreal getUpperLimit() = 0;
    virtual qreal getLowerLimit() = 0;
    virtual qreal getMod() = 0;
    virtual qreal getMed() = 0;

protected:
    ~AverageCurve() = default;
};
