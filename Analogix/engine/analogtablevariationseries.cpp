/*
 * Builds a histogram of the corrected prices of the lines that take part, behind the
 * VariationSeries interface. Every public query first calls calc, which does nothing unless the
 * table reports a change after calc_ts. So the bins are counted lazily, at most once for each
 * change of the table. The number of bins, their width and the cumulative counts all come from one
 * pass in calc.
 */
#include "analogtablevariationseries.h"

#include "analogtable.h"

#include "base/money.h"

#include <QDateTime>

#include <cmath>

AnalogTableVariationSeries::AnalogTableVariationSeries(AnalogTable& at)
    : at(at)
    , calc_ts(0)
    , __total(0)
    , __minval(0)
    , __maxval(0)
    , __delta(0)
{
}

// Only lines that take part and have a corrected price count: without any
// there are no bins, and equal prices share one bin of width 0.
void AnalogTableVariationSeries::calc()
{
    if (!at.isChanged(calc_ts))
        return;
    // The stamp is taken before the lines are read, so a change made while they are counted still
    // counts as newer on the next query.
    calc_ts = QDateTime::currentMSecsSinceEpoch();
    QVector<double> prices;
    Money price;
    for (int i = 0; i < at.lineCount(); ++i) {
        if (at.getIsUsed(i) && !at.getPrice(i, price).isNull())
            prices.append(price.getRubles());
    }
    table.clear();
    __total = prices.size();
    __minval = __maxval = __delta = 0;
    if (__total == 0)
        return;
    Money bound;
    // The bounds come from the table's own range rather than from the collected prices. The clamps
    // below keep any price that falls outside them in the end bins.
    __minval = at.getMinPrice(bound, false).getRubles();
    __maxval = at.getMaxPrice(bound, false).getRubles();
    // 1.44·ln n is close to log2 n. For example, with 10 prices this gives ceil(3.32 + 1) = 5
    // bins.
    int k = static_cast<int>(std::ceil(1.44 * std::log(static_cast<double>(__total)) + 1));
    if (__maxval <= __minval)
        k = 1;
    // The width is rounded up to whole rubles, and the upper bound is then stretched to k widths.
    // For example, 100000 to 150000 in 5 bins gives a width of 10000.
    __delta = std::ceil((__maxval - __minval) / k);
    __maxval = __minval + k * __delta;
    table.resize(k);
    for (double p : qAsConst(prices)) {
        int bin = __delta > 0 ? static_cast<int>((p - __minval) / __delta) : 0;
        // A price equal to the upper bound lands at index k. In the example, 150000 gives (150000
        // − 100000) / 10000 = 5, which is clamped to the last bin, 4.
        if (bin >= k)
            bin = k - 1;
        if (bin < 0)
            bin = 0;
        ++table[bin].val;
    }
    int sum = 0;
    // Each running total includes its own bin and all lower bins, so the last bin's cumval equals
    // total.
    for (line_t& line : table) {
        sum += line.val;
        line.cumval = sum;
    }
}

bool AnalogTableVariationSeries::isBin(int bin) const
{
    return bin >= 0 && bin < table.size();
}

int AnalogTableVariationSeries::count()
{
    calc();
    return table.size();
}

int AnalogTableVariationSeries::total()
{
    calc();
    return __total;
}

int AnalogTableVariationSeries::value(int bin)
{
    calc();
    return isBin(bin) ? table.at(bin).val : 0;
}

int AnalogTableVariationSeries::cumulative(int bin)
{
    calc();
    return isBin(bin) ? table.at(bin).cumval : 0;
}

double AnalogTableVariationSeries::min(int bin)
{
    calc();
    // The bounds follow the grid min + delta·bin and are not limited to existing bins. In the
    // example, bin 2 spans 120000 to 130000.
    return __minval + __delta * bin;
}

double AnalogTableVariationSeries::max(int bin)
{
    calc();
    return __minval + __delta * (bin + 1);
}

double AnalogTableVariationSeries::min()
{
    calc();
    return __minval;
}

double AnalogTableVariationSeries::max()
{
    calc();
    return __maxval;
}

double AnalogTableVariationSeries::delta()
{
    calc();
    return __delta;
}
