// Times the comparative approach's input page on an analog table of 200
// lines: a refresh of the analog table model with its view re-reading every
// cell, a sort through the model, the regression fit and the rendering of
// the report graphs (makeGraphics), next to the floor measured in the same
// run: every cell of the model read once without a view.
#include "analogixwidget.h"
#include "analogtablemodel.h"

#include "analogtable.h"
#include "evaluationanalogix.h"

#include "base/money.h"
#include "base/real.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTableView>
#include <QTextStream>

#include <functional>

namespace {

const int lines = 200;
const int rounds = 20;

void fill(EvaluationAnalogix& x)
{
    AnalogTable& t = x.getAnalogTable();
    for (int i = 0; i < lines; ++i) {
        t.insertLine();
        t.setModel(i, QStringLiteral("model %1").arg(i % 40));
        t.setBrand(i, QStringLiteral("brand %1").arg(i % 7));
        t.setBody(i, QStringLiteral("body %1").arg(i % 5));
        t.setLocation(i, QStringLiteral("location %1").arg(i % 10));
        t.setYear(i, 2000 + i % 19);
        t.setPower(i, Real(100 + (i % 15) * 10.5));
        t.setMileage(i, Real(20000 + (i * 7919) % 200000));
        Money price;
        t.setPriceSource(i, price.let(static_cast<long long>(30000000 + (i * 104729LL) % 90000000)));
    }
    for (CorrectionTable* table : x.correctionTables())
        table->refreshFromAnalogTable();
}

// Mean time of one run in milliseconds.
double time(const std::function<void(int)>& run)
{
    run(0);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        run(i);
    return timer.nsecsElapsed() / 1e6 / rounds;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    EvaluationTagStorage store;
    store.setTag(QStringLiteral("ДАТА_ОЦЕНКИ"), QDate(2020, 1, 1));
    store.setTag(QStringLiteral("ДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА"), QDate(2020, 1, 1));
    store.setTag(QStringLiteral("ДАТА_ВЫПУСКА_ТС"), QDate(2012, 1, 1));
    Torvane tv(store);
    EvaluationAnalogix approach(tv);
    tv.registerApproach(ANALOGIXARE, approach);
    fill(approach);

    AnalogTableModel model;
    model.setTable(approach.getAnalogTable());
    QTableView view;
    view.setModel(&model);
    view.resize(1200, 800);
    view.show();
    AnalogixWidget page(approach);
    page.resize(1000, 700);
    page.show();
    page.fillInputFields();

    QTextStream out(stdout);
    out << "comparative page, " << lines << " analogs, mean of " << rounds << " runs\n";
    out << "  model refresh, view re-reads all cells: " << time([&](int) {
        model.refresh();
        view.resizeColumnsToContents();
    }) << " ms\n";
    out << "  floor: every cell read once, no view:    " << time([&](int) {
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                model.index(r, c).data();
    }) << " ms\n";
    out << "  sort by source price through the model:  " << time([&](int i) {
        model.sort(3, i % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
    }) << " ms\n";
    out << "  regression fit (four curves):            "
        << time([&](int) { approach.getRegressionMethod().calc(); }) << " ms\n";
    out << "  makeGraphics (four pictures 545x365):    " << time([&](int) { page.indGraph(); })
        << " ms\n";
    tv.unregisterApproach(ANALOGIXARE);
    return 0;
}
