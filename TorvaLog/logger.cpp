/*
 * Keeps the process-wide list of appenders behind one recursive mutex. LogStream builds a record
 * and hands it to dispatch(), which passes it to every registered appender while holding that
 * lock. isRecorded lets LOG_DEBUG skip building a record that no appender would take.
 */
#include "logger.h"

#include "abstractappender.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QVector>

namespace {

struct Registry
{
    // Recursive: an appender may itself log while a record is dispatched.
    QRecursiveMutex mutex;
    QVector<AbstractAppender*> appenders;
};

Registry& registry()
{
    // A function-local static is built on first use, so an appender registered from another static
    // initializer does not depend on initialization order.
    static Registry instance;
    return instance;
}

} // namespace

LogStream Logger::write(LogLevel level, const char* file, int line, const char* function)
{
    return LogStream(level, file, line, function);
}

void Logger::registerAppender(AbstractAppender* appender)
{
    if (!appender)
        return;
    Registry& r = registry();
    QMutexLocker locker(&r.mutex);
    // Null pointers and repeated registrations are ignored, so an appender receives each record
    // once.
    if (!r.appenders.contains(appender))
        r.appenders.append(appender);
}

void Logger::removeAppender(AbstractAppender* appender)
{
    Registry& r = registry();
    QMutexLocker locker(&r.mutex);
    r.appenders.removeAll(appender);
}

QString Logger::levelToString(LogLevel level)
{
    switch (level) {
    case Debug:
        return QStringLiteral("Debug");
    case Info:
        return QStringLiteral("Info");
    case Warning:
        return QStringLiteral("Warning");
    case Error:
        return QStringLiteral("Error");
    case Fatal:
        return QStringLiteral("Fatal");
    }
    // A value outside the enum gives an empty string.
    return QString();
}

bool Logger::isRecorded(LogLevel level)
{
    Registry& r = registry();
    QMutexLocker locker(&r.mutex);
    for (const AbstractAppender* appender : qAsConst(r.appenders)) {
        // Levels compare by enum value, Debug lowest; with no appender registered this is false
        // for every level.
        if (level >= appender->detailsLevel())
            return true;
    }
    return false;
}

void Logger::dispatch(LogLevel level, const char* file, int line, const char* function,
                      const QString& message)
{
    // The time is taken once, so every appender stamps the record with the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    Registry& r = registry();
    // The lock is held through all the writes, so removeAppender on another thread waits until the
    // current record has been delivered.
    QMutexLocker locker(&r.mutex);
    for (AbstractAppender* appender : qAsConst(r.appenders))
        appender->write(now, level, file, line, function, message);
}
