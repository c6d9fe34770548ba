/*
 * Turns an analog table into the point source of a graph: each line becomes a point whose x is the
 * vehicle's age, its mileage or the line index, chosen by the axis given at construction, and
 * whose y is its price in rubles. The bounds and validity checks read the table's extremes for the
 * same axis.
 */
#include "analogtablegraph.h"
#include "analogvalues.h"

#include "analogtable.h"

#include "base/money.h"
#include "base/numbertext.h"
#include "base/real.h"

using AnalogValues::number;
using AnalogValues::rubles;

AnalogTableGraph::AnalogTableGraph(axisX_t axis, const AnalogTable& table)
    : at(table)
    , axis(axis)
{
}

int AnalogTableGraph::getCount()
{
    return at.lineCount();
}

// With onlyUsed false, an unused line still gets x, y and desc filled but returns false. A line
// with no x value or no price returns false before desc is set.
bool AnalogTableGraph::get(int i, qreal& x, qreal& y, QString& desc, bool onlyUsed)
{
    const bool used = at.getIsUsed(i);
    if (onlyUsed && !used)
        return false;
    Real vx;
    switch (axis) {
    case AGE:
        at.getAge(i, vx);
        break;
    case MILEAGE:
        at.getMileage(i, vx);
        break;
    case LINE:
        vx = i;
        break;
    }
    if (vx.isNull())
        return false;
    x = vx.getVal();
    Money price;
    if (at.getPrice(i, price).isNull())
        return false;
    y = price.getRubles();
    QString brand;
    QString model;
    QString priceText;
    desc = QStringLiteral("%1: %2 %3, %4 руб.")
               .arg(i + 1)
               .arg(at.getBrand(i, brand), at.getModel(i, model),
                    NumberText::money(price));
    return used;
}

qreal AnalogTableGraph::maxX()
{
    Real r;
    switch (axis) {
    case AGE:
        return number(at.getMaxAge(r, false));
    case MILEAGE:
        return number(at.getMaxMileage(r, false));
    case LINE:
        // On the line axis x runs from 0 to lineCount: three lines give points 0, 1 and 2 on a 0
        // to 3 range.
        return at.lineCount();
    }
    return 0;
}

qreal AnalogTableGraph::minX()
{
    Real r;
    switch (axis) {
    case AGE:
        return number(at.getMinAge(r, false));
    case MILEAGE:
        return number(at.getMinMileage(r, false));
    case LINE:
        return 0;
    }
    return 0;
}

bool AnalogTableGraph::validX()
{
    Real r;
    switch (axis) {
    case AGE:
        return !at.getMinAge(r, false).isNull();
    case MILEAGE:
        return !at.getMinMileage(r, false).isNull();
    case LINE:
        return at.lineCount() > 0;
    }
    return false;
}

qreal AnalogTableGraph::maxY()
{
    Money m;
    return rubles(at.getMaxPrice(m, false));
}

qreal AnalogTableGraph::minY()
{
    Money m;
    return rubles(at.getMinPrice(m, false));
}

bool AnalogTableGraph::validY()
{
    Money m;
    return !at.getMinPrice(m, false).isNull();
}
