/*
 * Maps the "age" and "cost" ranges onto the fixed figure and draws the parts the scenes share. A
 * scene resets the ranges with the clearRange calls and widens them with the expandRange calls. It
 * must call settleRanges before age2x or cost2y, since mapping divides by the span. Every draw
 * helper skips anything that is not finite, so a NaN or infinite value leaves an item out instead
 * of placing it off the figure.
 */
#include "graphs/basegraphscene.h"

#include "base/real.h"

#include <TorvaLog/logger.h>

#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>

#include <cmath>

namespace {

void expandRange(qreal& lower, qreal& upper, qreal minV, qreal maxV)
{
    // A negative bound counts as unset, since the cleared value is -1, so any finite value
    // replaces it; otherwise a bound only moves outward.
    if (std::isfinite(maxV) && (upper < 0 || maxV > upper))
        upper = maxV;
    if (std::isfinite(minV) && (lower < 0 || minV < lower))
        lower = minV;
}

// Mapping divides by the span, so a range must never be empty when drawing.
void settleRange(qreal& lower, qreal& upper)
{
    if (lower < 0 && upper < 0) {
        lower = 0;
        upper = 1;
    } else if (lower == upper) {
        if (lower == 0) {
            upper = 1;
        } else {
            const qreal half = std::fabs(lower) / 10;
            lower -= half;
            upper += half;
        }
    }
}

QString tickLabel(qreal value)
{
    Real real(value);
    // Tick labels show one decimal place, using Real's own formatting.
    real.precision(1);
    QString text;
    return real.toString(text, true);
}

QFont fontOfSize(int pointSize)
{
    QFont font;
    font.setPointSize(pointSize);
    return font;
}

} // namespace

BaseGraphScene::BaseGraphScene(QObject* parent)
    : QGraphicsScene(parent)
{
}

void BaseGraphScene::clearRangeAge()
{
    _maxAge = -1;
    _minAge = -1;
}

void BaseGraphScene::clearRangeCost()
{
    _maxCost = -1;
    _minCost = -1;
}

void BaseGraphScene::expandRangeAge(qreal minA, qreal maxA)
{
    expandRange(_minAge, _maxAge, minA, maxA);
}

void BaseGraphScene::expandRangeCost(qreal minC, qreal maxC)
{
    expandRange(_minCost, _maxCost, minC, maxC);
}

void BaseGraphScene::settleRanges()
{
    settleRange(_minAge, _maxAge);
    settleRange(_minCost, _maxCost);
}

qreal BaseGraphScene::age2x(qreal age) const
{
    // Example: with ages 0 to 10, age 5 maps to 5 * 400 / 10 + 85 = 285, the middle of the data
    // area.
    const qreal x = (age - _minAge) * widthGraph() / (_maxAge - _minAge) + marginX();
    LOG_DEBUG() << "Graphics: age=" << age << " x=" << x;
    return x;
}

qreal BaseGraphScene::cost2y(qreal cost) const
{
    // Scene y grows downward, so the value is mirrored about mirrorLine(). With the base top space
    // that is 365, so the lowest cost goes to 365 - 85 = 280 and the highest to 80.
    const qreal y
        = mirrorLine() - ((cost - _minCost) * heightGraph() / (_maxCost - _minCost) + marginY());
    LOG_DEBUG() << "Graphics: cost=" << cost << " y=" << y;
    return y;
}

void BaseGraphScene::drawTik(qreal x, qreal y, bool isAxisX, const QString& name)
{
    // Checked before any item is added, so a non-finite tick leaves neither a mark nor a label.
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    QGraphicsSimpleTextItem* label = addSimpleText(name, fontOfSize(6));
    const qreal width = label->boundingRect().width();
    if (isAxisX) {
        addLine(x, y, x, y + 8);
        label->setPos(x - width / 2, y + 9);
    } else {
        addLine(x, y, x - 8, y);
        // Rotated 270 degrees, the label reads upward and its width runs along y; adding half the
        // width to y centres it on the tick.
        label->setPos(x - 30, y + width / 2);
        label->setRotation(270);
    }
}

