/*
 * Exercises the approximation and average graph scenes by drawing them from fake sample and
 * approximation data, then inspecting the resulting QGraphicsScene items by type, pen, position
 * and text. Helpers in the anonymous namespaces pick out curve segments, 5 by 5 point frames and
 * axis lines, and build repeatable analog sets; itemsOf, textItem, tickLabels and linesWith come
 * from sceneitems.h. Each slot builds a fresh scene, calls drawGraphs once (twice in the focus
 * test) and compares the items against coordinates worked out from the fixed 545 by 365 layout,
 * whose data area runs from x 85 to 485 and y 80 to 280. The pictures slot writes PNG files for
 * inspection by eye and asserts only that each save succeeds.
 */
#include "graphs/approxgraphscene.h"
#include "graphs/approxgraphview.h"
#include "graphs/averagegraphscene.h"
#include "fakecurves.h"
#include "sceneitems.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Quiet NaN, fed in as a price or a bound to check that non-finite values are left out and that
// every item stays finite.
const qreal notANumber = std::numeric_limits<qreal>::quiet_NaN();
// Non-breaking space, which the expected tick labels use as the thousands separator, as in 1 000
// and 130 000.
const QString nbsp = QString(QChar(0x00A0));

// Looks for a line item that matches both the endpoints and the pen. Curve segments and axes use
// the default QPen(), so the coloured average lines need their pen passed in.
bool hasLine(const QGraphicsScene& scene, const QLineF& wanted, const QPen& pen = QPen())
{
    for (QGraphicsLineItem* item : itemsOf<QGraphicsLineItem>(scene))
        if (item->line() == wanted && item->pen() == pen)
            return true;
    return false;
}

// Curve segments are the default-pen lines inside the data area; axes and
// ticks lie outside it.
QList<QGraphicsLineItem*> curveSegments(const QGraphicsScene& scene)
{
    // The data area spans x 85 to 485 and y 80 to 280 in scene units, so the axes at x 55 and y
    // 310 fall outside it.
    const QRectF area(85, 80, 400, 200);
    QList<QGraphicsLineItem*> found;
    for (QGraphicsLineItem* item : itemsOf<QGraphicsLineItem>(scene)) {
        const QLineF line = item->line();
        // The 0.01 margin keeps endpoints that lie exactly on the border, such as (85, 80), from
        // being lost to floating-point error.
        if (item->pen() == QPen() && area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(line.p1())
            && area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(line.p2()))
            found.append(item);
    }
    return found;
}

// The analog points' 5 by 5 frames.
QList<QGraphicsRectItem*> pointFrames(const QGraphicsScene& scene)
{
    QList<QGraphicsRectItem*> found;
    // The size test separates the frames from the 1 by 1 dots drawn at each point's exact
    // position.
    for (QGraphicsRectItem* item : itemsOf<QGraphicsRectItem>(scene))
        if (item->rect().size() == QSizeF(5, 5))
            found.append(item);
    return found;
}

// Returns the frame drawn around the given point, whose top-left corner lies 2 units up and to the
// left of it, or nullptr if there is none.
QGraphicsRectItem* frameAt(const QGraphicsScene& scene, const QPointF& centre)
{
    for (QGraphicsRectItem* item : pointFrames(scene))
        if (item->rect().topLeft() == centre - QPointF(2, 2))
            return item;
    return nullptr;
}

// Curve segments by their common width in scene units.
int segmentsOfWidth(const QGraphicsScene& scene, qreal width)
{
    int count = 0;
    // Axes, arrowheads and ticks share the default pen, but their dx values (470, 8, ±3, 0, -8)
    // differ from the segment widths tested here, so counting by width isolates the curve.
    for (QGraphicsLineItem* item : itemsOf<QGraphicsLineItem>(scene))
        if (item->pen() == QPen() && qAbs(item->line().dx() - width) < 1e-9)
            ++count;
    return count;
}

// Gives the right edge in scene x, treating the item as unscaled and unrotated, with its bounding
// rect starting at local x 0.
qreal rightEdge(const QGraphicsItem* item)
{
    return item->pos().x() + item->boundingRect().width();
}

// Six analogs between 3 and 11 years, one left out of the calculation.
void fillAnalogs(FakeSample& sample)
{
    // Ages run from 3 to 11, so the curves that use this set span 8 years. The 9-year analog has
    // no text, and the last one is passed false so that it is not drawn.
    sample.add(3, 780000, QStringLiteral("Lada Vesta, 2021 г."));
    sample.add(4.5, 690000, QStringLiteral("Lada Vesta, 2020 г."));
    sample.add(6, 520000, QStringLiteral("Lada Granta, 2018 г."));
    sample.add(7.2, 470000, QStringLiteral("Lada Granta, 2017 г."));
    sample.add(9, 380000);
    sample.add(11, 240000, QStringLiteral("Lada Priora, 2013 г."));
    sample.add(8, 150000, QStringLiteral("после ДТП"), false);
}

void saveImage(QGraphicsScene& scene, const QString& name)
{
    // Pictures are written to graph-pictures under the working directory, which is created if it
    // is missing.
    QDir dir(QDir::current().filePath(QStringLiteral("graph-pictures")));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    // The image is twice the 545 by 365 scene rect, so rendering into the whole image scales the
    // scene by 2.
    QImage image(QSize(1090, 730), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that painting has ended before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        scene.render(&painter, QRectF(), scene.sceneRect());
    }
    const QString path = dir.filePath(name);
    // A QVERIFY inside this helper records a failure and returns from the helper only; the calling
    // slot goes on to the next picture.
    QVERIFY2(image.save(path, "PNG"), qPrintable(path));
    qInfo("picture: %s", qPrintable(path));
}

} // namespace

