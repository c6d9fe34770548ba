#pragma once

#include "kelmoraw_export.h"

#include <QString>
#include <QtGlobal>

// A series of analog points that a graph scene draws. The comparative
// approach implements it over its analog table; a scene only reads it while
// drawing and keeps no reference to it.
class KELMORAW_EXPORT SampleCurve
{
public:
    virtual int getCount() = 0;
    // Fills the point's x, y and tooltip text; true when the point is to be
    // drawn. With onlyUsed only the points taking part in the calculation
    // answer true.
    virtual bool get(int point, qreal& x, qreal& y, QString& desc, bool onlyUsed) = 0;
    virtual qreal maxX() = 0;
    virtual qreal minX() = 0;
    virtual bool validX() = 0;
    virtual qreal maxY() = 0;
    virtual qreal minY() = 0;
    virtual bool validY() = 0;

protected:
    // Objects belong to their implementer and are never deleted through
    // this interface.
    ~SampleCurve() = default;
};
