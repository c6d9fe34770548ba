#pragma once

#include <QString>

class QLabel;
class QWidget;

// Widgets of the page forms, named by their object names.
namespace FormFields {

// A widget of the form, named.
template <class Widget> Widget* make(QWidget* parent, const QString& objectName)
{
    Widget* widget = new Widget(parent);
    widget->setObjectName(objectName);
    return widget;
}

// A field label; the buddy takes the focus on the label's mnemonic.
QLabel* label(
    QWidget* parent, const QString& objectName, const QString& text, QWidget* buddy = nullptr);

// The background that marks the key inputs of the pages.
QString keyInputStyle();

} // namespace FormFields
