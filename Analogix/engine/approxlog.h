/*
 * Logarithmic curve, which overrides its type, name, equation text and x coordinate.
 */
#pragma once

#include "approxlinear.h"

// y = A·ln(x) + B.
class ApproxLog : public ApproxLinear
{
public:
    approximation_t getType() const override;
    QString& getName(QString& out) const override;
    QString& getEquation(QString& out, equationform_t form) const override;
    Real getX(const Real& age) const override;
};
