#pragma once

#include <TorvaLog/abstractappender.h>

#include <QList>
#include <QString>

// An appender that keeps every record it is given, so a test can look at
// what the code under test logged and where.
class RecordingAppender : public AbstractAppender
{
public:
    struct Record
    {
        Logger::LogLevel level;
        QString file;
        int line;
        QString function;
        QString message;
    };
    QList<Record> records;

    // Whether a record of this level has the text in its message.
    bool has(Logger::LogLevel level, const QString& part) const;

protected:
    void append(const QDateTime& timeStamp, Logger::LogLevel logLevel, const char* file, int line,
                const char* function, const QString& message) override;
};
