/*
 * Base of every log destination: write() drops a record below the appender's own threshold and
 * passes the rest to the subclass's append(), which may build its text with the shared
 * formatRecord().
 */
#include "abstractappender.h"

#include <QFileInfo>

// The threshold starts at Debug, the lowest level, so a new appender takes every record until
// setDetailsLevel raises it.
AbstractAppender::AbstractAppender()
    : m_detailsLevel(Logger::Debug)
{
}

AbstractAppender::~AbstractAppender()
{
    // Once unregistered, the appender gets no further records; for an appender that was never
    // registered this does nothing.
    Logger::removeAppender(this);
}

Logger::LogLevel AbstractAppender::detailsLevel() const
{
    return m_detailsLevel;
}

void AbstractAppender::setDetailsLevel(Logger::LogLevel level)
{
    m_detailsLevel = level;
}

void AbstractAppender::write(const QDateTime& timeStamp, Logger::LogLevel logLevel,
                             const char* file, int line, const char* function,
                             const QString& message)
{
    if (logLevel < m_detailsLevel)
        return;
    append(timeStamp, logLevel, file, line, function, message);
}

QString AbstractAppender::formatRecord(const QDateTime& timeStamp, Logger::LogLevel logLevel,
                                       const char* file, int line, const char* function,
                                       const QString& message)
{
    // The level is padded to seven characters, the width of "Warning", so messages line up; the
    // file keeps only its name ("/src/app/main.cpp" becomes "main.cpp"), and a null file or
    // function prints as empty.
    return QStringLiteral("%1 [%2] <%3> %4:%5 %6\n")
        .arg(timeStamp.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")),
             Logger::levelToString(logLevel).leftJustified(7),
             QString::fromUtf8(function ? function : ""),
             QFileInfo(QString::fromUtf8(file ? file : "")).fileName(),
             QString::number(line), message);
}
