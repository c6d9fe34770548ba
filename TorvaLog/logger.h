#pragma once

#include "logstream.h"
#include "torvalog_export.h"

class AbstractAppender;

// Process-wide entry point of the log: records are written through a stream
// returned by write() and handed to every registered appender when the
// stream goes out of scope.
class TORVALOG_EXPORT Logger
{
public:
    enum LogLevel { Debug = 0, Info, Warning, Error, Fatal };

    static LogStream write(LogLevel level, const char* file, int line, const char* function);

    // The logger does not own appenders: whoever registers one keeps it alive
    // until it is removed or the process ends.
    static void registerAppender(AbstractAppender* appender);
    static void removeAppender(AbstractAppender* appender);

    static QString levelToString(LogLevel level);

    // True when a registered appender takes records of this level.
    static bool isRecorded(LogLevel level);

    // Called by LogStream once its record is complete.
    static void dispatch(LogLevel level, const char* file, int line, const char* function,
                         const QString& message);
};

// A Debug record is built only when an appender takes Debug records: with none,
// the values streamed into it are neither evaluated nor formatted. The loop runs
// its one statement at most once and, unlike an if, leaves no else to dangle.
#define LOG_DEBUG()                                                                                \
    for (bool torvaLogDebugOn = Logger::isRecorded(Logger::Debug); torvaLogDebugOn;                \
         torvaLogDebugOn = false)                                                                  \
    Logger::write(Logger::Debug, __FILE__, __LINE__, Q_FUNC_INFO)
#define LOG_INFO() Logger::write(Logger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
#define LOG_WARNING() Logger::write(Logger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
#define LOG_ERROR() Logger::write(Logger::Error, __FILE__, __LINE__, Q_FUNC_INFO)
#define LOG_FATAL() Logger::write(Logger::Fatal, __FILE__, __LINE__, Q_FUNC_INFO)