// Lets Real travel through QTest data columns and QFETCH in the title and equation test.
Q_DECLARE_METATYPE(Real)

class TestGraphScenes : public QObject
{
    Q_OBJECT

private slots:
    // Each slot checks one aspect of a scene built from fake data; each _data slot supplies the
    // rows for the slot of the same name.
    void approxMapsPointsAndCurve();
    void approxUnitAndTicks_data();
    void approxUnitAndTicks();
    void approxTitleAndEquation_data();
    void approxTitleAndEquation();
    void approxAxes();
    void approxUnusedPointsOnly();
    void approxOneAgeOnePrice();
    void approxLeavesOutNonFinite();
    void approxFocusToggles();

    void averageItems();
    void averageLegend_data();
    void averageLegend();
    void averagePartialData_data();
    void averagePartialData();
    void averageLeavesOutNonFinite();

    void pictures();
};

void TestGraphScenes::approxMapsPointsAndCurve()
{
    FakeSample sample;
    sample.add(5, 100000, QStringLiteral("самый старый"));
    sample.add(12, 300000);
    // An explicitly empty text, unlike the null text of the 12-year point, lets the tooltip checks
    // tell an empty tooltip from a null one.
    sample.add(8.5, 200000, QString(QLatin1String("")));
    // This point is passed false, so only three frames are expected.
    sample.add(10, 250000, QStringLiteral("не участвует"), false);
    FakeApprox approx;
    // The curve falls linearly from 300 000 at age 5 to 160 000 at age 12.
    approx.span(5, 12, [](qreal x) { return 300000 - (x - 5) * 20000; });

    ApproxGraphScene scene;
    scene.drawGraphs(sample, approx);
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 545, 365));

    // Ages 5 to 12 span x 85 to 485, prices 100 000 to 300 000 y 280 to 80.
    QCOMPARE(pointFrames(scene).size(), 3);
    // The age scale is 400 / 7 units per year and the price scale 200 units per 200 000. Age 8.5
    // maps to 85 + 3.5 * 400 / 7 = 285, and price 200 000 maps to 280 - 100 = 180.
    QGraphicsRectItem* oldest = frameAt(scene, { 85, 280 });
    QGraphicsRectItem* newest = frameAt(scene, { 485, 80 });
    QGraphicsRectItem* middle = frameAt(scene, { 285, 180 });
    QVERIFY(oldest && newest && middle);
    QCOMPARE(oldest->toolTip(), QStringLiteral("самый старый"));
    // A point with no text gets a null tooltip; one with an empty text gets an empty but non-null
    // tooltip.
    QVERIFY(newest->toolTip().isNull());
    QVERIFY(!middle->toolTip().isNull());
    QVERIFY(middle->toolTip().isEmpty());
    // Each drawn point also gets a 1 by 1 rect at its exact position.
    int dots = 0;
    for (QGraphicsRectItem* item : itemsOf<QGraphicsRectItem>(scene))
        if (item->rect() == QRectF(85, 280, 1, 1) || item->rect() == QRectF(485, 80, 1, 1)
            || item->rect() == QRectF(285, 180, 1, 1))
            ++dots;
    QCOMPARE(dots, 3);

    // 100 straight segments from (85, 80) to (485, 220), joined end to end.
    QList<QGraphicsLineItem*> segments = curveSegments(scene);
    // The segment count is compared with the scene's own approxCurveCount rather than with a
    // literal.
    QCOMPARE(segments.size(), scene.approxCurveCount());
    // The segments are sorted by start x, since nothing here relies on the order in which itemsOf
    // returns them.
    std::sort(segments.begin(), segments.end(), [](QGraphicsLineItem* a, QGraphicsLineItem* b) {
        return a->line().x1() < b->line().x1();
    });
    QCOMPARE(segments.first()->line().p1(), QPointF(85, 80));
    // The curve's end values, 300 000 and 160 000, map to y 80 and 280 - 60 = 220.
    QCOMPARE(segments.last()->line().p2(), QPointF(485, 220));
    for (int i = 1; i < segments.size(); ++i) {
        QVERIFY(qAbs(segments.at(i)->line().x1() - segments.at(i - 1)->line().x2()) < 1e-9);
        // Each segment is 4 units wide: 400 units divided over 100 segments.
        QVERIFY(qAbs(segments.at(i)->line().x2() - segments.at(i)->line().x1() - 4) < 1e-9);
    }
    QVERIFY(allItemsFinite(scene));
}

