#pragma once

#include <QBuffer>

// A device that runs out of room, as a full disk does: it keeps the first
// `room` bytes written to it, and a write that does not fit whole fails
// (returns -1) and writes nothing. Opened by the test like any buffer.
class FailingDevice : public QBuffer
{
public:
    explicit FailingDevice(qint64 room);

protected:
    qint64 writeData(const char* data, qint64 len) override;

private:
    qint64 room;
    qint64 written = 0;
};
