#pragma once

#include "kelmorac_export.h"

#include <QException>
#include <QString>

// Thrown where an invariant is broken. Only the program's top level catches
// it, and all it can tell the user is where the invariant broke, so the throw
// site passes its own __FILE__ and __LINE__.
class KELMORAC_EXPORT TorvaException : public QException
{
public:
    TorvaException(QString module, int line);
    // The throw site's __FILE__, read as UTF-8.
    TorvaException(const char* module, int line);
    ~TorvaException() noexcept override;

    QString module() const;
    QString desc() const;
    int line() const;

    void raise() const override;
    TorvaException* clone() const override;

private:
    QString _module;
    QString _desc;
    int _line;
};