// The rows pin down the price unit and the five y tick labels. They bracket the unit switches:
// roubles up to a minimum of 1 000, millions once the minimum exceeds 300 000 with a span above
// 500 000 or exceeds 1 000 000, and thousands otherwise.
void TestGraphScenes::approxUnitAndTicks_data()
{
    QTest::addColumn<qreal>("sampleMin");
    QTest::addColumn<qreal>("sampleMax");
    QTest::addColumn<qreal>("curveMin");
    QTest::addColumn<qreal>("curveMax");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("labels");

    const QString mln = QStringLiteral("млн.руб.");
    const QString ths = QStringLiteral("тыс.руб.");
    const QString rub = QStringLiteral("руб.");
    const QString thousand = QStringLiteral("1") + nbsp;

    // Labels step by a quarter of the range. Here 400 000 to 1 000 000 gives steps of 150 000,
    // shown in millions with one decimal and a decimal comma.
    QTest::newRow("400 000 to 1 000 000 in millions")
        << 400000.0 << 1000000.0 << 500000.0 << 900000.0 << mln
        << QStringList { QStringLiteral("0,4"), QStringLiteral("0,6"), QStringLiteral("0,7"),
                         QStringLiteral("0,8"), QStringLiteral("1") };
    // Steps of 112 500 give the labels 150, 262,5, 375, 487,5 and 600 thousand.
    QTest::newRow("150 000 to 600 000 in thousands")
        << 150000.0 << 600000.0 << 200000.0 << 500000.0 << ths
        << QStringList { QStringLiteral("150"), QStringLiteral("262,5"), QStringLiteral("375"),
                         QStringLiteral("487,5"), QStringLiteral("600") };
    QTest::newRow("500 to 900 in rubles")
        << 500.0 << 900.0 << 600.0 << 800.0 << rub
        << QStringList { QStringLiteral("500"), QStringLiteral("600"), QStringLiteral("700"),
                         QStringLiteral("800"), QStringLiteral("900") };
    // At a minimum of exactly 1 000 the unit stays roubles, and the labels carry the non-breaking
    // thousands separator.
    QTest::newRow("minimum of exactly 1 000 in rubles")
        << 1000.0 << 2000.0 << 1000.0 << 2000.0 << rub
        << QStringList { thousand + QStringLiteral("000"), thousand + QStringLiteral("250"),
                         thousand + QStringLiteral("500"), thousand + QStringLiteral("750"),
                         QStringLiteral("2") + nbsp + QStringLiteral("000") };
    QTest::newRow("minimum of 1 001 in thousands")
        << 1001.0 << 2001.0 << 1001.0 << 2001.0 << ths
        << QStringList { QStringLiteral("1"), QStringLiteral("1,3"), QStringLiteral("1,5"),
                         QStringLiteral("1,8"), QStringLiteral("2") };
    QTest::newRow("minimum of exactly 300 000 in thousands")
        << 300000.0 << 900000.0 << 300000.0 << 900000.0 << ths
        << QStringList { QStringLiteral("300"), QStringLiteral("450"), QStringLiteral("600"),
                         QStringLiteral("750"), QStringLiteral("900") };
    QTest::newRow("minimum above 300 000, span above 500 000 in millions")
        << 300001.0 << 900001.0 << 300001.0 << 900001.0 << mln
        << QStringList { QStringLiteral("0,3"), QStringLiteral("0,5"), QStringLiteral("0,6"),
                         QStringLiteral("0,8"), QStringLiteral("0,9") };
    QTest::newRow("span of exactly 500 000 in thousands")
        << 400000.0 << 900000.0 << 400000.0 << 900000.0 << ths
        << QStringList { QStringLiteral("400"), QStringLiteral("525"), QStringLiteral("650"),
                         QStringLiteral("775"), QStringLiteral("900") };
    QTest::newRow("minimum of exactly 1 000 000 in thousands")
        << 1000000.0 << 1400000.0 << 1000000.0 << 1400000.0 << ths
        << QStringList { thousand + QStringLiteral("000"), thousand + QStringLiteral("100"),
                         thousand + QStringLiteral("200"), thousand + QStringLiteral("300"),
                         thousand + QStringLiteral("400") };
    QTest::newRow("minimum above 1 000 000 in millions")
        << 1000001.0 << 1400001.0 << 1000001.0 << 1400001.0 << mln
        << QStringList { QStringLiteral("1"), QStringLiteral("1,1"), QStringLiteral("1,2"),
                         QStringLiteral("1,3"), QStringLiteral("1,4") };
    // The range covers both the points and the curve, which here gives 100 000 to 900 000.
    QTest::newRow("curve widens the sample's range")
        << 200000.0 << 600000.0 << 100000.0 << 900000.0 << ths
        << QStringList { QStringLiteral("100"), QStringLiteral("300"), QStringLiteral("500"),
                         QStringLiteral("700"), QStringLiteral("900") };
    QTest::newRow("curve down to zero")
        << 500.0 << 900.0 << 0.0 << 2000.0 << rub
        << QStringList { QStringLiteral("0"), QStringLiteral("500"), thousand + QStringLiteral("000"),
                         thousand + QStringLiteral("500"),
                         QStringLiteral("2") + nbsp + QStringLiteral("000") };
    // A single price is widened by 10% each way, giving 450 000 to 550 000.
    QTest::newRow("one price widened around it")
        << 500000.0 << 500000.0 << 500000.0 << 500000.0 << ths
        << QStringList { QStringLiteral("450"), QStringLiteral("475"), QStringLiteral("500"),
                         QStringLiteral("525"), QStringLiteral("550") };
}

void TestGraphScenes::approxUnitAndTicks()
{
    QFETCH(qreal, sampleMin);
    QFETCH(qreal, sampleMax);
    QFETCH(qreal, curveMin);
    QFETCH(qreal, curveMax);
    QFETCH(QString, unit);
    QFETCH(QStringList, labels);

    FakeSample sample;
    // The sample's two points set the age range to 5 to 12 and place the prices at its two ends.
    sample.add(5, sampleMin);
    sample.add(12, sampleMax);
    FakeApprox approx;
    // The curve runs from curveMax at age 5 down to curveMin at age 12.
    approx.span(5, 12, [=](qreal x) { return curveMax - (x - 5) * (curveMax - curveMin) / 7; });

    ApproxGraphScene scene;
    scene.drawGraphs(sample, approx);

    QCOMPARE(tickLabels(scene, false), labels);
    // The unit appears at the end of the y axis title, which is rotated to read upward.
    QGraphicsSimpleTextItem* title = textItem(scene, QStringLiteral("Стоимость аналогов, ") + unit);
    QVERIFY(title);
    QCOMPARE(title->rotation(), 270.0);
    // Seven x ticks split 5 to 12 into steps of 7 / 6 years, rounded to one decimal: 6.17 shows as
    // 6,2 and 10.83 as 10,8.
    QCOMPARE(tickLabels(scene, true),
             (QStringList { QStringLiteral("5"), QStringLiteral("6,2"), QStringLiteral("7,3"),
                            QStringLiteral("8,5"), QStringLiteral("9,7"), QStringLiteral("10,8"),
                            QStringLiteral("12") }));
    QVERIFY(allItemsFinite(scene));
}

