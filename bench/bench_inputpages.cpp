// Times what the appraiser waits for on the main window with a catalog of a
// realistic size (400 brands of one vehicle type, one brand with 1,000
// models): filling every page from a fully entered evaluation, and a change
// of the vehicle type made as the user makes it, with the brand, model and
// body lists refilled and the type signal sent. Prints the median and the
// slowest of the rounds in milliseconds. Runs on the offscreen platform,
// without plug-ins, on a catalog database of its own.

#include "app/mainwindow.h"

#include "catalog/sqlstorage.h"
#include "evaluation/evaluationstorage.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"
#include "records/equipment.h"
#include "records/equipmenttable.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Rounds per measurement; print reports the median, index 7 of the 15 sorted times, and the
// slowest.
const int rounds = 15;
// Type 1 gets 400 brands and each of the three other types 40, so 520 brands in all.
const int brandsOfType = 400;
// Only the brand with id 1 gets 1,000 models; each of the other 519 gets 20, which makes 11,380
// models.
const int modelsOfBigBrand = 1000;
const int modelsPerBrand = 20;

// Prints the statement that failed, so a broken catalog setup shows which insert stopped it.
bool exec(QSqlQuery& q, const QString& statement)
{
    if (q.exec(statement))
        return true;
    std::fprintf(stderr, "failed: %s\n", qPrintable(statement));
    return false;
}

// Builds a fresh catalog in one transaction; ok stops every loop at the first failure.
bool makeCatalog()
{
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(SQLStorage::getCatalogDatabaseName());
    QSqlDatabase db = SQLStorage::getInstance().getCatalogDatabase();
    QSqlQuery q(db);
    db.transaction();
    bool ok = exec(q, QStringLiteral("insert into vehicletype (id_vt,name) values (1,'Легковой'),(2,'Грузовой'),"
                                     "(3,'Автобус'),(4,'Мотоцикл')"));
    // Twelve body types per vehicle type, "Кузов 0" to "Кузов 11", so "Кузов 3" entered below
    // exists.
    for (int type = 1; ok && type <= 4; ++type)
        for (int body = 0; body < 12; ++body)
            ok = exec(q, QStringLiteral("insert into vehiclebodytype (id_vt,name) values (%1,'Кузов %2')")
                             .arg(type)
                             .arg(body));
    QSqlQuery brand(db);
    brand.prepare(QStringLiteral("insert into vehiclebrand (id_vb,id_vt,name) values (?,?,?)"));
    QSqlQuery model(db);
    model.prepare(QStringLiteral("insert into vehiclemodel (id_vb,name) values (?,?)"));
    // id runs across all types, so id 1 is the first brand of type 1, "Марка 1-000", and that
    // brand alone gets the 1,000 models.
    int id = 1;
    for (int type = 1; ok && type <= 4; ++type) {
        const int brands = type == 1 ? brandsOfType : 40;
        for (int b = 0; ok && b < brands; ++b, ++id) {
            brand.addBindValue(id);
            brand.addBindValue(type);
            // The brand number is zero-padded to three digits, so b = 0 of type 1 gives "Марка
            // 1-000".
            brand.addBindValue(QStringLiteral("Марка %1-%2").arg(type).arg(b, 3, 10, QLatin1Char('0')));
            ok = brand.exec();
            const int models = id == 1 ? modelsOfBigBrand : modelsPerBrand;
            for (int m = 0; ok && m < models; ++m) {
                model.addBindValue(id);
                // Zero-padded to four digits, so m = 500 gives "Модель 0500", the model entered
                // below.
                model.addBindValue(QStringLiteral("Модель %1").arg(m, 4, 10, QLatin1Char('0')));
                ok = model.exec();
            }
        }
    }
    // commit runs before ok is tested, so the transaction is closed even after a failed insert,
    // and the result is false in that case.
    return db.commit() && ok;
}

