/*
 * Adapts one Approximation to the graph's curve interface. The x range is the analogs' age range
 * and the y values are costs in rubles, read from the approximation on every call. A null value
 * becomes 0 through AnalogValues, and getY() wraps x in a Real before it evaluates the fitted
 * cost.
 */
#include "approximationgraph.h"
#include "analogvalues.h"

#include "approximation.h"

#include "base/money.h"

using AnalogValues::number;
using AnalogValues::rubles;

ApproximationGraph::ApproximationGraph(const Approximation& approx)
    : approx(approx)
{
}

QString ApproximationGraph::getTitle(QString& out)
{
    return approx.getName(out);
}

QString ApproximationGraph::getEquation(QString& out)
{
    return approx.getEquation(out, Approximation::HTML);
}

Real& ApproximationGraph::getR2(Real& out)
{
    return approx.getR2(out);
}

qreal ApproximationGraph::getMaxX()
{
    Real r;
    return number(approx.getMaxAge(r));
}

qreal ApproximationGraph::getMinX()
{
    Real r;
    return number(approx.getMinAge(r));
}

qreal ApproximationGraph::getMaxY()
{
    Money m;
    return rubles(approx.getMaxCost(m));
}

qreal ApproximationGraph::getMinY()
{
    Money m;
    return rubles(approx.getMinCost(m));
}

qreal ApproximationGraph::getY(qreal x)
{
    Money m;
    return rubles(approx.getCost(Real(x), m));
}
