/*
 * Names the kopeck and ruble units in Russian, with index 0 left empty, then adds the number
 * words; Currency's constructor has already set the genders that setNumbers reads.
 */
#include "currencyaswords.h"

#include "unit.h"
#include "words.h"

CurrencyAsWords::CurrencyAsWords()
{
    _unitList.unit(0).setName({QString(), QStringLiteral("копейка"), QStringLiteral("копейки"),
                               QStringLiteral("копеек")});
    _unitList.unit(1).setName({QString(), QStringLiteral("рубль"), QStringLiteral("рубля"),
                               QStringLiteral("рублей")});
    Words words;
    words.setNumbers(_unitList.unit(0));
    words.setNumbers(_unitList.unit(1));
}
