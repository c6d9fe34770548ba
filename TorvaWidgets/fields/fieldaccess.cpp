#include "fields/fieldaccess.h"

#include "base/numbertext.h"

#include <QLineEdit>

namespace FieldAccess {

void setNumber(QLineEdit& field, int value)
{
    field.setText(NumberText::integer(value));
}

int number(const QLineEdit& field)
{
    return NumberText::toInteger(field.text());
}

} // namespace FieldAccess
