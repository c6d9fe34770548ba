/*
 * Thin wrappers over QMessageBox that use the application name as the title of each box.
 */
#include "dialogs/dialogprompts.h"

#include <QApplication>
#include <QMessageBox>

namespace DialogPrompts {

void error(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, QApplication::applicationName(), text, QMessageBox::Ok);
}

bool question(QWidget* parent, const QString& text)
{
    // No is the default button, so pressing Enter alone answers No.
    return QMessageBox::question(parent, QApplication::applicationName(), text,
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

} // namespace DialogPrompts