void TestGraphScenes::approxTitleAndEquation_data()
{
    QTest::addColumn<Real>("r2");
    QTest::addColumn<QString>("r2Text");

    // The same value at two precisions checks that the R squared text follows Real's precision.
    Real fine(0.87654);
    fine.precision(4);
    Real rough(0.87654);
    rough.precision(2);
    QTest::newRow("precision 4") << fine << QStringLiteral("R2 = 0,8765");
    QTest::newRow("precision 2") << rough << QStringLiteral("R2 = 0,88");
    // A default Real comes with a null expected text, which means no R squared item at all.
    QTest::newRow("no R squared") << Real() << QString();
}

void TestGraphScenes::approxTitleAndEquation()
{
    QFETCH(Real, r2);
    QFETCH(QString, r2Text);

    FakeSample sample;
    fillAnalogs(sample);
    FakeApprox approx;
    approx.title = QStringLiteral("Экспоненциальная");
    approx.equation = QStringLiteral("y = 1 102 300e<sup>-0,1352x</sup>");
    approx.r2 = r2;
    approx.span(3, 11, [](qreal x) { return 1102300 * std::exp(-0.1352 * x); });

    ApproxGraphScene scene;
    scene.drawGraphs(sample, approx);

    QGraphicsSimpleTextItem* first
        = textItem(scene, QStringLiteral("Экспоненциальная зависимость стоимости аналогов"));
    QGraphicsSimpleTextItem* second
        = textItem(scene, QStringLiteral("на вторичном рынке от срока эксплуатации"));
    QVERIFY(first && second);
    for (QGraphicsSimpleTextItem* line : { first, second }) {
        QCOMPARE(line->font().pointSize(), 12);
        // Both title lines are centred across the 545-unit scene width.
        QCOMPARE(line->pos().x(), (545 - line->boundingRect().width()) / 2);
    }
    QCOMPARE(first->pos().y(), 3.0);
    QCOMPARE(second->pos().y(), 20.0);

    const QList<QGraphicsTextItem*> richTexts = itemsOf<QGraphicsTextItem>(scene);
    // The equation and the R squared are rich-text items, unlike the plain simple-text labels.
    QCOMPARE(richTexts.size(), r2Text.isNull() ? 1 : 2);
    QGraphicsTextItem* equation = richTexts.at(0);
    // The <sup> markup appears as superscript in the HTML but is dropped from the plain text.
    QCOMPARE(equation->toPlainText(), QStringLiteral("y = 1 102 300e-0,1352x"));
    QVERIFY(equation->toHtml().contains(QStringLiteral("vertical-align:super")));
    QCOMPARE(equation->font(), QFont());
    // The equation is right-aligned to 515, which is 30 past the data area's right edge at 485 and
    // matches the x axis's end.
    QCOMPARE(rightEdge(equation), 515.0);
    QCOMPARE(equation->pos().y(), 43.0);

    if (r2Text.isNull())
        return;
    QGraphicsTextItem* r2Item = richTexts.at(1);
    QCOMPARE(r2Item->toPlainText(), r2Text);
    const QString html = r2Item->toHtml();
    // The R squared item uses a 10pt size and superscript, and sits at y 60, 17 below the
    // equation.
    QVERIFY(html.contains(QStringLiteral("font-size:10pt")));
    QVERIFY(html.contains(QStringLiteral("vertical-align:super")));
    QCOMPARE(rightEdge(r2Item), 515.0);
    QCOMPARE(r2Item->pos().y(), 60.0);
}

