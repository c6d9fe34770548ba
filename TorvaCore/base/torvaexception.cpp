/*
 * Stores the module and line of the throw site for reporting. raise and clone let QException
 * rethrow and copy the exception across threads as its own type.
 */
#include "torvaexception.h"

#include <utility>

TorvaException::TorvaException(QString module, int line)
    : _module(std::move(module))
    , _line(line)
{
}

TorvaException::TorvaException(const char* module, int line)
    : TorvaException(QString::fromUtf8(module), line)
{
}

TorvaException::~TorvaException() noexcept = default;

QString TorvaException::module() const
{
    return _module;
}

QString TorvaException::desc() const
{
    return _desc;
}

int TorvaException::line() const
{
    return _line;
}

void TorvaException::raise() const
{
    throw *this;
}

TorvaException* TorvaException::clone() const
{
    return new TorvaException(*this);
}
