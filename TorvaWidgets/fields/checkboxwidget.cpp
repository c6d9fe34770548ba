/*
 * A check box that marks itself modified on every state change, including changes made by the
 * program, until setModified(false) clears the mark.
 */
#include "fields/checkboxwidget.h"

CheckBoxWidget::CheckBoxWidget(QWidget* parent)
    : QCheckBox(parent)
{
    setup();
}

CheckBoxWidget::CheckBoxWidget(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
    setup();
}

void CheckBoxWidget::setup()
{
    modified = false;
    connect(this, SIGNAL(stateChanged(int)), this, SLOT(on_stateChanged(int)));
}

bool CheckBoxWidget::isModified() const
{
    return modified;
}

void CheckBoxWidget::setModified(bool flag)
{
    modified = flag;
}

void CheckBoxWidget::on_stateChanged(int)
{
    modified = true;
}
