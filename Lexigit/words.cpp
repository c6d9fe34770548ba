/*
 * Loads a unit with the Russian number words: four digit rows, five group levels up to trillions,
 * and three grammatical forms of each group word. The shared conversion indexes all of them by
 * position.
 */
#include "words.h"

#include "unit.h"

void Words::setDigits(Unit& u)
{
    // Row 0 holds the feminine forms of 1 and 2; index 0 stays empty because zero has no gendered
    // form.
    u.addDigits({QString(), QStringLiteral("одна"), QStringLiteral("две")});
    // Row 1 spells 0 to 19 directly by index, which covers the teens that tens and units cannot
    // compose.
    u.addDigits({QStringLiteral("ноль"),         QStringLiteral("один"),
                 QStringLiteral("два"),          QStringLiteral("три"),
                 QStringLiteral("четыре"),       QStringLiteral("пять"),
                 QStringLiteral("шесть"),        QStringLiteral("семь"),
                 QStringLiteral("восемь"),       QStringLiteral("девять"),
                 QStringLiteral("десять"),       QStringLiteral("одиннадцать"),
                 QStringLiteral("двенадцать"),   QStringLiteral("тринадцать"),
                 QStringLiteral("четырнадцать"), QStringLiteral("пятнадцать"),
                 QStringLiteral("шестнадцать"),  QStringLiteral("семнадцать"),
                 QStringLiteral("восемнадцать"), QStringLiteral("девятнадцать")});
    // Row 2 is indexed by the tens digit, and 0 and 1 stay empty because 0 to 19 come from row 1;
    // row 3 below is indexed by the hundreds digit.
    u.addDigits({QString(), QString(), QStringLiteral("двадцать"), QStringLiteral("тридцать"),
                 QStringLiteral("сорок"), QStringLiteral("пятьдесят"),
                 QStringLiteral("шестьдесят"), QStringLiteral("семьдесят"),
                 QStringLiteral("восемьдесят"), QStringLiteral("девяносто")});
    u.addDigits({QString(), QStringLiteral("сто"), QStringLiteral("двести"),
                 QStringLiteral("триста"), QStringLiteral("четыреста"), QStringLiteral("пятьсот"),
                 QStringLiteral("шестьсот"), QStringLiteral("семьсот"), QStringLiteral("восемьсот"),
                 QStringLiteral("девятьсот")});
}

void Words::setNumbers(Unit& u)
{
    setDigits(u);
    // The trillions group keeps amounts from 10^12 on from being cut to the
    // last three digits of their billions.
    u.setDiv({1000, 1000, 1000, 1000});
    // Level 0 takes the unit's own gender from sex(), which throws unless setSex ran first;
    // thousands use row 0 (feminine), millions and above use row 1.
    u.setSexMap({u.sex(), 0, 1, 1, 1});
    u.addPost({QString(), QStringLiteral("тысяча"), QStringLiteral("миллион"),
               QStringLiteral("миллиард"), QStringLiteral("триллион")});
    u.addPost({QString(), QStringLiteral("тысячи"), QStringLiteral("миллиона"),
               QStringLiteral("миллиарда"), QStringLiteral("триллиона")});
    u.addPost({QString(), QStringLiteral("тысяч"), QStringLiteral("миллионов"),
               QStringLiteral("миллиардов"), QStringLiteral("триллионов")});
}
