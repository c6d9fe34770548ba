#pragma once

#include "kelmoraw_export.h"

#include <QString>

class QWidget;

// The red frame and the tool tip with which a field shows that a typed text
// was refused, laid over the field's own style sheet and tool tip and taken
// off again.
class KELMORAW_EXPORT RefusalMark {
public:
    // `selector` names the field in a style sheet of rules ("QLineEdit").
    RefusalMark(QWidget& field, const QString& selector);

    bool isShown() const { return shown; }
    void show(const QString& toolTip);
    void hide();

private:
    QWidget& field;
    QString selector;
    bool shown = false;
    QString ownStyleSheet;
    QString ownToolTip;
};
