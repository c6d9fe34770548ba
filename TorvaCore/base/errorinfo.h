#pragma once

#include "kelmorac_export.h"

#include <QString>

// Why a long operation failed, kept by the operation and read by its owner
// once the operation has signalled its end.
class KELMORAC_EXPORT ErrorInfo
{
public:
    enum errorcode_t {
        NO_ERROR = 0,
        FILE_WRITE_ERROR = 1,
        FILE_READ_ERROR = 2,
        NETWORK_ERROR = 3,
        UNKNOWN_ERROR = 4
    };

    ErrorInfo();

    void set(errorcode_t newCode, QString newMessage);
    // Keeps the old text, which message() no longer reports.
    void clear();

    virtual errorcode_t code() const;
    virtual QString message() const;

private:
    errorcode_t err;
    QString msg;
};
