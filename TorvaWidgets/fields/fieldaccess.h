#pragma once

class QLineEdit;

// Whole numbers in free-text fields, as the pages show and read them.
namespace FieldAccess {

// -1 empties the field; any other value is shown in the user's locale.
void setNumber(QLineEdit& field, int value);
// The text as a whole number, in the user's locale or plain, once a number
// field has settled (NumberField); -1 when it is empty or not a whole number.
int number(QLineEdit& field);

} // namespace FieldAccess
