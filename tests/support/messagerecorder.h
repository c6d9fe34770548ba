#pragma once

#include <QStringList>
#include <QtGlobal>

// Records, while it lives, the Qt messages whose text holds one of the given
// fragments; every other message goes on to the handler installed before.
class MessageRecorder {
public:
    explicit MessageRecorder(const QStringList& fragments);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QStringList messages;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    const QStringList fragments;
    MessageRecorder* const outer;
    const QtMessageHandler previous;
};
