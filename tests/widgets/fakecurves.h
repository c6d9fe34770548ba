/*
 * Supplies test curves that answer the sample, average and approximation curve interfaces from
 * plain fields, so a test sets exactly the data a graph will draw. FakePoints keeps a point list
 * and widens its bounds only from points marked as used, while every point still counts and can be
 * read back. FakeAverage adds fixed average and limit values, and answers zero for the mode and
 * median. FakeApprox answers a fixed title, equation and R² and evaluates a stored function. The
 * span method sets that function's range and its y bounds together.
 */
#pragma once

#include "graphs/approximationcurve.h"
#include "graphs/averagecurve.h"
#include "graphs/samplecurve.h"

#include "base/real.h"

#include <QString>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <functional>

// Curve objects with plain data, standing in for the comparative approach.
struct FakePoint
{
    qreal x;
    qreal y;
    QString desc;
    // Unused points are still listed and counted, but they never move the bounds.
    bool used;
};

template<class Interface>
class FakePoints : public Interface
{
public:
    QVector<FakePoint> points;
    // Bounds read -1 until the first used point arrives; that point replaces all four values
    // rather than being compared with -1.
    qreal minx = -1;
    qreal maxx = -1;
    qreal miny = -1;
    qreal maxy = -1;
    bool hasX = true;
    bool hasY = true;
    int usedCount = 0;

    // Adds a point; one that takes part widens the answered bounds.
    void add(qreal x, qreal y, const QString& desc = QString(), bool used = true)
    {
        points.append({ x, y, desc, used });
        if (!used)
            return;
        // Example: add(2,5) then add(-1,7) give x in [-1,2] and y in [5,7]. A later
        // add(9,0,"",false) leaves them as they are.
        const bool first = ++usedCount == 1;
        minx = first ? x : std::min(minx, x);
        maxx = first ? x : std::max(maxx, x);
        miny = first ? y : std::min(miny, y);
        maxy = first ? y : std::max(maxy, y);
    }

    int getCount() override { return points.size(); }
    // Out of range gives false with the outputs untouched. An unused point fills the outputs but
    // gives false when onlyUsed is set.
    bool get(int point, qreal& x, qreal& y, QString& desc, bool onlyUsed) override
    {
        if (point < 0 || point >= points.size())
            return false;
        const FakePoint& p = points.at(point);
        x = p.x;
        y = p.y;
        desc = p.desc;
        return p.used || !onlyUsed;
    }
    qreal maxX() override { return maxx; }
    qreal minX() override { return minx; }
    bool validX() override { return hasX; }
    qreal maxY() override { return maxy; }
    qreal minY() override { return miny; }
    bool validY() override { return hasY; }
};

using FakeSample = FakePoints<SampleCurve>;

class FakeAverage : public FakePoints<AverageCurve>
{
public:
    qreal dirtyAvg = 0;
    qreal avg = 0;
    qreal upper = 0;
    qreal lower = 0;

    qreal getDirtyAvg() override { return dirtyAvg; }
    qreal getAvg() override { return avg; }
    qreal getUpperLimit() override { return upper; }
    qreal getLowerLimit() override { return lower; }
    qreal getMod() override { return 0; }
    qreal getMed() override { return 0; }
};

class FakeApprox : public ApproximationCurve
{
public:
    QString title = QStringLiteral("Линейная");
    QString equation = QStringLiteral("y = -50 000x + 900 000");
    Real r2;
    qreal minx = 0;
    qreal maxx = 1;
    qreal miny = 0;
    qreal maxy = 1;
    // Answers 0 for every x until span or a test replaces it.
    std::function<qreal(qreal)> f = [](qreal) { return 0.0; };

    // Spans the curve over [from, to] and answers its extreme values there.
    void span(qreal from, qreal to, std::function<qreal(qreal)> curve)
    {
        f = std::move(curve);
        minx = from;
        maxx = to;
        // The y bounds come from the two end values only, so span(-1, 1, x*x) gives miny = maxy =
        // 1.
        const qreal a = f(from);
        const qreal b = f(to);
        miny = std::min(a, b);
        maxy = std::max(a, b);
    }

    QString getTitle(QString& out) override { return out = title; }
    // The equation is fixed text, set apart from f, so changing f never changes the text.
    QString getEquation(QString& out) override { return out = equation; }
    Real& getR2(Real& out) override { return out = r2; }
    qreal getMaxX() override { return maxx; }
    qreal getMinX() override { return minx; }
    qreal getMaxY() override { return maxy; }
    qreal getMinY() override { return miny; }
    qreal getY(qreal x) override { return f(x); }
};
