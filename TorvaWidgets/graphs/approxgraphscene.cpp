/*
 * Draws the approximation figure. drawGraphs resets the inherited ranges, widens them to both the
 * sample and the fitted curve, and settles them before anything is mapped, so every coordinate
 * uses the final scale. The curve is sampled at approxCurveCount() equal steps and drawn as
 * straight segments. Then the titles, the equation, R squared and the axes are added, and the
 * scene rectangle is set to the whole figure. Mouse presses toggle a focus flag that is reported
 * through gotFocus and leaveFocus.
 */
#include "graphs/approxgraphscene.h"

#include "graphs/approximationcurve.h"
#include "graphs/samplecurve.h"

#include "base/real.h"

#include <TorvaLog/logger.h>

#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>

#include <cmath>

namespace {

// Rich-text template whose %1 takes the formatted R squared value, shown as R with a superscript
// 2.
const char* const r2Document
    = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
      "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
      "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
      "p, li { white-space: pre-wrap; }\n"
      "</style></head><body style=\" font-family:'Sans'; font-size:10pt; font-weight:400; "
      "font-style:normal;\">\n"
      "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
      "-qt-block-indent:0; text-indent:0px;\">"
      "R<span style=\"vertical-align:super;\">2</span> = %1</p></body></html>";

} // namespace

ApproxGraphScene::ApproxGraphScene(QObject* parent)
    : BaseGraphScene(parent)
{
}

void ApproxGraphScene::drawGraphs(SampleCurve& sample, ApproximationCurve& approx)
{
    // clear() deletes every item of the previous drawing, so drawGraphs can be called again for
    // new data.
    clear();
    clearRangeAge();
    clearRangeCost();

    expandRangeAge(sample.minX(), sample.maxX());
    expandRangeCost(sample.minY(), sample.maxY());
    // The cost range also takes the curve's y extent, so the curve stays inside the data area even
    // where it runs beyond the points.
    expandRangeCost(approx.getMinY(), approx.getMaxY());
    settleRanges();

    const int count = sample.getCount();
    for (int i = 0; i < count; ++i) {
        qreal x = 0;
        qreal y = 0;
        QString desc;
        // Only points in use are drawn (onlyUsed is true); a point the sample refuses is skipped
        // rather than drawn at a default position.
        if (sample.get(i, x, y, desc, true))
            addCarPoint(x, y, desc);
    }

    // The curve is drawn only between finite ends; a segment touching a
    // value that is not a number is left out.
    const qreal minX = approx.getMinX();
    const qreal maxX = approx.getMaxX();
    if (std::isfinite(minX) && std::isfinite(maxX)) {
        const int segments = approxCurveCount();
        qreal x = minX;
        qreal y = approx.getY(x);
        for (int k = 1; k <= segments; ++k) {
            // Each x is computed from minX rather than added up step by step, so the last x is
            // exactly maxX. For example, 100 segments over ages 0 to 10 are 0.1 apart.
            const qreal nextX = minX + k * (maxX - minX) / segments;
            const qreal nextY = approx.getY(nextX);
            LOG_DEBUG() << "approxLine";
            addFiniteLine(age2x(x), cost2y(y), age2x(nextX), cost2y(nextY));
            x = nextX;
            y = nextY;
        }
    }

    drawTitle(approx);
    drawAxis(approx);
    setSceneRect(0, 0, widthFig(), heightFig());
}

void ApproxGraphScene::drawTitle(ApproximationCurve& approx)
{
    QString text;
    approx.getTitle(text);
    drawCentredTitle(text + QString::fromUtf8(" зависимость стоимости аналогов"), 3);
    drawCentredTitle(QString::fromUtf8("на вторичном рынке от срока эксплуатации"), 20);

    const qreal rightEdge = widthGraph() + marginX() + axisAddition();
    QGraphicsTextItem* equation = addText(QString(), QFont());
    equation->setHtml(approx.getEquation(text));
    // Right-aligned: the item's left edge is moved left by its own width from the axis end, 85 +
    // 400 + 30 = 515.
    equation->setPos(rightEdge - equation->boundingRect().width(), 43);

    Real r2;
    approx.getR2(r2);
    // A null R squared draws no second line; the equation stays.
    if (r2.isNull())
        return;
    QGraphicsTextItem* r2Item = addText(QString(), QFont());
    r2Item->setHtml(QString::fromLatin1(r2Document).arg(r2.toString(text, true)));
    r2Item->setPos(rightEdge - r2Item->boundingRect().width(), 60);
}

void ApproxGraphScene::drawAxis(ApproximationCurve&)
{
    drawAxisX(QString::fromUtf8("Срок эксплуатации, лет"), 27);
    drawAxisY();
}

void ApproxGraphScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    BaseGraphScene::mousePressEvent(event);
    // The base handler runs first. Every press flips the flag, so a second press anywhere on the
    // scene reports leaveFocus.
    focused = !focused;
    LOG_DEBUG() << "ApproxGraph() focused=" << focused;
    if (focused)
        emit gotFocus(this);
    else
        emit leaveFocus(this);
}
