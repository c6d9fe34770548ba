#pragma once

#include <QIODevice>
#include <QString>

class QFileDevice;

// Writes through to an open file and keeps why the first write that failed
// did so. The file itself forgets: a short write is no error to it, and its
// next seek, which a ZIP writer makes after every entry, clears the error.
class ErrorKeepingDevice : public QIODevice
{
public:
    explicit ErrorKeepingDevice(QFileDevice& file);

    bool isSequential() const override;
    bool seek(qint64 pos) override;
    qint64 size() const override;

    // The file's error text of the first failure; empty when none failed.
    const QString& getError() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 len) override;

private:
    void keepError();

    QFileDevice& file;
    QString error;
};
