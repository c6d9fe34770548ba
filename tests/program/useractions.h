#pragma once

#include <QString>

class QAbstractItemView;
class QWidget;

// What a person does to one field, by the kind of the field: types into a
// line edit, an editable combo box, a date field or a text box (replacing
// what it held), picks the item with that text in a list, or clicks a check
// box or button. Leaves the field with Tab, so editing finishes.
namespace UserActions {

void enter(QWidget* field, const QString& text);
// Types without leaving the field: text-edited handlers run, editing does not finish.
void type(QWidget* field, const QString& text);
// Only the keys, into whatever has the focus in the field (such as a cell editor).
void typeKeys(QWidget* field, const QString& text);
void pick(QWidget* combo, const QString& text);
void click(QWidget* field);
// Opens the cell's editor with F2 as a person does, replaces its text and
// commits it with Return.
void editCell(QAbstractItemView* view, int row, int column, const QString& text);

} // namespace UserActions
