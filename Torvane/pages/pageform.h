#pragma once

#include <QString>

#include <initializer_list>

class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;

// Parts every input page form starts with.
namespace PageForm {

// Gives the page a frameless scroll area that fills it and gives the
// vertical layout of the area's content.
QVBoxLayout* scrolled(QWidget* page);
// The page's vertical layout: that of its scroll area's content, else the
// one the page has, or a new one.
QVBoxLayout* layout(QWidget* page);
// The page title in 14-point bold, added to the layout.
QLabel* title(QWidget* page, QVBoxLayout* layout, const char* objectName, const QString& text);
// The horizontal line under the title, added to the layout.
QFrame* line(QWidget* page, QVBoxLayout* layout, const char* objectName);
// Tab moves through the fields in the order given; a composite editor among
// them keeps its own fields, in their own order, before the next field.
void tabOrder(std::initializer_list<QWidget*> fields);

} // namespace PageForm