void TestGraphScenes::approxAxes()
{
    FakeSample sample;
    sample.add(5, 100000);
    sample.add(12, 300000);
    FakeApprox approx;
    approx.span(5, 12, [](qreal x) { return 300000 - (x - 5) * 20000; });

    ApproxGraphScene scene;
    scene.drawGraphs(sample, approx);

    // X axis 30 below the lowest price, reaching 30 (and 10 more on the left)
    // beyond the data area; the y axis 30 left of the smallest age.
    QVERIFY(hasLine(scene, { 45, 310, 515, 310 }));
    // Two 8-unit strokes form the arrowhead at the x axis's right end.
    QVERIFY(hasLine(scene, { 507, 313, 515, 310 }));
    QVERIFY(hasLine(scene, { 507, 307, 515, 310 }));
    // The y axis runs from y 320 up to y 50, which is 10 below the x axis and 30 above the data
    // area, with its arrowhead at the top.
    QVERIFY(hasLine(scene, { 55, 320, 55, 50 }));
    QVERIFY(hasLine(scene, { 58, 58, 55, 50 }));
    QVERIFY(hasLine(scene, { 52, 58, 55, 50 }));
    // Seven x ticks, 400 / 6 units apart, each reaching 8 units down from the axis.
    for (int i = 0; i <= 6; ++i)
        QVERIFY(hasLine(scene, { 85 + i * 400.0 / 6, 310, 85 + i * 400.0 / 6, 318 }));
    // Five y ticks, 50 units apart, each reaching 8 units left of the axis.
    for (int i = 0; i <= 4; ++i)
        QVERIFY(hasLine(scene, { 55, 280 - i * 50.0, 47, 280 - i * 50.0 }));

    QGraphicsSimpleTextItem* xTitle = textItem(scene, QStringLiteral("Срок эксплуатации, лет"));
    QVERIFY(xTitle);
    QCOMPARE(xTitle->font().pointSize(), 8);
    // The x title is 8pt and centred under the data area at y 337.
    QCOMPARE(xTitle->pos(), QPointF(85 + (400 - xTitle->boundingRect().width()) / 2, 337));

    QGraphicsSimpleTextItem* yTitle = textItem(scene, QStringLiteral("Стоимость аналогов, тыс.руб."));
    QVERIFY(yTitle);
    QCOMPARE(yTitle->font().pointSize(), 8);
    // Rotated to 270, the y title's width runs upward from its position, so this position centres
    // it on y 180, the middle of 80 to 280.
    QCOMPARE(yTitle->pos(), QPointF(2, 280 - (200 - yTitle->boundingRect().width()) / 2));
    QCOMPARE(yTitle->sceneBoundingRect().center().y(), 180.0);
}

void TestGraphScenes::approxUnusedPointsOnly()
{
    FakeSample sample;
    sample.add(4, 600000, QStringLiteral("a"), false);
    sample.add(10, 300000, QStringLiteral("b"), false);
    // Setting the bounds directly gives the axes an age range of 4 to 10 even though every point
    // is left out.
    sample.minx = 4;
    sample.maxx = 10;
    sample.miny = 300000;
    sample.maxy = 600000;
    FakeApprox approx;
    approx.span(2, 12, [](qreal x) { return 700000 - x * 40000; });

    ApproxGraphScene scene;
    scene.drawGraphs(sample, approx);

    // No frames and no dots are drawn, because every point is left out.
    QVERIFY(itemsOf<QGraphicsRectItem>(scene).isEmpty());
    // The curve reaches beyond the sample's ages (2 to 12 over 4 to 10) and is
    // drawn whole.
    QCOMPARE(segmentsOfWidth(scene, 400.0 / 6 / 10), 100);
    QVERIFY(textItem(scene, QStringLiteral("Линейная зависимость стоимости аналогов")));
    QVERIFY(textItem(scene, QStringLiteral("Срок эксплуатации, лет")));
    // The y range follows the curve, from f(12) = 220 000 to f(2) = 620 000, in steps of 100 000.
    QCOMPARE(tickLabels(scene, true).size(), 7);
    QCOMPARE(tickLabels(scene, false),
             (QStringList { QStringLiteral("220"), QStringLiteral("320"), QStringLiteral("420"),
                            QStringLiteral("520"), QStringLiteral("620") }));
    QVERIFY(allItemsFinite(scene));
}

void TestGraphScenes::approxOneAgeOnePrice()
{
    FakeSample sample;
    sample.add(5, 450000, QStringLiteral("первый"));
    // Two analogs at the same age and price make both ranges zero-width.
    sample.add(5, 450000, QStringLiteral("второй"));
    FakeApprox approx;
    approx.span(5, 5, [](qreal) { return 450000.0; });

    ApproxGraphScene scene;
    scene.drawGraphs(sample, approx);

    QVERIFY(allItemsFinite(scene));
    // Zero-width ranges are widened by 10% each way, giving ages 4.5 to 5.5 and prices 405 000 to
    // 495 000.
    QCOMPARE(tickLabels(scene, true),
             (QStringList { QStringLiteral("4,5"), QStringLiteral("4,7"), QStringLiteral("4,8"),
                            QStringLiteral("5"), QStringLiteral("5,2"), QStringLiteral("5,3"),
                            QStringLiteral("5,5") }));
    QCOMPARE(tickLabels(scene, false),
             (QStringList { QStringLiteral("405"), QStringLiteral("427,5"), QStringLiteral("450"),
                            QStringLiteral("472,5"), QStringLiteral("495") }));
    // Both analogs in the middle of the data area.
    QCOMPARE(pointFrames(scene).size(), 2);
    QVERIFY(frameAt(scene, { 285, 180 }));
}

void TestGraphScenes::approxLeavesOutNonFinite()
{
    FakeSample sample;
    sample.add(1, 800000);
    sample.add(10, 200000);
    // A point with a NaN price, which must get no frame.
    sample.add(5, notANumber, QStringLiteral("без цены"));
    // A NaN lower price bound for the sample.
    sample.miny = notANumber;
    FakeApprox approx;
    approx.title = QStringLiteral("Логарифмическая");
    approx.minx = 0;
    approx.maxx = 10;
    approx.miny = 200000;
    // An infinite upper bound for the curve.
    approx.maxy = std::numeric_limits<qreal>::infinity();
    // log(0) is minus infinity, so f(0) is plus infinity at the curve's left end.
    approx.f = [](qreal x) { return 800000 - 260000 * std::log(x); };

    ApproxGraphScene scene;
    scene.drawGraphs(sample, approx);

    QVERIFY(allItemsFinite(scene));
    // Only the two points with finite prices are framed.
    QCOMPARE(pointFrames(scene).size(), 2);
    // The segment from x 0, where the logarithm has no value, is left out.
    QCOMPARE(segmentsOfWidth(scene, 400.0 / 9 / 10), 99);
    // The range comes from finite values only: 200 000 from the curve's lower bound and 800 000
    // from the age-1 point, where f(1) is also 800 000.
    QCOMPARE(tickLabels(scene, false).first(), QStringLiteral("200"));
    QCOMPARE(tickLabels(scene, false).last(), QStringLiteral("800"));
}

