#pragma once

#include "approxlinear.h"

// y = A·e^(B·x), fitted as ln y over x.
class ApproxExp : public ApproxLinear
{
public:
    approximation_t getType() const override;
    QString& getName(QString& out) const override;
    QString& getEquation(QString& out, equationform_t form) const override;
    Money& getCost(const Real& age, Money& out) const override;
    void calc() override;
    Real getY(const Real& price) const override;
};
