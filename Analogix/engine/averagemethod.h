#pragma once

#include "base/constants.h"
#include "base/money.h"

#include <QPixmap>
#include <QString>

class AnalogTable;
class EvaluationAnalogix;

// The value as a filtered mean: a first mean of the corrected prices that
// take part fixes a band of a fifth either side, and the mean inside the
// band, less the bargain when that is on, is the value.
class AverageMethod
{
public:
    explicit AverageMethod(EvaluationAnalogix& oru);

    virtual bool getTag(const QString& tag, QString& value, tagflag_t flags);

    void calc();
    double getDirtyAvg();
    double getUpperLimit();
    double getLowerLimit();
    double getAvg();
    Money& getFullCost(Money& out);
    QPixmap& getAvgGraph();
    int countGraph() const;
    bool getGraph(int index, QPixmap& picture) const;
    AnalogTable& getAnalogTable() const;

private:
    Q_DISABLE_COPY(AverageMethod)

    void calc1phase();
    Money calc2phase(bool withBargain);

    double davg;
    double ulim;
    double llim;
    double avg;
    EvaluationAnalogix& __oru;
    QPixmap graph;
};