void TestGraphScenes::approxFocusToggles()
{
    FakeSample sample;
    fillAnalogs(sample);
    FakeApprox approx;
    approx.span(3, 11, [](qreal x) { return 900000 - x * 60000; });

    ApproxGraphScene scene;
    scene.drawGraphs(sample, approx);
    // A real view is needed so that mouse clicks reach the scene through the viewport.
    ApproxGraphView view;
    view.setScene(&scene);
    view.resize(545, 365);
    view.show();
    // Clicks are sent only after the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // The spies record each focus signal together with its scene argument.
    QSignalSpy got(&scene, &ApproxGraphScene::gotFocus);
    QSignalSpy left(&scene, &ApproxGraphScene::leaveFocus);

    // A first press, inside the data area, gains the focus.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(270, 180));
    QCOMPARE(got.size(), 1);
    // The signal carries the scene that emitted it.
    QCOMPARE(got.at(0).at(0).value<ApproxGraphScene*>(), &scene);
    QCOMPARE(left.size(), 0);

    // A second press, with any button and anywhere, gives the focus back.
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(got.size(), 1);
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.at(0).at(0).value<ApproxGraphScene*>(), &scene);

    // Redrawing keeps the focus state.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(100, 300));
    // A third press gains the focus again.
    QCOMPARE(got.size(), 2);
    // After redrawing, the next press still releases the focus, which shows that drawGraphs leaves
    // the toggle state as it was.
    scene.drawGraphs(sample, approx);
    QTest::mouseClick(view.viewport(), Qt::MiddleButton, {}, QPoint(400, 100));
    QCOMPARE(got.size(), 2);
    QCOMPARE(left.size(), 2);
}

namespace {

// Twelve analogs by mileage with the average method's figures.
void fillMileage(FakeAverage& sample)
{
    // The twelve prices sum to 7 110 000, a mean of 592 500.
    const qreal prices[] = { 620000, 580000, 655000, 540000, 600000, 700000,
                             520000, 610000, 575000, 480000, 640000, 590000 };
    // Mileages run from 20 000 to 130 000 in steps of 10 000. Analog 10 gets a null text, and
    // analog 6, priced at 700 000, is passed false.
    for (int i = 0; i < 12; ++i)
        sample.add(20000 + i * 10000, prices[i],
                   i == 9 ? QString() : QStringLiteral("Аналог %1").arg(i + 1), i != 5);
    // dirtyAvg is that mean of all twelve prices; upper and lower are 120% and 80% of it.
    sample.dirtyAvg = 592500;
    sample.upper = 711000;
    sample.lower = 474000;
    sample.avg = 584545;
}

} // namespace

void TestGraphScenes::averageItems()
{
    FakeAverage sample;
    fillMileage(sample);

    AverageGraphScene scene;
    scene.drawGraphs(sample);
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 545, 365));
    QVERIFY(allItemsFinite(scene));

    // The title's first letter is a Latin C.
    const QString titleText = QStringLiteral("Cтоимость аналогов на вторичном рынке");
    // The first character is checked by code point because it looks the same as the Cyrillic
    // letter, and the lookup below needs the exact string.
    QCOMPARE(titleText.at(0), QChar(0x0043));
    QGraphicsSimpleTextItem* title = textItem(scene, titleText);
    QVERIFY(title);
    QCOMPARE(title->font().pointSize(), 12);
    QCOMPARE(title->pos(), QPointF((545 - title->boundingRect().width()) / 2, 3));

    // Prices 474 000 (lower limit) to 711 000 (upper limit), mileage 20 000
    // to 130 000; each average a line across the axes' reach.
    const auto y = [](qreal cost) { return 365 - ((cost - 474000) * 200 / 237000 + 85); };
    const QPen dashDot = [] { QPen p(Qt::red); p.setStyle(Qt::DashDotLine); return p; }();
    const QPen dotted = [] { QPen p(Qt::red); p.setStyle(Qt::DotLine); return p; }();
    const QPen magenta(Qt::magenta);
    // The y lambda maps 474 000 to y 280 and 711 000 to y 80. The all-sample average of 592 500
    // lands at 365 - (100 + 85) = 180.
    QVERIFY(hasLine(scene, { 55, y(592500), 515, y(592500) }, dashDot));
    // The two 20% limits lie on the data area's top and bottom edges.
    QVERIFY(hasLine(scene, { 55, 80, 515, 80 }, dotted));
    QVERIFY(hasLine(scene, { 55, 280, 515, 280 }, dotted));
    QVERIFY(hasLine(scene, { 55, y(584545), 515, y(584545) }, magenta));

    // Each pen appears on one more line than the lines above; the extra line is the legend's
    // sample line.
    QCOMPARE(linesWith(scene, Qt::red, Qt::DotLine).size(), 3);
    QCOMPARE(linesWith(scene, Qt::red, Qt::DashDotLine).size(), 2);
    QCOMPARE(linesWith(scene, Qt::magenta, Qt::SolidLine).size(), 2);

    // Eleven analogs take part; the one without a text has no tooltip.
    const QList<QGraphicsRectItem*> frames = pointFrames(scene);
    // Eleven frames out of twelve analogs, because analog 6 is left out.
    QCOMPARE(frames.size(), 11);
    QGraphicsRectItem* first = frameAt(scene, { 85, y(620000) });
    QVERIFY(first);
    QCOMPARE(first->toolTip(), QStringLiteral("Аналог 1"));
    // Analog 10, at 110 000 km, sits 9 steps of 400 / 11 units to the right of x 85.
    QGraphicsRectItem* untitled = frameAt(scene, { 85 + 9 * 400.0 / 11, y(480000) });
    QVERIFY(untitled);
    QVERIFY(untitled->toolTip().isNull());
    // There is no frame where the left-out 700 000 analog would be.
    QVERIFY(!frameAt(scene, { 85 + 5 * 400.0 / 11, y(700000) }));

    QGraphicsSimpleTextItem* xTitle = textItem(scene, QStringLiteral("Пробег, км"));
    QVERIFY(xTitle);
    // The x title here sits at y 335, two units above the approximation scene's 337.
    QCOMPARE(xTitle->pos(), QPointF(85 + (400 - xTitle->boundingRect().width()) / 2, 335));
    QVERIFY(textItem(scene, QStringLiteral("Стоимость аналогов, тыс.руб.")));
    QCOMPARE(tickLabels(scene, true).first(), QStringLiteral("20") + nbsp + QStringLiteral("000"));
    QCOMPARE(tickLabels(scene, true).last(), QStringLiteral("130") + nbsp + QStringLiteral("000"));
    // Quarters of 474 000 to 711 000 step by 59 250, giving 533,3 and 651,8 after rounding to one
    // decimal.
    QCOMPARE(tickLabels(scene, false),
             (QStringList { QStringLiteral("474"), QStringLiteral("533,3"), QStringLiteral("592,5"),
                            QStringLiteral("651,8"), QStringLiteral("711") }));
}

