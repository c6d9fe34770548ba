#pragma once

#include "kelmoraw_export.h"

#include <QGraphicsScene>
#include <QPen>
#include <QString>

// A figure of fixed size in scene units onto which an x range ("age": a
// service life or a mileage) and a price range ("cost") are mapped, with the
// axes, ticks and analog points the graph scenes share. The data area spans
// x 85 to 485 and, with the base top space, y 80 (highest price) to 280.
class KELMORAW_EXPORT BaseGraphScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit BaseGraphScene(QObject* parent = nullptr);

    virtual qreal spaceRight() const { return 0; }
    virtual qreal spaceTop() const { return 20; }
    virtual qreal spaceLeft() const { return 0; }
    virtual qreal spaceBottom() const { return 0; }

    qreal widthGraph() const { return 400; }
    qreal heightGraph() const { return 200; }
    qreal marginX() const { return 85; }
    qreal marginY() const { return 85; }
    qreal axisAddition() const { return 30; }
    qreal radiusCarPoint() const { return 2; }
    qreal widthFig() const { return spaceRight() + 545; }
    qreal mirrorLine() const { return spaceTop() + 345; }
    qreal heightFig() const { return mirrorLine(); }

protected:
    void clearRangeAge();
    void clearRangeCost();
    // A bound that is not a finite number is left out.
    void expandRangeAge(qreal minA, qreal maxA);
    void expandRangeCost(qreal minC, qreal maxC);
    // Gives every range a span before anything is mapped: an unset range
    // becomes 0 to 1, a range of one value is widened around that value.
    void settleRanges();

    qreal age2x(qreal age) const;
    qreal cost2y(qreal cost) const;

    void drawTik(qreal x, qreal y, bool isAxisX, const QString& name);
    void addCarPoint(qreal age, qreal cost, QString tip);

    // The parts both scenes draw alike.
    void drawCentredTitle(const QString& text, qreal top);
    void drawHorizontalLine(qreal cost, const QPen& pen);
    void drawAxisX(const QString& title, qreal titleOffset);
    void drawAxisY();
    // A line whose ends are not both finite is left out.
    void addFiniteLine(qreal x1, qreal y1, qreal x2, qreal y2, const QPen& pen = QPen());

    qreal _maxAge = -1;
    qreal _minAge = -1;
    qreal _maxCost = -1;
    qreal _minCost = -1;
};
