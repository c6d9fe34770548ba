/*
 * Prints each record to standard error as one formatted line, flushed at once.
 */
#include "consoleappender.h"

#include <QMutexLocker>

#include <cstdio>

void ConsoleAppender::append(const QDateTime& timeStamp, Logger::LogLevel logLevel,
                             const char* file, int line, const char* function,
                             const QString& message)
{
    // The lock keeps lines from two threads from interleaving.
    QMutexLocker locker(&m_lock);
    const QByteArray record =
        formatRecord(timeStamp, logLevel, file, line, function, message).toLocal8Bit();
    std::fwrite(record.constData(), 1, size_t(record.size()), stderr);
    std::fflush(stderr);
}
