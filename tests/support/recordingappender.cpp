/*
 * Keeps every log record in memory in arrival order and drops the time stamp; has() scans the
 * records linearly for a matching level and a substring of the message.
 */
#include "recordingappender.h"

bool RecordingAppender::has(Logger::LogLevel level, const QString& part) const
{
    for (const Record& record : records)
        if (record.level == level && record.message.contains(part))
            return true;
    return false;
}

void RecordingAppender::append(const QDateTime&, Logger::LogLevel logLevel, const char* file,
                               int line, const char* function, const QString& message)
{
    records.append(
        {logLevel, QString::fromUtf8(file), line, QString::fromUtf8(function), message});
}
