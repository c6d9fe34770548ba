#pragma once

#include <QStringList>

class QWidget;

// Shared steps of the widget tests.
namespace WidgetTesting {

// Shows the window and waits until it is exposed and active, so focus and
// keys reach it; false when that does not happen.
bool showActive(QWidget& window);
// Object names of the next `count` focus widgets met while pressing Tab from
// the current focus widget, the start included.
QStringList tabChain(int count);
// The object name of the application's focus widget, empty when none.
QString focusName();

} // namespace WidgetTesting
