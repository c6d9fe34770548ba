// Prints how long the program takes from process start until its main window
// is up and the event loop runs, over a catalog database of realistic size
// (40 vehicle types, 2,000 brands, 20,000 models, 2,500 banks), with the
// plug-ins found beside the program.
//   bench_startup [runs]
#include "app/mainwindow.h"
#include "app/startup.h"

#include "catalog/sqlstorage.h"
#include "settings/config.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The argument that turns main into a single start of the program instead of the timing loop; main
// passes it to each child it launches.
const char* const childFlag = "--child";

// On failure the driver's error text goes to stderr, so the caller can stop at the first failed
// insert and the reason is visible.
bool exec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
    return false;
}

// Fills the catalog database in the data folder of the current environment.
bool makeCatalog(int argc, char* argv[])
{
    // The organization and application names are set here, as the program sets them, before the
    // storage is first asked for its database.
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(Config::organizationName());
    QCoreApplication::setApplicationName(Config::applicationName());
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    // All inserts run in one transaction, committed only after the last bank row.
    if (!db.isOpen() || !db.transaction())
        return false;
    QSqlQuery query(db);
    int brand = 0;
    // 40 types × 5 bodies gives 200 body types. 40 × 50 gives 2,000 brands, and each brand gets 10
    // models, 20,000 in all.
    for (int type = 1; type <= 40; ++type) {
        query.prepare(QStringLiteral("insert into vehicletype (id_vt, name, vt_gid, loaded) "
                                     "values (?, ?, ?, 1)"));
        query.addBindValue(type);
        query.addBindValue(QStringLiteral("Тип ТС %1").arg(type));
        query.addBindValue(type);
        if (!exec(query))
            return false;
        for (int body = 1; body <= 5; ++body) {
            query.prepare(QStringLiteral("insert into vehiclebodytype (id_vt, name, loaded) "
                                         "values (?, ?, 1)"));
            query.addBindValue(type);
            query.addBindValue(QStringLiteral("Кузов %1-%2").arg(type).arg(body));
            if (!exec(query))
                return false;
        }
        for (int b = 0; b < 50; ++b) {
            // Brand numbers keep counting across types, so each is unique: type 2's first brand is
            // 51.
            ++brand;
            query.prepare(QStringLiteral("insert into vehiclebrand (id_vb, id_vt, name, vb_gid, "
                                         "loaded) values (?, ?, ?, ?, 1)"));
            query.addBindValue(brand);
            query.addBindValue(type);
            query.addBindValue(QStringLiteral("Марка %1").arg(brand));
            query.addBindValue(brand);
            if (!exec(query))
                return false;
            for (int model = 1; model <= 10; ++model) {
                query.prepare(QStringLiteral("insert into vehiclemodel (id_vb, name, loaded) "
                                             "values (?, ?, 1)"));
                query.addBindValue(brand);
                query.addBindValue(QStringLiteral("Модель %1-%2").arg(brand).arg(model));
                if (!exec(query))
                    return false;
            }
        }
    }
    for (int bank = 0; bank < 2500; ++bank) {
        query.prepare(QStringLiteral("insert into bank (bic, raccount, name) values (?, ?, ?)"));
        // The bank number is padded to fixed width: bank 42 gives "040000042" and, on the next
        // line, "30101810000000000042".
        query.addBindValue(QStringLiteral("04%1").arg(bank, 7, 10, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("301018100%1").arg(bank, 11, 10, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("Банк № %1").arg(bank));
        if (!exec(query))
            return false;
    }
    return db.commit();
}

// One start of the program that ends as soon as its event loop runs.
int runChild(int argc, char* argv[])
{
    // The timer has zero delay, so it fires only once the event loop processes events, after the
    // factory returned the window. "shown" therefore marks a running loop, and quit ends the child
    // right after.
    return Startup::run(argc, argv, [] {
        QTimer::singleShot(0, [] {
            std::printf("shown\n");
            // Flushed at once, because the parent reads stdout through a pipe and waits for this
            // text.
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        return new MainWindow();
    });
}

} // namespace

int main(int argc, char* argv[])
{
    // Child mode is checked first, so "--child" is never read as a run count.
    if (argc > 1 && std::strcmp(argv[1], childFlag) == 0)
        return runChild(argc, argv);
    // With no argument there are 5 runs. A count that atoi cannot read gives 0 and is raised to 1.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    // Home, config, data and cache all point into this folder, for the children and for this
    // process alike. That way makeCatalog and every child use the same catalog, and the folder
    // goes away when main returns.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QStringList variables { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" };
    // Suffixes pair with the variables by index; the empty one makes HOME the folder itself.
    const QStringList folders { "", "/.config", "/.local/share", "/.cache" };
    for (int i = 0; i < variables.size(); ++i) {
        environment.insert(variables.at(i), home.path() + folders.at(i));
        qputenv(variables.at(i).toLatin1().constData(), (home.path() + folders.at(i)).toUtf8());
    }
    // A platform the caller chose is kept; otherwise the children run offscreen, without a
    // display.
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Leak detection is off in the children, so a leak report at their exit cannot turn a good run
    // into a nonzero exit code.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));

    // The catalog is filled once, before any timing, so its creation is never part of a measured
    // start.
    if (!makeCatalog(argc, argv)) {
        std::fprintf(stderr, "the catalog database could not be filled\n");
        return 1;
    }

    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(home.path());
        QElapsedTimer clock;
        clock.start();
        // The same executable is started by absolute path, since the child's working directory is
        // the temporary folder.
        child.start(QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath(), { QString::fromLatin1(childFlag) });
        // Output is read until "shown" appears or no data comes for 60 s. The time is taken before
        // the exit is awaited, so shutdown is not measured.
        while (child.waitForReadyRead(60000)) {
            if (child.readAll().contains("shown"))
                break;
        }
        const double ms = clock.nsecsElapsed() / 1e6;
        child.waitForFinished(60000);
        // A crash or nonzero exit ends the benchmark and prints the child's stderr.
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            std::fprintf(stderr, "run %d failed (%d, %s): %s\n", run, child.exitCode(),
                         qPrintable(child.errorString()), child.readAllStandardError().constData());
            return 1;
        }
        times << ms;
    }
    // After sorting, the first time is the best and the middle index is the median; with 4 runs
    // that index is 2, the upper middle.
    std::sort(times.begin(), times.end());
    std::printf("start-up until the main window is up, %d runs: best %.0f ms, median %.0f ms\n",
                runs, times.first(), times.at(times.size() / 2));
    return 0;
}
