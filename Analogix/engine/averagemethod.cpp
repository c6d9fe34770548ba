/*
 * Computes the comparative value as a filtered mean over the analog table that the owning approach
 * holds. calc1phase averages every used line that has a price and sets a band of a fifth on either
 * side of that mean. calc2phase then averages only the prices inside the band and, when asked,
 * applies the market correction. Each public getter reruns calc1phase first, so its result follows
 * the table as it is now. calc does nothing, and getTag answers no tag.
 */
#include "averagemethod.h"

#include "analogtable.h"
#include "evaluationanalogix.h"
#include "marketcorrection.h"

#include "base/informer.h"

AverageMethod::AverageMethod(EvaluationAnalogix& oru)
    : davg(0)
    , ulim(0)
    , llim(0)
    , avg(0)
    , __oru(oru)
    , graph(1, 1)
{
}

bool AverageMethod::getTag(const QString&, QString&, tagflag_t)
{
    return false;
}

void AverageMethod::calc()
{
}

void AverageMethod::calc1phase()
{
    const AnalogTable& table = getAnalogTable();
    Money sum;
    sum.let(0LL);
    long count = 0;
    Money price;
    for (int i = 0; i < table.lineCount(); ++i) {
        if (!table.getIsUsed(i) || table.getPrice(i, price).isNull())
            continue;
        sum += price;
        ++count;
    }
    // No used line has a price, so all three are zero; calc2phase then finds nothing either and
    // returns a default Money.
    if (count == 0) {
        davg = ulim = llim = 0;
        return;
    }
    davg = (sum / count).getRubles();
    // Example: davg 500000 gives llim 400000 and ulim 600000.
    llim = davg - davg / 5;
    ulim = davg + davg / 5;
}

Money AverageMethod::calc2phase(bool withBargain)
{
    const AnalogTable& table = getAnalogTable();
    Money sum;
    sum.let(0LL);
    long count = 0;
    Money price;
    for (int i = 0; i < table.lineCount(); ++i) {
        if (!table.getIsUsed(i) || table.getPrice(i, price).isNull())
            continue;
        const double p = price.getRubles();
        if (llim <= p && p <= ulim) {
            sum += price;
            ++count;
        }
    }
    if (count == 0)
        return Money();
    Money mean = sum;
    mean /= count;
    const MarketCorrection& bargain = __oru.getMarketCorrection();
    if (!withBargain || !bargain.getEnabled())
        return mean;
    if (bargain.getCorrectionMode() == MarketCorrection::MARKET_CORRECTION_AMOUNT)
        return mean + bargain.getAmount();
    const Real& percent = bargain.getPercent();
    // A null percent, or one outside 0..100, gives a default Money instead of a value; a percent
    // of 10 turns a mean of 500000 into 450000.
    if (percent.isNull() || !(percent.getVal() >= 0 && percent.getVal() <= 100))
        return Money();
    return mean * ((100 - percent.getVal()) / 100);
}

double AverageMethod::getDirtyAvg()
{
    calc1phase();
    return davg;
}

double AverageMethod::getUpperLimit()
{
    calc1phase();
    return ulim;
}

double AverageMethod::getLowerLimit()
{
    calc1phase();
    return llim;
}

double AverageMethod::getAvg()
{
    calc1phase();
    const Money mean = calc2phase(false);
    // With no price inside the band, the unfiltered mean stands in.
    avg = mean.isNull() ? davg : mean.getRubles();
    return avg;
}

Money& AverageMethod::getFullCost(Money& out)
{
    Informer::getInstance()->clearMissing(Informer::COMP_APPROACH);
    calc1phase();
    out = calc2phase(true);
    return out;
}

QPixmap& AverageMethod::getAvgGraph()
{
    return graph;
}

int AverageMethod::countGraph() const
{
    return 1;
}

bool AverageMethod::getGraph(int index, QPixmap& picture) const
{
    if (index != 0)
        return false;
    picture = graph;
    return true;
}

AnalogTable& AverageMethod::getAnalogTable() const
{
    return __oru.getAnalogTable();
}
