/*
 * Draws the average-method figure. drawGraphs resets the ranges, widens them with the points and
 * the corridor limits, and settles them. It then draws four horizontal reference lines, the points
 * in use, the title, and the axes with a legend. When the sample is empty or either coordinate is
 * invalid, the ranges stay unset and settle to 0 to 1. Only the title and those axes whose
 * coordinate is valid are drawn then.
 */
#include "graphs/averagegraphscene.h"

#include "graphs/averagecurve.h"

#include <TorvaLog/logger.h>

#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QPen>

#include <algorithm>

namespace {

QPen averagePen(Qt::GlobalColor color, Qt::PenStyle style)
{
    QPen pen(color);
    pen.setStyle(style);
    return pen;
}

} // namespace

AverageGraphScene::AverageGraphScene(QObject* parent)
    : BaseGraphScene(parent)
{
}

void AverageGraphScene::drawGraphs(AverageCurve& sample)
{
    LOG_DEBUG() << "enter";
    clear();
    clearRangeAge();
    clearRangeCost();

    // Both coordinates must be valid; otherwise the ranges are left unset, and settleRanges turns
    // them into 0 to 1.
    const bool drawSample = sample.getCount() > 0 && sample.validX() && sample.validY();
    if (drawSample) {
        expandRangeAge(sample.minX(), sample.maxX());
        expandRangeCost(sample.minY(), sample.maxY());
        // The corridor limits widen the cost range, so both dotted lines fall inside the data
        // area.
        expandRangeCost(sample.getLowerLimit(), sample.getUpperLimit());
    }
    settleRanges();

    if (drawSample) {
        // The pens match the legend built in drawAxis: dash-dot for the mean of the whole sample,
        // dotted for the corridor, and solid magenta for the mean inside it.
        drawHorizontalLine(sample.getDirtyAvg(), averagePen(Qt::red, Qt::DashDotLine));
        LOG_DEBUG() << "#5";
        drawHorizontalLine(sample.getUpperLimit(), averagePen(Qt::red, Qt::DotLine));
        drawHorizontalLine(sample.getLowerLimit(), averagePen(Qt::red, Qt::DotLine));
        drawHorizontalLine(sample.getAvg(), averagePen(Qt::magenta, Qt::SolidLine));

        const int count = sample.getCount();
        for (int i = 0; i < count; ++i) {
            qreal x = 0;
            qreal y = 0;
            QString desc;
            if (sample.get(i, x, y, desc, true))
                addCarPoint(x, y, desc);
        }
    }

    drawTitle(sample);
    drawAxis(sample);
    setSceneRect(0, 0, widthFig(), heightFig());
    LOG_DEBUG() << "leave";
}

void AverageGraphScene::drawTitle(AverageCurve&)
{
    // The first letter is a Latin C, as the report pictures have always shown it.
    drawCentredTitle(QString::fromUtf8("Cтоимость аналогов на вторичном рынке"), 3);
}

void AverageGraphScene::drawAxis(AverageCurve& sample)
{
    if (sample.validX()) {
        drawAxisX(QString::fromUtf8("Пробег, км"), 25);

        struct LegendLine
        {
            QPen pen;
            qreal lineY;
            const char* text;
        };
        // The legend lines are 10 units apart, and each text is placed 11 units above its line.
        const LegendLine legend[] = {
            { averagePen(Qt::red, Qt::DotLine), 36, "границы 20% коридора" },
            { averagePen(Qt::red, Qt::DashDotLine), 46, "среднее по всей выборке" },
            { averagePen(Qt::magenta, Qt::SolidLine), 56,
              "среднее по выборке внутри 20% коридора" },
        };
        QFont font;
        font.setPointSize(6);
        QGraphicsSimpleTextItem* texts[3];
        qreal widest = 0;
        for (int i = 0; i < 3; ++i) {
            texts[i] = addSimpleText(QString::fromUtf8(legend[i].text), font);
            widest = std::max(widest, texts[i]->boundingRect().width());
        }
        // With a wide default font the longest text would run past the
        // figure's edge and be cut off in the report picture; the legend then
        // moves left just far enough to show it whole.
        qreal left = widthGraph() + marginX() + axisAddition() - 150;
        // Example: left = 400 + 85 + 30 - 150 = 365. With widest at 200 the text would end at 365
        // + 15 + 200 = 580, past 545, so left moves 35 to 330. A narrower text keeps 365.
        left -= std::max<qreal>(0, left + 15 + widest - widthFig());
        for (int i = 0; i < 3; ++i) {
            addLine(left - 20, legend[i].lineY, left + 12, legend[i].lineY, legend[i].pen);
            texts[i]->setPos(left + 15, legend[i].lineY - 11);
        }
    }
    // The y axis is checked on its own, so a sample with valid prices but invalid mileage still
    // gets it.
    if (sample.validY())
        drawAxisY();
    LOG_DEBUG() << "axis done";
}
