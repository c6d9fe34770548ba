// Times the cost widget over a market-cost catalog of 20,000 models and
// 5,000 named entries for the evaluated vehicle's type (the model has no
// wear rates of its own, so the widget lists all 5,000) and a Chilton
// catalog of 200 kinds: building the widget, filling it from an
// evaluation, and the refill after each catalog's download (the catalog's
// reload and the widget's refill), without and with the program's log file.
// An argument sets the number of named entries. Run by hand; it is no test.
#include "chiltoncatalog.h"
#include "chiltoncatalogsource.h"
#include "evaluationexpendix.h"
#include "expendixwidget.h"
#include "marketcostvehiclecatalog.h"
#include "marketcostvehiclecatalogsource.h"

#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"
#include "catalog/vehiclebrandcatalog.h"
#include "catalog/vehiclemodelcatalog.h"
#include "catalog/vehicletypecatalog.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"
#include "records/vehicle.h"
#include "settings/fileappenderrotated.h"

#include <TorvaLog/logger.h>

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <functional>

namespace {

// Model rows in the vehicle catalog; with the reply below only model 1 lacks rates, so 19,999
// models get their own rates.
const int models = 20000;
// Not const because main may replace it with the command-line count.
int others = 5000;
const int kinds = 200;
const int rounds = 5;

// Sorts a copy and takes the element at size / 2, which is the middle one of the five rounds,
// index 2.
double median(QVector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms.at(ms.size() / 2);
}

// Runs step once and returns its wall time in milliseconds.
double timed(const std::function<void()>& step)
{
    QElapsedTimer t;
    t.start();
    step();
    return t.nsecsElapsed() / 1e6;
}

// Rebuilds the vehicle catalog inside one transaction: one type with server id 1001, one brand and
// models whose server ids differ from their local ids, for example model 1 gets 100007. It returns
// false at the first failed model insert, or else the result of the commit.
bool fillVehicleCatalog()
{
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    SqlTransaction transaction(db);
    QSqlQuery query(db);
    query.exec(QStringLiteral("delete from vehiclemodel"));
    query.exec(QStringLiteral("delete from vehiclebrand"));
    query.exec(QStringLiteral("delete from vehicletype"));
    query.exec(QStringLiteral("insert into vehicletype (id_vt,name,treadminh,vt_gid,loaded) "
                              "values (1,'Легковой',1.6,1001,1)"));
    query.exec(QStringLiteral("insert into vehiclebrand (id_vb,id_vt,name,vb_gid,loaded) "
                              "values (1,1,'brand',1,1)"));
    query.prepare(QStringLiteral("insert into vehiclemodel (id_vm,id_vb,name,vm_gid,loaded) values (?,1,?,?,1)"));
    for (int m = 1; m <= models; ++m) {
        query.addBindValue(m);
        query.addBindValue(QStringLiteral("model %1").arg(m));
        query.addBindValue(m * 7 + 100000);
        if (!query.exec())
            return false;
    }
    return transaction.commit();
}

// Wraps the XML in a read-only QBuffer so the source's import function reads it like a downloaded
// reply.
bool import(bool (*importCatalog)(QIODevice&), const QByteArray& xml)
{
    QBuffer in;
    in.setData(xml);
    in.open(QIODevice::ReadOnly);
    return importCatalog(in);
}

// Every model but the first has its own rates; the named entries all
// belong to the evaluated type.
QByteArray marketCostReply()
{
    // Model m is referred to by its server id m * 7 + 100000, so m = 2 gives id 100014 with Kt
    // "0.3" and Lt "0.003"; starting at 2 leaves "model 1", the evaluated one, without rates.
    QByteArray xml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<costapproach>\n");
    for (int m = 2; m <= models; ++m)
        xml += QStringLiteral("<model id=\"%1\" Kt=\"0.%2\" Lt=\"0.00%3\"/>\n")
                   .arg(m * 7 + 100000)
                   .arg(m % 97 + 1)
                   .arg(m % 89 + 1)
                   .toUtf8();
    // Every entry carries type 1001, which is the server id of the only vehicle type, so all of
    // them match the evaluated vehicle.
    for (int o = 1; o <= others; ++o)
        xml += QStringLiteral("<other id=\"%1\" type=\"1001\" Kt=\"0.%2\" Lt=\"0.00%3\">Прочие легковые %1</other>\n")
                   .arg(o)
                   .arg(o % 97 + 1)
                   .arg(o % 89 + 1)
                   .toUtf8();
    return xml + "</costapproach>\n";
}

// Kind k is named "Вид k" with exponent 0.(k % 9 + 1); the kind 150 chosen in run gets 150 % 9 + 1
// = 7, so exp 0.7.
QByteArray chiltonReply()
{
    QByteArray xml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<costapproach>\n");
    for (int k = 1; k <= kinds; ++k)
        xml += QStringLiteral("<chilton id=\"%1\" name=\"Вид %1\" fname=\"Мощность\" unit=\"кВт\" "
                              "min=\"1\" max=\"500\" exp=\"0.%2\"/>\n")
                   .arg(k)
                   .arg(k % 9 + 1)
                   .toUtf8();
    return xml + "</costapproach>\n";
}

// Sets up an evaluation with the cost approach registered and a type-1 vehicle of "model 1", then
// times five rounds of a fresh widget: constructing it, filling it, and each catalog's reload
// followed by the widget's refill.
void run(const char* title)
{
    EvaluationTagStorage store;
    Torvane tv(store);
    EvaluationExpendix cost(tv);
    tv.registerApproach(EXPENDIX, cost);
    Vehicle& vehicle = tv.getVehicle();
    QString text;
    vehicle.setType(1);
    vehicle.setBrand(text = QStringLiteral("brand"));
    vehicle.setModel(text = QStringLiteral("model 1"));
    vehicle.setBuildDate(QDate(2010, 1, 1));
    vehicle.setMileage(100000);
    store.setTag(QStringLiteral("ЗП_ИСП_МЕТОД"), QStringLiteral("ЧИЛТОНА"));
    // Names kind 150 of the Chilton reply.
    store.setTag(QStringLiteral("ЗП_Ч_ТИП_ТС"), QStringLiteral("Вид 150"));
    // Names entry 4000 of the reply; with an argument below 4000 no such entry exists, although
    // the list is still filled.
    store.setTag(QStringLiteral("ЗП_МОДЕЛЬ_ПРОЧЕГО_ТС"), QStringLiteral("Прочие легковые 4000"));
    // Together with the tags above, this picks the Chilton method and the named-entry catalog as
    // the source of the coefficients.
    store.setTag(QStringLiteral("ЗП_ИСТОЧНИК_КОЭФ"), QStringLiteral("Справочник прочих моделей"));

    QVector<double> build, fill, marketReload, marketRefill, chiltonReload, chiltonRefill;
    int listed = 0;
    for (int r = 0; r < rounds; ++r) {
        ExpendixWidget* widget = nullptr;
        // A new widget every round, so the build time always includes a full construction.
        build << timed([&] { widget = new ExpendixWidget(cost); });
        fill << timed([&] { widget->fillInputFields(); });
        // Read after the fill so it gives the number of entries the fill put into the vehicleModel
        // list.
        listed = widget->findChild<QComboBox*>(QStringLiteral("vehicleModel"))->count();
        // Each catalog's reload and the widget's refill that follows are timed apart.
        marketReload << timed([] { MarketCostVehicleCatalog::getInstance()->on_catalog_imported(); });
        marketRefill << timed([&] { widget->on_someCatalog_loaded(); });
        chiltonReload << timed([] { ChiltonCatalog::getInstance()->on_catalog_imported(); });
        chiltonRefill << timed([&] { widget->on_someCatalog_loaded(); });
        // Deleting the widget in the same round keeps any earlier widget from reacting to the next
        // round's reloads.
        delete widget;
    }
    // cost is declared after tv and is destroyed first, so its registration is taken off while
    // both still exist.
    tv.unregisterApproach(EXPENDIX);
    std::printf("%s (%d named entries listed)\n", title, listed);
    std::printf("  build the widget:              median %8.1f ms\n", median(build));
    std::printf("  fill from the evaluation:      median %8.1f ms\n", median(fill));
    std::printf("  market-cost done: reload       median %8.1f ms, refill %8.1f ms\n",
        median(marketReload), median(marketRefill));
    std::printf("  Chilton done: reload           median %8.1f ms, refill %8.1f ms\n",
        median(chiltonReload), median(chiltonRefill));
}

} // namespace

