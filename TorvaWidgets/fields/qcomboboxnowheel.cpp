/*
 * A combo box that leaves wheel events unhandled, so they go on to the parent, and keeps a
 * modified flag. Any index or edit-text change sets the flag until setModified clears it.
 */
#include "fields/qcomboboxnowheel.h"

#include <QWheelEvent>

QComboBoxNoWheel::QComboBoxNoWheel(QWidget* parent)
    : QComboBox(parent)
    , modified(false)
{
    connect(this, SIGNAL(currentIndexChanged(int)), this, SLOT(on_currentIndexChanged(int)));
    // Both overloads are connected, and either one sets the flag.
    connect(
        this, SIGNAL(currentIndexChanged(QString)), this, SLOT(on_currentIndexChanged(QString)));
    connect(this, SIGNAL(editTextChanged(QString)), this, SLOT(on_editTextChanged(QString)));
}

bool QComboBoxNoWheel::isModified() const
{
    return modified;
}

void QComboBoxNoWheel::setModified(bool flag)
{
    modified = flag;
}

void QComboBoxNoWheel::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event propagates to the parent widget, such as a scroll area.
    event->ignore();
}

void QComboBoxNoWheel::on_currentIndexChanged(int)
{
    modified = true;
}

void QComboBoxNoWheel::on_currentIndexChanged(const QString&)
{
    modified = true;
}

void QComboBoxNoWheel::on_editTextChanged(const QString&)
{
    modified = true;
}
