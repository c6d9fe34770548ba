#pragma once

#include "abstractappender.h"
#include "torvalog_export.h"

#include <QMutex>

// Writes formatted records to the standard error stream.
class TORVALOG_EXPORT ConsoleAppender : public AbstractAppender
{
protected:
    void append(const QDateTime& timeStamp, Logger::LogLevel logLevel, const char* file, int line,
                const char* function, const QString& message) override;

private:
    QMutex m_lock;
};
