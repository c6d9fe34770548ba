/*
 * A radio button whose modified flag is set by any toggle, including the uncheck when a sibling in
 * its group is checked, until setModified clears it.
 */
#include "fields/radiobuttonwidget.h"

RadioButtonWidget::RadioButtonWidget(QWidget* parent)
    : QRadioButton(parent)
{
    setup();
}

RadioButtonWidget::RadioButtonWidget(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
    setup();
}

// Both constructors share this, so each starts unmodified and connected.
void RadioButtonWidget::setup()
{
    modified = false;
    connect(this, SIGNAL(toggled(bool)), this, SLOT(on_toggled(bool)));
}

bool RadioButtonWidget::isModified() const
{
    return modified;
}

void RadioButtonWidget::setModified(bool flag)
{
    modified = flag;
}

void RadioButtonWidget::on_toggled(bool)
{
    modified = true;
}
