#pragma once

// A series of values grouped into bins of equal width.
class VariationSeries
{
public:
    VariationSeries();
    virtual ~VariationSeries();

    // Number of bins.
    virtual int count() = 0;
    // Number of values counted.
    virtual int total() = 0;
    virtual int value(int bin) = 0;
    // Values in bins 0 to bin.
    virtual int cumulative(int bin) = 0;
    virtual double min(int bin) = 0;
    virtual double max(int bin) = 0;
    virtual double min() = 0;
    virtual double max() = 0;
    virtual double delta() = 0;

    // Neither is computed.
    bool mode(double& out);
    bool median(double& out);
};
