/*
 * Finds the editor's last descendant in focus-chain order by walking once round the chain, then
 * links the given widgets after it one by one.
 */
#include "focuschain.h"

#include <QWidget>

namespace FocusChain {

void placeAfter(QWidget* editor, const QList<QWidget*>& following)
{
    QWidget* last = editor;
    for (QWidget* w = editor->nextInFocusChain(); w && w != editor; w = w->nextInFocusChain()) {
        if (editor->isAncestorOf(w))
            last = w;
    }
    for (QWidget* next : following) {
        QWidget::setTabOrder(last, next);
        last = next;
    }
}

} // namespace FocusChain
