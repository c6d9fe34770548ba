// Spells 20,000 amounts of money in words the way the report tags do
// (`<#...#R#>`), and prints the best time of a few runs.

#include "base/money.h"
#include "base/tagutils.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

const int amounts = 20000;
const int runs = 3;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    double best = -1;
    qint64 letters = 0;
    for (int run = 0; run < runs; ++run) {
        letters = 0;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < amounts; ++i) {
            Money m;
            m.let(static_cast<long long>(i) * 7919 + 1234567);
            QString words;
            TagUtils::condProcessFlagMONEY(SUMM_IN_WORDS, m, words);
            letters += words.size();
        }
        const double t = timer.nsecsElapsed() / 1e6;
        if (best < 0 || t < best)
            best = t;
    }
    std::printf("%d amounts in words: %.1f ms (%lld letters)\n", amounts, best,
        static_cast<long long>(letters));
    return 0;
}
