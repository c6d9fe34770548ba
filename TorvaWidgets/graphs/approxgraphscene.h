#pragma once

#include "graphs/basegraphscene.h"
#include "kelmoraw_export.h"

class ApproximationCurve;
class SampleCurve;

// The analogs' prices against their service life with one fitted trend
// curve, its equation and its R squared. A mouse press anywhere toggles the
// scene's focus and tells it by signal.
class KELMORAW_EXPORT ApproxGraphScene : public BaseGraphScene
{
    Q_OBJECT

public:
    explicit ApproxGraphScene(QObject* parent = nullptr);

    void drawGraphs(SampleCurve& sample, ApproximationCurve& approx);
    int approxCurveCount() const { return 100; }

signals:
    void gotFocus(ApproxGraphScene* scene);
    void leaveFocus(ApproxGraphScene* scene);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

    void drawTitle(ApproximationCurve& approx);
    void drawAxis(ApproximationCurve& approx);

private:
    bool focused = false;
};
