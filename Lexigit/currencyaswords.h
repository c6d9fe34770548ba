#pragma once

#include "currency.h"
#include "lexigit_export.h"

// Spells amounts of money in Russian words with rubles and kopecks.
class LEXIGIT_EXPORT CurrencyAsWords : public Currency
{
public:
    CurrencyAsWords();
};
