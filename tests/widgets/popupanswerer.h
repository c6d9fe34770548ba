#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

// Answers the windows that code under test opens and waits on (message boxes,
// menus, dialogs): every window of the given class that is shown while the
// answerer lives is counted, its text kept, and handed to the answer once the
// event loop turns inside the window's own loop. The default answer closes it.
class PopupAnswerer : public QObject {
    Q_OBJECT

public:
    using Answer = std::function<void(QWidget*)>;

    explicit PopupAnswerer(const char* className, Answer answer = Answer());
    ~PopupAnswerer() override;

    int count() const { return texts.size(); }
    // The text of each shown message box; the window title of other windows.
    QStringList texts;
    QStringList titles;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const char* className;
    Answer answer;
};
