/*
 * Fills a Unit with the identifiers of recorded sound clips, in the row layout the Common engine
 * reads: digit rows indexed by the digit itself, and three forms of each group word.
 */
#include "audio.h"

#include "unit.h"

void Audio::setDigits(Unit& u)
{
    u.addDigits({QString(), QStringLiteral("1f"), QStringLiteral("2f")});

    QStringList units{QStringLiteral("0"), QStringLiteral("1m"), QStringLiteral("2m")};
    for (int n = 3; n <= 19; ++n)
        units.append(QString::number(n));
    u.addDigits(units);

    // Empty leading entries keep the index equal to the digit, so tens index 2 gives 20 and
    // hundreds index 1 gives 100.
    QStringList tens{QString(), QString()};
    QStringList hundreds{QString()};
    for (int n = 2; n <= 9; ++n)
        tens.append(QString::number(n * 10));
    for (int n = 1; n <= 9; ++n)
        hundreds.append(QString::number(n * 100));
    u.addDigits(tens);
    u.addDigits(hundreds);
}

void Audio::setNumbers(Unit& u)
{
    setDigits(u);
    // There are no clips past the billions: larger amounts get no clips at all.
    u.setDiv({1000, 1000, 1000});
    // Thousands read 1 and 2 from the first digit row, and millions and billions from the units
    // row.
    u.setSexMap({u.sex(), 0, 1, 1});
    u.addPost({QString(), QStringLiteral("thousands_1"), QStringLiteral("миллион"),
               QStringLiteral("миллиард")});
    u.addPost({QString(), QStringLiteral("thousands_2-4"), QStringLiteral("миллиона"),
               QStringLiteral("миллиарда")});
    u.addPost({QString(), QStringLiteral("thousands_5-0"), QStringLiteral("миллионов"),
               QStringLiteral("миллиардов")});
}