void TestGraphScenes::averageLegend_data()
{
    QTest::addColumn<QString>("family");

    QTest::newRow("default font") << QString();
    // Fonts of different widths test the legend's placement against the right edge of the figure.
    QTest::newRow("condensed font") << QStringLiteral("DejaVu Sans Condensed");
    QTest::newRow("monospace font") << QStringLiteral("DejaVu Sans Mono");
}

void TestGraphScenes::averageLegend()
{
    QFETCH(QString, family);

    // The application font is swapped only while drawing and is restored before any check, so a
    // failing check cannot leave it changed for later tests.
    const QFont appFont = QApplication::font();
    if (!family.isEmpty())
        QApplication::setFont(QFont(family));
    FakeAverage sample;
    fillMileage(sample);
    AverageGraphScene scene;
    scene.drawGraphs(sample);
    QApplication::setFont(appFont);

    const QPen dotted = [] { QPen p(Qt::red); p.setStyle(Qt::DotLine); return p; }();
    const QPen dashDot = [] { QPen p(Qt::red); p.setStyle(Qt::DashDotLine); return p; }();
    const QList<QPair<QString, QPen>> legend {
        { QStringLiteral("границы 20% коридора"), dotted },
        { QStringLiteral("среднее по всей выборке"), dashDot },
        { QStringLiteral("среднее по выборке внутри 20% коридора"), QPen(Qt::magenta) },
    };
    QGraphicsSimpleTextItem* longest = textItem(scene, legend.at(2).first);
    QVERIFY(longest);
    // Texts start 15 right of the left reference, 365 unless the longest text
    // would then run past the figure's right edge.
    const qreal textLeft = longest->pos().x();
    // 380 is the 365 reference plus 15.
    if (380 + longest->boundingRect().width() <= 545)
        QCOMPARE(textLeft, 380.0);
    else
        QCOMPARE(textLeft + longest->boundingRect().width(), 545.0);
    for (int i = 0; i < legend.size(); ++i) {
        QGraphicsSimpleTextItem* text = textItem(scene, legend.at(i).first);
        QVERIFY2(text, qPrintable(legend.at(i).first));
        QCOMPARE(text->font().pointSize(), 6);
        // Legend rows are 10 units apart, starting at y 25, in a 6pt font.
        QCOMPARE(text->pos(), QPointF(textLeft, 25 + i * 10));
        QVERIFY(text->sceneBoundingRect().right() <= 545);
        const qreal lineY = 36 + i * 10;
        // Each sample line runs from 35 to 3 units left of the text, 11 units below the row's top.
        QVERIFY(hasLine(scene, { textLeft - 35, lineY, textLeft - 3, lineY }, legend.at(i).second));
    }
}

void TestGraphScenes::averagePartialData_data()
{
    QTest::addColumn<bool>("points");
    QTest::addColumn<bool>("hasX");
    QTest::addColumn<bool>("hasY");

    // Each row takes away the points, the x values, the y values, or all three.
    QTest::newRow("no points") << false << true << true;
    QTest::newRow("no x values") << true << false << true;
    QTest::newRow("no y values") << true << true << false;
    QTest::newRow("nothing") << false << false << false;
}

