#pragma once

#include "logger.h"
#include "torvalog_export.h"

#include <QDateTime>
#include <QString>

// Destination of log records. Records below the appender's threshold are
// dropped; the rest are formatted and written by append().
class TORVALOG_EXPORT AbstractAppender
{
public:
    AbstractAppender();
    virtual ~AbstractAppender();

    Logger::LogLevel detailsLevel() const;
    void setDetailsLevel(Logger::LogLevel level);

    void write(const QDateTime& timeStamp, Logger::LogLevel logLevel, const char* file, int line,
               const char* function, const QString& message);

    // One line: time, level, function, location and message.
    static QString formatRecord(const QDateTime& timeStamp, Logger::LogLevel logLevel,
                                const char* file, int line, const char* function,
                                const QString& message);

protected:
    virtual void append(const QDateTime& timeStamp, Logger::LogLevel logLevel, const char* file,
                        int line, const char* function, const QString& message) = 0;

private:
    Logger::LogLevel m_detailsLevel;
};
