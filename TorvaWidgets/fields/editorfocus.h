#pragma once

class QFocusEvent;
class QWidget;

// How an editor made of fields, which takes the focus itself, passes it on
// to its fields, so that Shift+Tab walks back through them as Tab walks on.
namespace EditorFocus {

// For the editor's focusInEvent. Entered forwards (Tab or any other
// reason), the focus goes to `first`; when that field is off the editor
// keeps it, one Tab stop of its own. Entered backwards from outside, the
// focus goes to the last of the editor's fields that Tab stops at (the
// deepest one of a nested editor); with none, the editor keeps it. Left
// backwards from its fields, the focus goes on to the stop before the editor,
// unless the editor is a stop of its own.
void handOn(QWidget& editor, QWidget& first, const QFocusEvent& event);

} // namespace EditorFocus
