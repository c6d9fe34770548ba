#pragma once

#include "kelmoraw_export.h"

#include <QGraphicsView>

// Shows its scene's whole figure stretched to the view's size, whatever the
// view's proportions.
class KELMORAW_EXPORT ApproxGraphView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit ApproxGraphView(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
