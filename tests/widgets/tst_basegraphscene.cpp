/*
 * Checks the geometry and drawing primitives that graph scenes build on, through SceneProbe, a
 * subclass that exposes the base scene's protected range, mapping and drawing members. The range
 * tests widen age and cost bounds, optionally settle them, and then read the raw bounds through
 * the probe's accessors. The mapping tests confirm that the bounds land on fixed scene
 * coordinates: ages 85 to 485 on x, and costs 280 up to 80 on y. The drawing tests inspect the
 * line, text and rect items the scene adds. The last test puts the scene in an ApproxGraphView and
 * resizes the view to confirm the figure fills the viewport without scrollbars.
 */
#include "graphs/approxgraphview.h"
#include "graphs/averagegraphscene.h"
#include "graphs/basegraphscene.h"
#include "sceneitems.h"

#include <QScrollBar>
#include <QtTest>

#include <limits>

namespace {

// Opens up the drawing operations the scenes build on.
class SceneProbe : public BaseGraphScene
{
public:
    using BaseGraphScene::addCarPoint;
    using BaseGraphScene::age2x;
    using BaseGraphScene::clearRangeAge;
    using BaseGraphScene::clearRangeCost;
    using BaseGraphScene::cost2y;
    using BaseGraphScene::drawTik;
    using BaseGraphScene::expandRangeAge;
    using BaseGraphScene::expandRangeCost;
    using BaseGraphScene::settleRanges;

    // These read the protected bounds directly, so the tests can check the cleared value -1 and
    // the settled values without going through the mapping.
    qreal minAge() const { return _minAge; }
    qreal maxAge() const { return _maxAge; }
    qreal minCost() const { return _minCost; }
    qreal maxCost() const { return _maxCost; }
};

// Both values are fed to the widening calls to prove that bounds which are not finite are ignored.
const qreal notANumber = std::numeric_limits<qreal>::quiet_NaN();
const qreal infinity = std::numeric_limits<qreal>::infinity();

} // namespace

using Bounds = QList<QPointF>;

class TestBaseGraphScene : public QObject
{
    Q_OBJECT

private slots:
    void geometry();
    void widening_data();
    void widening();
    void settling_data();
    void settling();
    void mapping();
    void ticks();
    void carPoint_data();
    void carPoint();
    void viewShowsWholeFigure_data();
    void viewShowsWholeFigure();
};

void TestBaseGraphScene::geometry()
{
    SceneProbe base;
    // The base figure is 545 by 365, its mirror line equals its height, and it has no bottom
    // margin. The average scene keeps that size and adds 150 below.
    QCOMPARE(base.widthFig(), 545.0);
    QCOMPARE(base.mirrorLine(), 365.0);
    QCOMPARE(base.heightFig(), 365.0);
    QCOMPARE(base.spaceBottom(), 0.0);

    AverageGraphScene average;
    QCOMPARE(average.spaceBottom(), 150.0);
    QCOMPARE(average.widthFig(), 545.0);
    QCOMPARE(average.heightFig(), 365.0);
}

void TestBaseGraphScene::widening_data()
{
    QTest::addColumn<Bounds>("steps");
    QTest::addColumn<qreal>("lower");
    QTest::addColumn<qreal>("upper");

    // Each point is one widening call, with x as the new minimum and y as the new maximum. The
    // last two columns are the age bounds expected after all the steps.
    QTest::newRow("first widening sets both") << Bounds { QPointF(5, 12) } << 5.0 << 12.0;
    QTest::newRow("inner range leaves them") << Bounds { { 5, 12 }, { 7, 9 } } << 5.0 << 12.0;
    QTest::newRow("zero widens like any bound")
        << Bounds { { 5, 12 }, { 7, 9 }, { 0, 20 } } << 0.0 << 20.0;
    QTest::newRow("zero stays a set bound") << Bounds { { 0, 20 }, { 5, 12 } } << 0.0 << 20.0;
    QTest::newRow("not a number left out") << Bounds { { 5, 12 }, { notANumber, notANumber } } << 5.0 << 12.0;
    QTest::newRow("infinities left out") << Bounds { { 5, 12 }, { -infinity, infinity } } << 5.0 << 12.0;
    // A NaN minimum is skipped, so the minimum keeps -1, the value clearRangeAge leaves, while the
    // maximum is still taken.
    QTest::newRow("unset bound stays unset") << Bounds { QPointF(notANumber, 12) } << -1.0 << 12.0;
}

