// Times the comparative approach on tables of 100, 1,000 and 5,000 analogs
// with all nine correction tables filled: a sort by corrected price, a
// regression with its best curve, the average value and a refresh of the
// correction tables, next to the floor measured in the same run: every
// line's corrected price computed once.
#include "analogtable.h"
#include "evaluationanalogix.h"

#include "base/money.h"
#include "base/real.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"

#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

QString name(const char* kind, int n)
{
    return QString::fromLatin1(kind) + QString::number(n);
}

void fill(EvaluationAnalogix& x, int lines)
{
    AnalogTable& t = x.getAnalogTable();
    for (int i = 0; i < lines; ++i) {
        t.insertLine();
        t.setIsUsed(i, i % 17 != 0);
        t.setModel(i, name("model ", i % std::max(1, lines / 5)));
        t.setBrand(i, name("brand ", i % 7));
        t.setEquipment(i, name("equipment ", i % 10));
        t.setBody(i, name("body ", i % 5));
        t.setPower(i, Real(100 + (i % 15) * 10.5));
        t.setTransmission(i, name("transmission ", i % 3));
        t.setCondition(i, name("condition ", i % 3));
        t.setLocation(i, name("location ", i % 10));
        t.setState(i, name("state ", i % 5));
        t.setActuality(i, name("actuality ", i % 3));
        t.setYear(i, 2000 + i % 15);
        t.setMileage(i, Real(20000 + (i * 7919) % 200000));
        Money price;
        t.setPriceSource(i, price.let(static_cast<long long>(30000000 + (i * 104729LL) % 90000000)));
    }
    // The correction tables take their lines from the analog table first, then get costs.
    // COST_ONLY tables get 0 down to -600,000 in steps of 100,000. All others get 90,000,000 plus
    // up to 2,900,000.
    const QList<CorrectionTable*> tables = x.correctionTables();
    for (CorrectionTable* table : tables) {
        table->refreshFromAnalogTable();
        for (int r = 0; r < table->lineCount(); ++r) {
            Money cost;
            if (table->getUsageMode() == CorrectionTable::COST_ONLY)
                cost.let(static_cast<long long>(-100000 * (r % 7)));
            else
                cost.let(static_cast<long long>(90000000 + 100000 * (r % 30)));
            table->setCost(r, cost);
        }
    }
}

// The best of a few runs, in milliseconds.
double timed(const std::function<void()>& work, int runs = 3)
{
    // A best of -1 marks that nothing has been measured yet. It is what comes back when runs is 0.
    double best = -1;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (best < 0 || ms < best)
            best = ms;
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    // The approach holds the pictures its graphs are rendered into.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object must exist before any approach is built.
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("analogs"), 8)
               .arg(QStringLiteral("floor ms"), 10)
               .arg(QStringLiteral("sort ms"), 10)
               .arg(QStringLiteral("regr. ms"), 10)
               .arg(QStringLiteral("average ms"), 11)
               .arg(QStringLiteral("refresh ms"), 11);
    for (int lines : {100, 1000, 5000}) {
        // A fresh storage, model and approach for each size, so the sizes never share lines.
        EvaluationTagStorage store;
        Torvane tv(store);
        EvaluationAnalogix x(tv);
        tv.registerApproach(ANALOGIXARE, x);
        x.setAnalogFullCost(Money().let(100000000LL));
        store.setTag(QStringLiteral("ДАТА_ОЦЕНКИ"), QDate(2016, 6, 11));
        store.setTag(QStringLiteral("ДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА"), QDate(2016, 6, 11));
        store.setTag(QStringLiteral("ДАТА_ВЫПУСКА_ТС"), QDate(2008, 3, 1));
        fill(x, lines);
        AnalogTable& t = x.getAnalogTable();

        // Results feed a checksum so no measured work is discarded. A zero checksum after a size
        // ends the run with exit code 1.
        long long checksum = 0;
        const double floor = timed([&] {
            Money price;
            for (int i = 0; i < t.lineCount(); ++i)
                checksum += t.getPrice(i, price).isNull() ? 0 : 1;
        });
        // The direction alternates, so consecutive runs never sort a table already in the
        // requested order.
        int order = 0;
        const double sort = timed([&] {
            t.sortByPrice(order++ % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
        });
        RegressionMethod& rm = x.getRegressionMethod();
        const double regression = timed([&] {
            if (rm.isBestApproximation())
                checksum += rm.getBestApproximation().getType();
        });
        AverageMethod& am = x.getAverageMethod();
        const double average = timed([&] {
            Money value;
            checksum += am.getFullCost(value).isNull() ? 0 : 1;
        });
        const QList<CorrectionTable*> tables = x.correctionTables();
        const double refresh = timed([&] {
            for (CorrectionTable* table : tables)
                table->refreshFromAnalogTable();
        });
        out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg(lines, 8)
                   .arg(floor, 10, 'f', 2)
                   .arg(sort, 10, 'f', 2)
                   .arg(regression, 10, 'f', 2)
                   .arg(average, 11, 'f', 2)
                   .arg(refresh, 11, 'f', 2);
        out.flush();
        tv.unregisterApproach(ANALOGIXARE);
        if (checksum == 0)
            return 1;
    }
    return 0;
}
