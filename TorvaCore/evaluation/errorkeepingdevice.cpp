/*
 * A device that accepts only writes and seeks, passes both through to a file, and keeps the file's
 * first error text. Reads always fail, isSequential is false so a writer may seek, and the size is
 * taken from the file.
 */
#include "errorkeepingdevice.h"

#include <QFileDevice>

ErrorKeepingDevice::ErrorKeepingDevice(QFileDevice& file)
    : file(file)
{
}

bool ErrorKeepingDevice::isSequential() const
{
    return false;
}

bool ErrorKeepingDevice::seek(qint64 pos)
{
    if (!file.seek(pos)) {
        keepError();
        return false;
    }
    // The file moves first; QIODevice::seek then moves this device's own position so pos() stays
    // in step with the file.
    return QIODevice::seek(pos);
}

qint64 ErrorKeepingDevice::size() const
{
    return file.size();
}

const QString& ErrorKeepingDevice::getError() const
{
    return error;
}

qint64 ErrorKeepingDevice::readData(char*, qint64)
{
    return -1;
}

// The rest of a short write is written again, so that the failure shows
// with its reason.
qint64 ErrorKeepingDevice::writeData(const char* data, qint64 len)
{
    qint64 written = 0;
    while (written < len) {
        const qint64 n = file.write(data + written, len - written);
        // Zero counts as a failure as well, so a file that accepts nothing cannot make the loop
        // run forever.
        if (n <= 0) {
            keepError();
            return -1;
        }
        written += n;
    }
    return written;
}

void ErrorKeepingDevice::keepError()
{
    // Only the first error is kept, and a failure the file does not report as an error records
    // nothing.
    if (error.isEmpty() && file.error() != QFileDevice::NoError)
        error = file.errorString();
}
