#pragma once

#include <QList>

class QWidget;

// Tab order behind an embedded editor that hands its focus to its first field.
namespace FocusChain {

// Qt places a widget ordered after such an editor ahead of the editor's own
// fields, where Tab never reaches it. This sets the order again: the widgets
// follow the editor's last field, in the order given.
void placeAfter(QWidget* editor, const QList<QWidget*>& following);

} // namespace FocusChain
