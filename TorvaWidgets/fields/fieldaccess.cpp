/*
 * Writes a whole number as locale text through NumberText, and reads it back once NumberField has
 * settled the field.
 */
#include "fields/fieldaccess.h"

#include "fields/numberfield.h"

#include "base/numbertext.h"

#include <QLineEdit>

namespace FieldAccess {

void setNumber(QLineEdit& field, int value)
{
    field.setText(NumberText::integer(value));
}

int number(QLineEdit& field)
{
    return NumberField::integer(field);
}

} // namespace FieldAccess