void TestGraphScenes::averagePartialData()
{
    QFETCH(bool, points);
    QFETCH(bool, hasX);
    QFETCH(bool, hasY);

    FakeAverage sample;
    if (points)
        fillMileage(sample);
    sample.hasX = hasX;
    sample.hasY = hasY;

    AverageGraphScene scene;
    scene.drawGraphs(sample);

    QVERIFY(allItemsFinite(scene));
    QVERIFY(textItem(scene, QStringLiteral("Cтоимость аналогов на вторичном рынке")));
    // Even the rows that have points but lack x or y values draw no rects.
    QVERIFY(itemsOf<QGraphicsRectItem>(scene).isEmpty());
    // Only the legend's sample lines may carry the averages' pens.
    QCOMPARE(linesWith(scene, Qt::red, Qt::DotLine).size(), hasX ? 1 : 0);
    QCOMPARE(linesWith(scene, Qt::magenta, Qt::SolidLine).size(), hasX ? 1 : 0);
    QCOMPARE(bool(textItem(scene, QStringLiteral("границы 20% коридора"))), hasX);
    QCOMPARE(bool(textItem(scene, QStringLiteral("Пробег, км"))), hasX);
    QCOMPARE(tickLabels(scene, true).size(), hasX ? 7 : 0);
    QCOMPARE(bool(textItem(scene, QStringLiteral("Стоимость аналогов, руб."))), hasY);
    QCOMPARE(tickLabels(scene, false).size(), hasY ? 5 : 0);
    // In both rows with x values the last x label is 1, even when mileages up to 130 000 are
    // filled in.
    if (hasX)
        QCOMPARE(tickLabels(scene, true).last(), QStringLiteral("1"));
    // The scene rect stays 545 by 365 however little data there is.
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 545, 365));
}

void TestGraphScenes::averageLeavesOutNonFinite()
{
    FakeAverage sample;
    fillMileage(sample);
    // A NaN average drops its line, leaving only the legend's magenta sample line.
    sample.avg = notANumber;
    // An infinite upper limit drops that limit line; the lower limit and the legend's sample line
    // remain.
    sample.upper = std::numeric_limits<qreal>::infinity();
    // An extra analog with a NaN price, at 200 000 km, which must not be framed.
    sample.add(200000, notANumber, QStringLiteral("без цены"));

    AverageGraphScene scene;
    scene.drawGraphs(sample);

    QVERIFY(allItemsFinite(scene));
    QCOMPARE(pointFrames(scene).size(), 11);
    QCOMPARE(linesWith(scene, Qt::magenta, Qt::SolidLine).size(), 1);
    QCOMPARE(linesWith(scene, Qt::red, Qt::DotLine).size(), 2);
    // The highest price taking part then tops the range.
    QCOMPARE(tickLabels(scene, false).last(), QStringLiteral("655"));
}

void TestGraphScenes::pictures()
{
    // One approximation kind to render: its file name, title, equation text, R squared and curve.
    struct Kind
    {
        const char* file;
        QString title;
        QString equation;
        double r2;
        std::function<qreal(qreal)> f;
    };
    const QList<Kind> kinds {
        { "approx-linear.png", QStringLiteral("Линейная"),
          QStringLiteral("y = -65 432x + 962 340"), 0.9612,
          [](qreal x) { return 962340 - 65432 * x; } },
        { "approx-logarithmic.png", QStringLiteral("Логарифмическая"),
          QStringLiteral("y = -309 870ln(x) + 1 125 600"), 0.9418,
          [](qreal x) { return 1125600 - 309870 * std::log(x); } },
        { "approx-exponential.png", QStringLiteral("Экспоненциальная"),
          QStringLiteral("y = 1 102 300e<sup>-0,1352x</sup>"), 0.9735,
          [](qreal x) { return 1102300 * std::exp(-0.1352 * x); } },
        { "approx-power.png", QStringLiteral("Степенная"),
          QStringLiteral("y = 1 498 100x<sup>-0,6915</sup>"), 0.9254,
          [](qreal x) { return 1498100 * std::pow(x, -0.6915); } },
    };
    // All four kinds share the analogs from fillAnalogs, and each curve spans ages 3 to 11.
    FakeSample sample;
    fillAnalogs(sample);
    for (const Kind& kind : kinds) {
        FakeApprox approx;
        approx.title = kind.title;
        approx.equation = kind.equation;
        approx.r2 = kind.r2;
        // R squared is shown to four decimals, as in the precision 4 row.
        approx.r2.precision(4);
        approx.span(3, 11, kind.f);
        // A fresh scene for each kind, so the pictures do not share items.
        ApproxGraphScene scene;
        scene.drawGraphs(sample, approx);
        saveImage(scene, QString::fromLatin1(kind.file));
    }

    // Three prices at one age give a zero-width age range with a spread of prices.
    FakeSample oneAge;
    oneAge.add(5, 450000, QStringLiteral("первый"));
    oneAge.add(5, 520000, QStringLiteral("второй"));
    oneAge.add(5, 480000, QStringLiteral("третий"));
    FakeApprox flat;
    flat.r2 = Real();
    flat.equation = QStringLiteral("y = 483 333");
    flat.span(5, 5, [](qreal) { return 483333.0; });
    ApproxGraphScene oneAgeScene;
    oneAgeScene.drawGraphs(oneAge, flat);
    saveImage(oneAgeScene, QStringLiteral("approx-one-age.png"));

    FakeAverage mileage;
    fillMileage(mileage);
    AverageGraphScene average;
    average.drawGraphs(mileage);
    saveImage(average, QStringLiteral("average.png"));

    // A default FakeAverage with no points added, rendered to show the scene without data.
    FakeAverage empty;
    AverageGraphScene emptyAverage;
    emptyAverage.drawGraphs(empty);
    saveImage(emptyAverage, QStringLiteral("average-no-points.png"));
}

// Supplies main, which creates the application object and runs the slots in order.
QTEST_MAIN(TestGraphScenes)
#include "tst_graphscenes.moc"