void TestBaseGraphScene::widening()
{
    QFETCH(Bounds, steps);
    QFETCH(qreal, lower);
    QFETCH(qreal, upper);

    SceneProbe scene;
    scene.clearRangeAge();
    scene.clearRangeCost();
    for (const QPointF& step : steps) {
        scene.expandRangeAge(step.x(), step.y());
        scene.expandRangeCost(step.x() * 1000, step.y() * 1000);
    }
    QCOMPARE(scene.minAge(), lower);
    QCOMPARE(scene.maxAge(), upper);
    QCOMPARE(scene.minCost(), lower < 0 ? lower : lower * 1000);
    QCOMPARE(scene.maxCost(), upper * 1000);

    // Clearing after widening must return all four bounds to -1.
    scene.clearRangeAge();
    scene.clearRangeCost();
    QCOMPARE(scene.minAge(), -1.0);
    QCOMPARE(scene.maxAge(), -1.0);
    QCOMPARE(scene.minCost(), -1.0);
    QCOMPARE(scene.maxCost(), -1.0);
}

void TestBaseGraphScene::settling_data()
{
    QTest::addColumn<qreal>("from");
    QTest::addColumn<qreal>("to");
    QTest::addColumn<qreal>("lower");
    QTest::addColumn<qreal>("upper");

    // A range of one value is widened by 10% each way, so 5 becomes 4.5..5.5. A range of only
    // zero, or one that was never widened because NaN was skipped, settles to 0..1.
    QTest::newRow("a span is kept") << 5.0 << 12.0 << 5.0 << 12.0;
    QTest::newRow("one age") << 5.0 << 5.0 << 4.5 << 5.5;
    QTest::newRow("one price") << 500000.0 << 500000.0 << 450000.0 << 550000.0;
    QTest::newRow("only zero") << 0.0 << 0.0 << 0.0 << 1.0;
    QTest::newRow("never widened") << notANumber << notANumber << 0.0 << 1.0;
}

void TestBaseGraphScene::settling()
{
    QFETCH(qreal, from);
    QFETCH(qreal, to);
    QFETCH(qreal, lower);
    QFETCH(qreal, upper);

    SceneProbe scene;
    scene.expandRangeAge(from, to);
    scene.expandRangeCost(from, to);
    scene.settleRanges();
    QCOMPARE(scene.minAge(), lower);
    QCOMPARE(scene.maxAge(), upper);
    QCOMPARE(scene.minCost(), lower);
    QCOMPARE(scene.maxCost(), upper);
    // Whatever the settled bounds are, they map to the ends of the plot area: x 85 to 485 (400
    // wide) and y 280 to 80 (200 high, with cost rising upward).
    QCOMPARE(scene.age2x(lower), 85.0);
    QCOMPARE(scene.age2x(upper), 485.0);
    QCOMPARE(scene.cost2y(lower), 280.0);
    QCOMPARE(scene.cost2y(upper), 80.0);
}

void TestBaseGraphScene::mapping()
{
    SceneProbe scene;
    // Without settleRanges the raw bounds drive the mapping. For example, age 8.5 is halfway
    // through 5..12, giving 85 + 400 * 0.5 = 285, and cost 200000 gives 280 - 200 * 0.5 = 180.
    scene.expandRangeAge(5, 12);
    scene.expandRangeCost(100000, 300000);
    QCOMPARE(scene.age2x(5), 85.0);
    QCOMPARE(scene.age2x(12), 485.0);
    QCOMPARE(scene.age2x(8.5), 285.0);
    QCOMPARE(scene.cost2y(100000), 280.0);
    QCOMPARE(scene.cost2y(300000), 80.0);
    QCOMPARE(scene.cost2y(200000), 180.0);
}

void TestBaseGraphScene::ticks()
{
    SceneProbe scene;
    // With true, the tick runs 8 down from the point and its label sits centred below it at y 319.
    // With false, the tick runs 8 left and the label is turned 270 degrees.
    scene.drawTik(200, 310, true, QStringLiteral("8,5"));
    scene.drawTik(55, 180, false, QStringLiteral("250"));

    const QList<QGraphicsLineItem*> lines = itemsOf<QGraphicsLineItem>(scene);
    QCOMPARE(lines.size(), 2);
    // The first item is taken as the tick from the first call and the second as the tick from the
    // second call.
    QCOMPARE(lines.at(0)->line(), QLineF(200, 310, 200, 318));
    QCOMPARE(lines.at(1)->line(), QLineF(55, 180, 47, 180));
    for (QGraphicsLineItem* line : lines)
        QCOMPARE(line->pen(), QPen());

    QGraphicsSimpleTextItem* under = textItem(scene, QStringLiteral("8,5"));
    QVERIFY(under);
    QCOMPARE(under->font().pointSize(), 6);
    QCOMPARE(under->rotation(), 0.0);
    const qreal underWidth = under->boundingRect().width();
    QVERIFY(underWidth > 0);
    QCOMPARE(under->pos(), QPointF(200 - underWidth / 2, 319));

    QGraphicsSimpleTextItem* left = textItem(scene, QStringLiteral("250"));
    QVERIFY(left);
    QCOMPARE(left->font().pointSize(), 6);
    QCOMPARE(left->rotation(), 270.0);
    const qreal leftWidth = left->boundingRect().width();
    // After a 270-degree turn the text runs upward from its origin. Placing the origin at 180 +
    // width/2 therefore centres the label vertically on the tick at y 180.
    QCOMPARE(left->pos(), QPointF(25, 180 + leftWidth / 2));
    // Turned, the label reads upwards, centred on the tick and left of the axis.
    const QRectF shown = left->sceneBoundingRect();
    QCOMPARE(shown.center().y(), 180.0);
    QVERIFY(shown.right() < 47);
}

