/*
 * A QBuffer that fails any write crossing its byte limit, returning -1 and storing nothing.
 */
#include "failingdevice.h"

FailingDevice::FailingDevice(qint64 room)
    : room(room)
{
}

qint64 FailingDevice::writeData(const char* data, qint64 len)
{
    if (written + len > room)
        return -1;
    written += len;
    return QBuffer::writeData(data, len);
}
