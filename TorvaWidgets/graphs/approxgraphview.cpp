/*
 * Refits the whole scene rectangle to the view after each resize, stretching it out of proportion.
 */
#include "graphs/approxgraphview.h"

ApproxGraphView::ApproxGraphView(QWidget* parent)
    : QGraphicsView(parent)
{
}

void ApproxGraphView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fitInView(sceneRect(), Qt::IgnoreAspectRatio);
}
