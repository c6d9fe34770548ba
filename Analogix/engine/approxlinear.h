#pragma once

#include "approximation.h"

// y = A·x + B. The other curves fit the same line in their own coordinates.
class ApproxLinear : public Approximation
{
public:
    ApproxLinear();

    approximation_t getType() const override;
    QString& getName(QString& out) const override;
    QString& getEquation(QString& out, equationform_t form) const override;
    Money& getCost(const Real& age, Money& out) const override;
    void calc() override;

    const Real& getA() const;
    const Real& getB() const;

protected:
    // The linear equation text with A, the sign of B and B filled in.
    QString& linearEquation(const QString& pattern, QString& out) const;
    // A becomes e to the intercept and B the slope, once the line is fitted.
    void exponentiate();

    Real A;
    Real B;
};
