#include "approximationgraph.h"

#include "approximation.h"

#include "base/money.h"

namespace {

qreal value(const Real& r)
{
    return r.isNull() ? 0 : r.getVal();
}

qreal rubles(const Money& m)
{
    return m.isNull() ? 0 : m.getRubles();
}

} // namespace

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
    return value(approx.getMaxAge(r));
}

qreal ApproximationGraph::getMinX()
{
    Real r;
    return value(approx.getMinAge(r));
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
