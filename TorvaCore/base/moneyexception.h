#pragma once

#include "kelmorac_export.h"

#include <QException>

// Thrown by Money when the number of a null amount is read or a text form it
// does not support is asked for.
class KELMORAC_EXPORT MoneyException : public QException
{
public:
    MoneyException() = default;
    ~MoneyException() noexcept override;

    void raise() const override;
    MoneyException* clone() const override;
};