// Every vehicle field entered, the big brand chosen, ten lines in each
// equipment table.
void enter(Torvane& tv)
{
    // The tags go straight into the storage, without the input pages, so the later fill has a
    // complete evaluation to show.
    EvaluationStorage& store = tv.getStorage();
    const char* const tags[][2] = { { "ТИП_ТС", "Легковой" }, { "ТИП_КУЗОВА", "Кузов 3" },
        { "МАРКА_ТС", "Марка 1-000" }, { "МОДЕЛЬ_ТС", "Модель 0500" }, { "ТИП_КПП", "Вариатор" },
        { "КОМПЛЕКТАЦИЯ_ТС", "Люкс" }, { "СВИДЕТЕЛЬСТВО_О_РЕГИСТРАЦИИ", "77 УА 123456" },
        { "ДАТА_СВИДЕТЕЛЬСТВА_О_РЕГИСТРАЦИИ", "05.03.2015" }, { "ПТС", "63 МР 654321" },
        { "ДАТА_ПТС", "01.02.2014" }, { "РЕГИСТРАЦИОННЫЙ_ЗНАК", "А123ВС77" }, { "VIN", "XTA21070012345678" },
        { "ДАТА_ВЫПУСКА_ТС", "31.12.2010" }, { "РАБОЧИЙ_ОБЪЕМ", "1600" }, { "МОЩНОСТЬ_КВТ", "100" },
        { "МОЩНОСТЬ_ЛС", "135.96" }, { "ПРОБЕГ_КМ", "100000" }, { "ПРОБЕГ_МИЛЬ", "62137" },
        { "БАЛАНСОВАЯ_СТОИМОСТЬ_ТС", "1234567.89" }, { "ДРУГИЕ_ФАКТОРЫ_ТС", "Был в ДТП" },
        { "СТОИМОСТЬ_ВОССТ_РЕМОНТА", "25000.50" }, { "ДОПУЩЕНИЯ_ПРИ_ОЦЕНКЕ", "Без осмотра" } };
    for (const auto& tag : tags)
        store.setTag(QString::fromUtf8(tag[0]), QString::fromUtf8(tag[1]));
    Equipment& e = tv.getEquipment();
    // Each of the three equipment tables gets ten lines; every line is inserted first and then
    // named.
    for (EquipmentTable* table : { &e.getAppended(), &e.getRemoved(), &e.getReplaced() }) {
        for (int line = 0; line < 10; ++line) {
            table->insertLine(line);
            table->setName(line, QStringLiteral("Деталь %1").arg(line));
        }
    }
}

// Takes the times by value and sorts them, so the middle element is the median and the last the
// slowest.
void print(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %8.2f ms   slowest %8.2f ms\n", what, ms[ms.size() / 2], ms.back());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The catalog is written before MainWindow is constructed.
    if (!makeCatalog())
        return 1;
    // An empty temporary folder as the plug-in folder means no plug-ins are found.
    QTemporaryDir noPlugins;
    MainWindow::setPluginFolder(noPlugins.path());
    EvaluationTagStorage store;
    Torvane tv(store);
    MainWindow window;
    // The evaluation is cleared before the window is attached and filled in after.
    tv.clear();
    window.useTorvane(tv);
    enter(tv);
    window.show();

    std::vector<double> fills;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        // DirectConnection makes the call synchronous, so the timer covers exactly the fill.
        QMetaObject::invokeMethod(&window, "fillInputFields", Qt::DirectConnection);
        fills.push_back(t.nsecsElapsed() / 1e6);
        // Events left by the fill are handled outside the timed span, so they do not spill into
        // the next round's time.
        app.processEvents();
    }

    QComboBox* type = window.findChild<QComboBox*>(QStringLiteral("vehicleType"));
    int emitted = 0;
    // Counts vehicleType_changed emissions; the connection is dropped before the results are
    // printed.
    QMetaObject::Connection counting
        = QObject::connect(&window, &MainWindow::vehicleType_changed, [&emitted](int) { ++emitted; });
    std::vector<double> toBig;
    std::vector<double> toSmall;
    for (int i = 0; i < rounds; ++i) {
        // Each round switches to the big type and then back to the small one, so every set of the
        // index is a change away from the previous one.
        for (int target : { 1, 0 }) {
            // Index 0 is "Легковой" with 400 brands, index 1 "Грузовой" with 40.
            QElapsedTimer t;
            t.start();
            // setCurrentIndex handles the change synchronously; the queued work is drained by
            // processEvents outside the timing.
            type->setCurrentIndex(target == 1 ? 0 : 1);
            (target == 1 ? toBig : toSmall).push_back(t.nsecsElapsed() / 1e6);
            app.processEvents();
        }
    }
    QObject::disconnect(counting);
    std::printf("catalog: %d brands of the type, one brand with %d models; %d rounds, no plug-ins\n", brandsOfType,
        modelsOfBigBrand, rounds);
    print("fillInputFields, fully entered evaluation", fills);
    print("type change to the type with 400 brands", toBig);
    print("type change to the type with 40 brands", toSmall);
    // 2 * rounds = 30 type changes, so 1.0 means one emission per change.
    std::printf("vehicleType_changed per type change: %.1f\n", double(emitted) / (2 * rounds));
    return 0;
}
