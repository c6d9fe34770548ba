/*
 * Writes each record to a file that is opened only when a record arrives; setFileName closes the
 * current file so that the next record opens the new path.
 */
#include "fileappender.h"

#include <QMutexLocker>

FileAppender::FileAppender(const QString& fileName)
{
    // With the default empty name no file is ever opened, and records are dropped until a name is
    // set.
    setFileName(fileName);
}

FileAppender::~FileAppender()
{
    // Unregister before the file goes away, so no record arrives half-destroyed.
    Logger::removeAppender(this);
    QMutexLocker locker(&m_fileLock);
    // Closing under the lock keeps a subclass that is moving the file from seeing it half-closed.
    closeFile();
}

QString FileAppender::fileName() const
{
    QMutexLocker locker(&m_fileLock);
    return m_logFile.fileName();
}

void FileAppender::setFileName(const QString& fileName)
{
    QMutexLocker locker(&m_fileLock);
    closeFile();
    m_logFile.setFileName(fileName);
}

bool FileAppender::openFile()
{
    if (m_logFile.isOpen())
        return true;
    if (m_logFile.fileName().isEmpty())
        return false;
    // Text mode writes line ends in the platform's form; a failed open drops this record and is
    // tried again on the next one.
    return m_logFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

void FileAppender::closeFile()
{
    if (m_logFile.isOpen())
        m_logFile.close();
}

void FileAppender::append(const QDateTime& timeStamp, Logger::LogLevel logLevel,
                          const char* file, int line, const char* function,
                          const QString& message)
{
    QMutexLocker locker(&m_fileLock);
    if (!openFile())
        return;
    m_logFile.write(formatRecord(timeStamp, logLevel, file, line, function, message).toUtf8());
    // Flushing after every record keeps the file complete up to the last record if the process
    // dies.
    m_logFile.flush();
}
