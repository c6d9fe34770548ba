/*
 * Keeps a failure code and message; message() returns empty whenever the code is NO_ERROR,
 * including after clear.
 */
#include "errorinfo.h"

#include <utility>

ErrorInfo::ErrorInfo()
    : err(NO_ERROR)
{
}

void ErrorInfo::set(errorcode_t newCode, QString newMessage)
{
    err = newCode;
    msg = std::move(newMessage);
}

void ErrorInfo::clear()
{
    err = NO_ERROR;
}

ErrorInfo::errorcode_t ErrorInfo::code() const
{
    return err;
}

QString ErrorInfo::message() const
{
    return err == NO_ERROR ? QString() : msg;
}
