#pragma once

class QString;
class QWidget;

// The message boxes of the catalog dialogs: parented to the dialog, an OK
// button for errors, Yes and No for questions.
namespace DialogPrompts {

void error(QWidget* parent, const QString& text);
// True when the user answered Yes.
bool question(QWidget* parent, const QString& text);

} // namespace DialogPrompts