void BaseGraphScene::addCarPoint(qreal age, qreal cost, QString tip)
{
    LOG_DEBUG() << "carPoint";
    const qreal x = age2x(age);
    const qreal y = cost2y(cost);
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const qreal r = radiusCarPoint();
    // A 5 by 5 frame around the point carries the tooltip, and the 1 by 1 rectangle added after it
    // marks the centre. A null tip sets no tooltip.
    QGraphicsRectItem* frame = addRect(x - r, y - r, 2 * r + 1, 2 * r + 1, QPen(), Qt::NoBrush);
    if (!tip.isNull())
        frame->setToolTip(tip);
    addRect(x, y, 1, 1, QPen(), Qt::NoBrush);
}

void BaseGraphScene::drawCentredTitle(const QString& text, qreal top)
{
    QGraphicsSimpleTextItem* item = addSimpleText(text, fontOfSize(12));
    item->setPos((widthFig() - item->boundingRect().width()) / 2, top);
}

void BaseGraphScene::drawHorizontalLine(qreal cost, const QPen& pen)
{
    const qreal y = cost2y(cost);
    // The line runs past both ends of the data area by axisAddition, as far as the axes.
    addFiniteLine(age2x(_minAge) - axisAddition(), y, age2x(_maxAge) + axisAddition(), y, pen);
}

void BaseGraphScene::drawAxisX(const QString& title, qreal titleOffset)
{
    LOG_DEBUG() << "axis X";
    // The x axis sits axisAddition below the lowest cost: 280 + 30 = 310 with the base top space.
    const qreal y0 = cost2y(_minCost) + axisAddition();
    const qreal xe = age2x(_maxAge) + axisAddition();
    addFiniteLine(age2x(_minAge) - axisAddition() - 10, y0, xe, y0);
    addFiniteLine(xe - 8, y0 + 3, xe, y0);
    addFiniteLine(xe - 8, y0 - 3, xe, y0);
    // Seven ticks split the age range into six equal parts, both ends included.
    for (int i = 0; i <= 6; ++i) {
        const qreal v = _minAge + i * (_maxAge - _minAge) / 6;
        drawTik(age2x(v), y0, true, tickLabel(v));
    }
    QGraphicsSimpleTextItem* item = addSimpleText(title, fontOfSize(8));
    item->setPos(marginX() + (widthGraph() - item->boundingRect().width()) / 2, y0 + titleOffset);
}

void BaseGraphScene::drawAxisY()
{
    LOG_DEBUG() << "axis Y";
    const qreal x0 = age2x(_minAge) - axisAddition();
    const qreal ye = cost2y(_maxCost) - axisAddition();
    addFiniteLine(x0, cost2y(_minCost) + axisAddition() + 10, x0, ye);
    addFiniteLine(x0 + 3, ye + 8, x0, ye);
    addFiniteLine(x0 - 3, ye + 8, x0, ye);

    QString unit;
    qreal divisor;
    // Example: costs from 400000 to 1000000 span 600000, more than 500000, so labels are in
    // millions. Costs from 400000 to 800000 give thousands. A minimum of 1000 or less keeps plain
    // rubles.
    if (_minCost > 1000000 || (_minCost > 300000 && _maxCost - _minCost > 500000)) {
        unit = QString::fromUtf8("млн.руб.");
        divisor = 1000000;
    } else if (_minCost <= 1000) {
        unit = QString::fromUtf8("руб.");
        divisor = 1;
    } else {
        unit = QString::fromUtf8("тыс.руб.");
        divisor = 1000;
    }
    LOG_DEBUG() << "axis tiks";
    // Five ticks at quarters of the cost range, labelled in the chosen unit with one decimal
    // place.
    for (int i = 0; i <= 4; ++i) {
        const qreal p = _minCost + i * (_maxCost - _minCost) * 0.25;
        drawTik(x0, cost2y(p), false, tickLabel(p / divisor));
    }
    LOG_DEBUG() << "axis desc";
    QGraphicsSimpleTextItem* item
        = addSimpleText(QString::fromUtf8("Стоимость аналогов, ") + unit, fontOfSize(8));
    // Rotated to read upward and centred along the height of the data area, whose bottom is
    // heightFig() - marginY().
    item->setPos(x0 - 53,
                 heightFig() - marginY() - (heightGraph() - item->boundingRect().width()) / 2);
    item->setRotation(270);
}

void BaseGraphScene::addFiniteLine(qreal x1, qreal y1, qreal x2, qreal y2, const QPen& pen)
{
    if (std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))
        addLine(x1, y1, x2, y2, pen);
}
