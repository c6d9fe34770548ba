#pragma once

#include "currency.h"
#include "lexigit_export.h"

// Turns amounts of money into the identifiers of the sound clips that voice
// them, in speaking order. Playing the clips is up to the caller.
class LEXIGIT_EXPORT CurrencyAsAudio : public Currency
{
public:
    CurrencyAsAudio();
};
