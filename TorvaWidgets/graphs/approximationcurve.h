#pragma once

#include "kelmoraw_export.h"

#include "base/real.h"

#include <QString>
#include <QtGlobal>

// A curve y(x) fitted through the analog prices, drawn by the approximation
// scene with its equation and coefficient of determination.
class KELMORAW_EXPORT ApproximationCurve
{
public:
    // The curve's name, an adjective that the graph title completes.
    virtual QString getTitle(QString& out) = 0;
    // The equation as rich text.
    virtual QString getEquation(QString& out) = 0;
    // Null when not available; the text keeps the precision set here.
    virtual Real& getR2(Real& out) = 0;
    virtual qreal getMaxX() = 0;
    virtual qreal getMinX() = 0;
    virtual qreal getMaxY() = 0;
    virtual qreal getMinY() = 0;
    virtual qreal getY(qreal x) = 0;

protected:
    ~ApproximationCurve() = default;
};
