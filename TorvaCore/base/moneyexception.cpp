/*
 * Lets QException rethrow or copy a MoneyException without losing its type.
 */
#include "moneyexception.h"

MoneyException::~MoneyException() noexcept = default;

void MoneyException::raise() const
{
    throw *this;
}

MoneyException* MoneyException::clone() const
{
    return new MoneyException(*this);
}
