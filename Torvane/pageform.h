#pragma once

#include <QString>

class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;

// Parts every input page form begins with.
namespace PageForm {

// The page's own vertical layout; one is made when the page has none yet.
QVBoxLayout* pageLayout(QWidget* page);
// The page title: a label in 14-point bold.
QLabel* title(QWidget* parent, const QString& objectName, const QString& text);
// The horizontal line under the title.
QFrame* line(QWidget* parent, const QString& objectName);
// The background that marks the key inputs of the pages.
QString keyInputStyle();
// A field label; the buddy takes the focus on the label's mnemonic.
QLabel* label(QWidget* parent, const QString& objectName, const QString& text,
    QWidget* buddy = nullptr);

// A widget of the form, named.
template <class Widget> Widget* make(QWidget* parent, const QString& objectName)
{
    Widget* widget = new Widget(parent);
    widget->setObjectName(objectName);
    return widget;
}

} // namespace PageForm
