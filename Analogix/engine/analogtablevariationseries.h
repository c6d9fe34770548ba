/*
 * Declares the price histogram of an AnalogTable. Its queries are not const because each one may
 * count the bins again first.
 */
#pragma once

#include "variationseries.h"

#include <QVector>
#include <QtGlobal>

class AnalogTable;

// The corrected prices of the analogs that take part, grouped; recounted
// only after the table changed.
class AnalogTableVariationSeries : public VariationSeries
{
public:
    // val is the number of prices in the bin, and cumval is that number plus the counts of all
    // lower bins.
    struct line_t {
        int val = 0;
        int cumval = 0;
    };

    explicit AnalogTableVariationSeries(AnalogTable& at);

    int count() override;
    int total() override;
    int value(int bin) override;
    int cumulative(int bin) override;
    double min(int bin) override;
    double max(int bin) override;
    double min() override;
    double max() override;
    double delta() override;

private:
    Q_DISABLE_COPY(AnalogTableVariationSeries)

    void calc();
    bool isBin(int bin) const;

    AnalogTable& at;
    // The time of the last count in milliseconds since the epoch. Its starting value of 0 lets the
    // first query count.
    qint64 calc_ts;
    QVector<line_t> table;
    int __total;
    double __minval;
    double __maxval;
    double __delta;
};
