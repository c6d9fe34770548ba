/*
 * Captures matching Qt messages through a process-wide handler. Recorders nest: each keeps the
 * recorder it replaced in `outer` and the handler it replaced in `previous`, so recorders must be
 * destroyed in reverse order of creation.
 */
#include "messagerecorder.h"

namespace {

MessageRecorder* current = nullptr;

} // namespace

MessageRecorder::MessageRecorder(const QStringList& fragments)
    : fragments(fragments)
    , outer(current)
    , previous(qInstallMessageHandler(&MessageRecorder::handle))
{
    current = this;
}

MessageRecorder::~MessageRecorder()
{
    current = outer;
    qInstallMessageHandler(previous);
}

void MessageRecorder::handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    for (const QString& fragment : current->fragments) {
        if (text.contains(fragment)) {
            current->messages << text;
            return;
        }
    }
    if (current->previous)
        current->previous(type, context, text);
}