void TestBaseGraphScene::carPoint_data()
{
    QTest::addColumn<QString>("tip");

    QTest::newRow("with a tooltip") << QStringLiteral("ВАЗ 2107, 2012 г., 250 000 руб.");
    QTest::newRow("empty tooltip") << QString(QLatin1String(""));
    QTest::newRow("no tooltip") << QString();
}

void TestBaseGraphScene::carPoint()
{
    QFETCH(QString, tip);

    SceneProbe scene;
    scene.expandRangeAge(5, 12);
    scene.expandRangeCost(100000, 300000);
    // The point maps to (285, 180) as in mapping(). The frame is a 5 by 5 outline offset by 2 so
    // it is centred there, and the 1 by 1 dot sits on the point itself. Only the frame gets the
    // tooltip.
    scene.addCarPoint(8.5, 200000, tip);

    const QList<QGraphicsRectItem*> rects = itemsOf<QGraphicsRectItem>(scene);
    QCOMPARE(rects.size(), 2);
    QGraphicsRectItem* frame = rects.at(0);
    QGraphicsRectItem* dot = rects.at(1);
    QCOMPARE(frame->rect(), QRectF(283, 178, 5, 5));
    QCOMPARE(dot->rect(), QRectF(285, 180, 1, 1));
    for (QGraphicsRectItem* rect : rects) {
        QCOMPARE(rect->pen(), QPen());
        QCOMPARE(rect->brush().style(), Qt::NoBrush);
    }
    QCOMPARE(frame->toolTip(), tip);
    QCOMPARE(frame->toolTip().isNull(), tip.isNull());
    QVERIFY(dot->toolTip().isNull());
}

void TestBaseGraphScene::viewShowsWholeFigure_data()
{
    QTest::addColumn<QSize>("size");

    // The sizes range from the figure's own aspect ratio to very wide, very tall and smaller than
    // the figure.
    QTest::newRow("figure's own shape") << QSize(545, 365);
    QTest::newRow("wide and low") << QSize(900, 150);
    QTest::newRow("narrow and tall") << QSize(160, 700);
    QTest::newRow("small") << QSize(90, 60);
}

void TestBaseGraphScene::viewShowsWholeFigure()
{
    QFETCH(QSize, size);

    SceneProbe scene;
    // The scene rect is fixed to the figure, so the view has exactly this rectangle to fit.
    scene.setSceneRect(0, 0, scene.widthFig(), scene.heightFig());
    ApproxGraphView view;
    view.setScene(&scene);
    view.resize(400, 300);
    view.show();
    // The view is shown at a neutral size and exposed first, so the resize under test happens on a
    // visible window.
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    view.resize(size);
    // The resize may take effect only after events are processed, so the test polls until the size
    // arrives.
    QTRY_COMPARE(view.size(), size);
    QVERIFY(!view.horizontalScrollBar()->isVisible());
    QVERIFY(!view.verticalScrollBar()->isVisible());

    // The whole figure lies in the viewport and fills it in both directions,
    // stretched to the view's proportions.
    const QRect viewport = view.viewport()->rect();
    const QRect figure = view.mapFromScene(scene.sceneRect()).boundingRect();
    // One pixel of slack on each side absorbs rounding when the scene rect is mapped to whole
    // pixels.
    QVERIFY2(viewport.adjusted(-1, -1, 1, 1).contains(figure),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(figure.x())
                            .arg(figure.y())
                            .arg(figure.width())
                            .arg(figure.height())));
    // The figure must reach within 6 pixels of the viewport in each direction, so it is stretched,
    // not letterboxed.
    QVERIFY(figure.width() >= viewport.width() - 6);
    QVERIFY(figure.height() >= viewport.height() - 6);
}

QTEST_MAIN(TestBaseGraphScene)
#include "tst_basegraphscene.moc"
