#pragma once

#include "abstractappender.h"
#include "torvalog_export.h"

#include <QFile>
#include <QMutex>

// Appends formatted records to a file, opening it (append mode, created when
// missing) whenever a record arrives while it is closed.
class TORVALOG_EXPORT FileAppender : public AbstractAppender
{
public:
    explicit FileAppender(const QString& fileName = QString());
    ~FileAppender() override;

    QString fileName() const;
    void setFileName(const QString& fileName);

protected:
    void append(const QDateTime& timeStamp, Logger::LogLevel logLevel, const char* file, int line,
                const char* function, const QString& message) override;

    // For subclasses that manage the file (rotation): both expect m_fileLock held.
    bool openFile();
    void closeFile();

    QFile m_logFile;
    // Held for every write and by subclasses while they move the file.
    mutable QMutex m_fileLock;
};