// Prepares a catalog database of its own, imports both generated replies, then runs the
// measurements twice: once without a log appender and once with one.
int main(int argc, char** argv)
{
    // Offscreen is forced here, unlike the other benchmarks, even when a platform is already set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The number of named entries may be given, to see how the times grow.
    if (argc > 1)
        others = std::max(1, std::atoi(argv[1]));
    QApplication app(argc, argv);
    // Test mode is switched on before the database name is asked for, so the file removed and
    // rebuilt below is the test-mode catalog and never the user's.
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(SQLStorage::getCatalogDatabaseName());
    QTemporaryDir dir;
    // The vehicle catalog is filled before the imports because the replies refer to types and
    // models only by their server ids; the || chain stops at the first step that fails.
    if (!dir.isValid() || !fillVehicleCatalog() || !MarketCostVehicleCatalogSource::createTables()
        || !ChiltonCatalogSource::createTables()
        || !import(&MarketCostVehicleCatalogSource::importCatalog, marketCostReply())
        || !import(&ChiltonCatalogSource::importCatalog, chiltonReply())) {
        std::fprintf(stderr, "cannot prepare the catalog database\n");
        return 1;
    }
    // The singleton catalogs are loaded only after all tables hold their rows.
    VehicleTypeCatalog::getInstance()->load();
    VehicleBrandCatalog::getInstance()->load();
    VehicleModelCatalog::getInstance()->load();
    ChiltonCatalog::getInstance()->load();

    run("no log appender");
    // The second argument is a size of 10 * 1024 * 1024 = 10,485,760 bytes.
    FileAppenderRotated* log = new FileAppenderRotated(dir.filePath(QStringLiteral("Kelmora.log")), 10 * 1024 * 1024);
    Logger::registerAppender(log);
    run("with the program's log file");
    // The appender is removed from the logger before it is deleted.
    Logger::removeAppender(log);
    delete log;
    return 0;
}
