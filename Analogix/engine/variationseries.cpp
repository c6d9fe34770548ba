/*
 * Gives the series a default lifetime; mode and median always report failure.
 */
#include "variationseries.h"

VariationSeries::VariationSeries() = default;

VariationSeries::~VariationSeries() = default;

bool VariationSeries::mode(double&)
{
    return false;
}

bool VariationSeries::median(double&)
{
    return false;
}
