/*
 * Writes log records through the base appender and rotates the file into numbered copies once it
 * grows past a limit. After each append, the file size is read under the base's file lock and
 * compared with rotateLimit and retryAbove. rotate() closes the file, moves each copy up by one,
 * then moves the live file to copy 1, or deletes it when fewer than two copies are kept. A failed
 * move raises retryAbove, so the next attempt waits one more limit.
 */
#include "fileappenderrotated.h"

#include <QFile>
#include <QMutexLocker>

namespace {

// For "app.log" and 2 this gives "app.log.2".
QString copyName(const QString& fname, int k)
{
    return QStringLiteral("%1.%2").arg(fname).arg(k);
}

} // namespace

FileAppenderRotated::FileAppenderRotated(const QString& fileName, qlonglong lim)
    : FileAppender(fileName)
    , rotateLimit(lim)
    , rotateCount(9)
    , retryAbove(0)
{
}

FileAppenderRotated::~FileAppenderRotated() = default;

void FileAppenderRotated::setRotateLimit(qlonglong val)
{
    rotateLimit = val;
}

qint64 FileAppenderRotated::getRotateLimit() const
{
    return rotateLimit;
}

void FileAppenderRotated::setRotateCount(int val)
{
    rotateCount = val;
}

int FileAppenderRotated::getRotateCount() const
{
    return rotateCount;
}

void FileAppenderRotated::append(const QDateTime& timeStamp, Logger::LogLevel logLevel,
                                 const char* file, int line, const char* function,
                                 const QString& message)
{
    FileAppender::append(timeStamp, logLevel, file, line, function, message);
    qint64 sz;
    {
        QMutexLocker locker(&m_fileLock);
        sz = m_logFile.size();
    }
    // With a limit of 1000 and a failed move at 1200 bytes, retryAbove is 2200, so records go on
    // into the file until it passes 2200 bytes.
    if (sz <= rotateLimit || sz <= retryAbove)
        return;
    rotate();
}

bool FileAppenderRotated::renameFile(const QString& from, const QString& to)
{
    return QFile::rename(from, to);
}

void FileAppenderRotated::rotate()
{
    const QString fname = fileName();
    QMutexLocker locker(&m_fileLock);
    closeFile();

    if (rotateCount > 1) {
        for (int k = rotateCount - 1; k >= 1; --k) {
            const QString oldfn = copyName(fname, k);
            const QString newfn = copyName(fname, k + 1);
            if (QFile::exists(oldfn)) {
                if (QFile::exists(newfn))
                    QFile::remove(newfn);
                renameFile(oldfn, newfn);
            }
        }
        if (renameFile(fname, copyName(fname, 1))) {
            retryAbove = 0;
        } else {
            // Keep writing into the oversized file and try again one limit later.
            retryAbove = QFile(fname).size() + rotateLimit;
        }
    } else {
        QFile::remove(fname);
    }
}
