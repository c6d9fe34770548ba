/*
 * Lays a red frame and a tool tip over a field, saving the field's own style sheet and tool tip on
 * the first show and restoring them on hide.
 */
#include "fields/refusalmark.h"

#include <QWidget>

RefusalMark::RefusalMark(QWidget& field, const QString& selector)
    : field(field)
    , selector(selector)
{
}

void RefusalMark::show(const QString& toolTip)
{
    if (!shown) {
        shown = true;
        ownStyleSheet = field.styleSheet();
        ownToolTip = field.toolTip();
        const QString frame = QStringLiteral("border: 2px solid red;");
        // A sheet with rules gets its own rule, "QLineEdit { border: 2px solid red; }"; a sheet of
        // bare declarations gets the frame appended.
        field.setStyleSheet(ownStyleSheet.contains(QLatin1Char('{'))
                ? ownStyleSheet + QLatin1Char('\n') + selector + QStringLiteral(" { ") + frame
                    + QStringLiteral(" }")
                : ownStyleSheet + QLatin1Char(' ') + frame);
    }
    // A repeated show only replaces the tool tip, and the originals saved on the first show stay.
    field.setToolTip(toolTip);
}

void RefusalMark::hide()
{
    if (!shown)
        return;
    shown = false;
    field.setStyleSheet(ownStyleSheet);
    field.setToolTip(ownToolTip);
}
