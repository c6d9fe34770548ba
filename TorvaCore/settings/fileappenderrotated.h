#pragma once

#include "kelmorac_export.h"

#include <TorvaLog/fileappender.h>

// The program's log file: the base writes every record, and a record that
// pushes the file past the limit turns it into copy ".1", the older copies
// moving up to ".<count>".
class KELMORAC_EXPORT FileAppenderRotated : public FileAppender
{
public:
    FileAppenderRotated(const QString& fileName, qlonglong lim);
    ~FileAppenderRotated() override;

    void setRotateLimit(qlonglong val);
    qint64 getRotateLimit() const;
    void setRotateCount(int val);
    int getRotateCount() const;

protected:
    void append(const QDateTime& timeStamp, Logger::LogLevel logLevel, const char* file, int line,
                const char* function, const QString& message) override;

    // The file move of a rotation; a seam for tests of failed moves.
    virtual bool renameFile(const QString& from, const QString& to);

private:
    void rotate();

    qint64 rotateLimit;
    int rotateCount;
    // Set when the log file could not be moved away: rotating again at every
    // record would push out every older copy within a few records.
    qint64 retryAbove;
};
