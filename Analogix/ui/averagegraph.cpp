/*
 * Feeds the average graph from two sources. Point queries go to an AnalogTableGraph on the mileage
 * axis, built over the method's own analog table, and the average and limit lines come from the
 * AverageMethod. Both are read on each call. The mode and median lines always report 0.
 */
#include "averagegraph.h"

#include "averagemethod.h"

AverageGraph::AverageGraph(AverageMethod& method)
    : am(method)
    , atg(AnalogTableGraph::MILEAGE, method.getAnalogTable())
{
}

int AverageGraph::getCount()
{
    return atg.getCount();
}

bool AverageGraph::get(int i, qreal& x, qreal& y, QString& desc, bool onlyUsed)
{
    return atg.get(i, x, y, desc, onlyUsed);
}

qreal AverageGraph::maxX()
{
    return atg.maxX();
}

qreal AverageGraph::minX()
{
    return atg.minX();
}

bool AverageGraph::validX()
{
    return atg.validX();
}

qreal AverageGraph::maxY()
{
    return atg.maxY();
}

qreal AverageGraph::minY()
{
    return atg.minY();
}

bool AverageGraph::validY()
{
    return atg.validY();
}

qreal AverageGraph::getDirtyAvg()
{
    return am.getDirtyAvg();
}

qreal AverageGraph::getAvg()
{
    return am.getAvg();
}

qreal AverageGraph::getUpperLimit()
{
    return am.getUpperLimit();
}

qreal AverageGraph::getLowerLimit()
{
    return am.getLowerLimit();
}

qreal AverageGraph::getMod()
{
    return 0;
}

qreal AverageGraph::getMed()
{
    return 0;
}
