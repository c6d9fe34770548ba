#pragma once

#include "approximation.h"
#include "sample.h"

#include "base/constants.h"

#include <QMap>
#include <QString>

class EvaluationAnalogix;
class QPixmap;

typedef QMap<Approximation::approximation_t, Approximation*> ApproximationList_t;

// The value by regression over age: four trend curves fitted through the
// analogs that take part, the one with the largest R² read at the evaluated
// vehicle's age.
class RegressionMethod
{
public:
    explicit RegressionMethod(EvaluationAnalogix& oru);
    ~RegressionMethod();

    virtual bool getTag(const QString& tag, QString& value, tagflag_t flags);

    void calc();
    bool isApproximation(Approximation::approximation_t type) const;
    Approximation& getApproximation(Approximation::approximation_t type) const;
    bool isBestApproximation();
    Approximation& getBestApproximation() const;
    Money& getFullCost(Money& out);
    int countGraph() const;
    bool getGraph(int index, QPixmap& picture) const;
    const Sample& getSample() const;

private:
    Q_DISABLE_COPY(RegressionMethod)

    Sample sample;
    EvaluationAnalogix& __oru;
    ApproximationList_t approx;
    QString keyApprox;
    QString keyEquation;
    QString keyR2;
};
