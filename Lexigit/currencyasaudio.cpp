/*
 * Fills the kopeck and ruble units with sound clip identifiers instead of words, so the inherited
 * conversion yields clip names in speaking order.
 */
#include "currencyasaudio.h"

#include "audio.h"
#include "unit.h"

CurrencyAsAudio::CurrencyAsAudio()
{
    _unitList.unit(0).setName({QString(), QStringLiteral("cent_1"), QStringLiteral("cent_2-4"),
                               QStringLiteral("cent_5-0")});
    _unitList.unit(1).setName({QString(), QStringLiteral("rouble_1"),
                               QStringLiteral("rouble_2-4"), QStringLiteral("rouble_5-0")});
    Audio audio;
    audio.setNumbers(_unitList.unit(0));
    audio.setNumbers(_unitList.unit(1));
}
