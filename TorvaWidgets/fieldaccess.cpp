/*
 * Writes and reads an int in a line edit, using -1 for an empty or unreadable text.
 */
#include "fieldaccess.h"

#include <QLineEdit>

namespace FieldAccess {

void setNumber(QLineEdit& field, int value)
{
    field.setText(value == -1 ? QString() : QString::number(value));
}

int number(const QLineEdit& field)
{
    bool ok = false;
    const int value = field.text().toInt(&ok, 10);
    return ok ? value : -1;
}

} // namespace FieldAccess
