#pragma once

#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <cmath>

// Looks at what a graph scene drew, the way a picture of it would show it.
template<class Item>
QList<Item*> itemsOf(const QGraphicsScene& scene)
{
    QList<Item*> found;
    const QList<QGraphicsItem*> all = scene.items(Qt::AscendingOrder);
    for (QGraphicsItem* item : all)
        if (Item* typed = qgraphicsitem_cast<Item*>(item))
            found.append(typed);
    return found;
}

// The plain text item with exactly this text, or null when there is not
// exactly one.
inline QGraphicsSimpleTextItem* textItem(const QGraphicsScene& scene, const QString& text)
{
    QGraphicsSimpleTextItem* found = nullptr;
    for (QGraphicsSimpleTextItem* item : itemsOf<QGraphicsSimpleTextItem>(scene)) {
        if (item->text() == text) {
            if (found)
                return nullptr;
            found = item;
        }
    }
    return found;
}

// Tick labels are the 6-point texts under the x axis (upright) and left of
// the y axis (turned); listed from the smallest value to the largest.
inline QStringList tickLabels(const QGraphicsScene& scene, bool axisX, qreal axisTop = 300)
{
    QList<QGraphicsSimpleTextItem*> ticks;
    for (QGraphicsSimpleTextItem* item : itemsOf<QGraphicsSimpleTextItem>(scene)) {
        if (item->font().pointSize() != 6)
            continue;
        if (axisX ? (item->rotation() == 0 && item->pos().y() > axisTop) : item->rotation() == 270)
            ticks.append(item);
    }
    std::sort(ticks.begin(), ticks.end(), [axisX](QGraphicsItem* a, QGraphicsItem* b) {
        return axisX ? a->pos().x() < b->pos().x() : a->pos().y() > b->pos().y();
    });
    QStringList labels;
    for (QGraphicsSimpleTextItem* item : ticks)
        labels.append(item->text());
    return labels;
}

// Lines drawn with exactly this pen colour and style.
inline QList<QGraphicsLineItem*> linesWith(const QGraphicsScene& scene, const QColor& color,
                                           Qt::PenStyle style)
{
    QList<QGraphicsLineItem*> found;
    for (QGraphicsLineItem* item : itemsOf<QGraphicsLineItem>(scene))
        if (item->pen().color() == color && item->pen().style() == style)
            found.append(item);
    return found;
}

inline bool isFinite(const QRectF& rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
        && std::isfinite(rect.height());
}

// Every item of the scene lies at finite coordinates.
inline bool allItemsFinite(const QGraphicsScene& scene)
{
    const QList<QGraphicsItem*> all = scene.items();
    return std::all_of(all.begin(), all.end(),
                       [](QGraphicsItem* item) { return isFinite(item->sceneBoundingRect()); });
}
