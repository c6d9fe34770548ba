#pragma once

#include "graphs/approximationcurve.h"

class Approximation;

// One fitted trend curve of the regression method, price over age, for the
// graph scene.
class ApproximationGraph : public ApproximationCurve
{
public:
    explicit ApproximationGraph(const Approximation& approx);

    QString getTitle(QString& out) override;
    QString getEquation(QString& out) override;
    Real& getR2(Real& out) override;
    qreal getMaxX() override;
    qreal getMinX() override;
    qreal getMaxY() override;
    qreal getMinY() override;
    qreal getY(qreal x) override;

private:
    const Approximation& approx;
};
