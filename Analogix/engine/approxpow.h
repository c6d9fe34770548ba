#pragma once

#include "approxlinear.h"

// y = A·x^B, fitted as ln y over ln x.
class ApproxPow : public ApproxLinear
{
public:
    approximation_t getType() const override;
    QString& getName(QString& out) const override;
    QString& getEquation(QString& out, equationform_t form) const override;
    Money& getCost(const Real& age, Money& out) const override;
    void calc() override;
    Real getX(const Real& age) const override;
    Real getY(const Real& price) const override;
};
