/*
 * Writes an evaluation file holding 40 generated photographs, then opens it in a main window and
 * times three things in each of five rounds: the window's own loadFile, a direct load of the file
 * into the evaluation the window uses, and the refill of every page. The run uses settings and a
 * catalog database of its own, and it prints the file size and the median of each step.
 */
#include "benchphoto.h"
#include "app/mainwindow.h"

#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"
#include "settings/config.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPixmap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

namespace {

// Five rounds; each printed time is the median of these.
const int rounds = 5;
const int photoCount = 40;

double elapsedMs(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

// Opens an evaluation with 40 photographs of 1200 by 900 in the main window
// as the user does (loadFile), and prints apart how long reading the file
// takes and how long filling every page from it takes.
int main(int argc, char** argv)
{
    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    // Settings and catalog database of the run's own, never the user's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("config"))));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Test mode keeps the standard paths away from the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    // No request leaves the machine: the templates list goes to a closed port.
    Config::getInstance().setCatalogServer(QStringLiteral("127.0.0.1:1"));

#if defined(__SANITIZE_ADDRESS__)
    // Only the GCC macro is checked here.
    std::printf("note: built with AddressSanitizer, the times are inflated\n");
#endif

    const QString file = tmp.filePath(QStringLiteral("photos.kmd"));
    {
        EvaluationTagStorage storage;
        Torvane evaluation(storage);
        evaluation.clear();
        for (int i = 0; i < photoCount; ++i) {
            const QByteArray jpeg = makePhoto(i);
            QPixmap picture;
            picture.loadFromData(jpeg, "JPG");
            storage.addPhoto(picture, jpeg);
        }
        if (!evaluation.save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }

    EvaluationTagStorage storage;
    Torvane evaluation(storage);
    MainWindow window;
    evaluation.clear();
    window.readSettings();
    window.useTorvane(evaluation);
    window.blank();
    window.show();
    // Startup events are handled before any timing begins.
    QApplication::processEvents();

    QVector<double> loadFile;
    QVector<double> load;
    QVector<double> fill;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        // Without a connection type the call on the same thread is direct; the processEvents after
        // it counts queued work from the load toward the loadFile time.
        QMetaObject::invokeMethod(&window, "loadFile", Q_ARG(QString, file));
        QApplication::processEvents();
        loadFile.append(elapsedMs(timer));

        timer.restart();
        // The direct load goes into the same evaluation the window shows, and it must give back
        // all 40 photographs.
        if (!evaluation.load(file) || storage.getPhotoCount() != photoCount) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
            return 1;
        }
        load.append(elapsedMs(timer));

        timer.restart();
        QMetaObject::invokeMethod(&window, "fillInputFields");
        QApplication::processEvents();
        fill.append(elapsedMs(timer));
    }

    const QWidget* photoPage = window.findChild<QWidget*>(QStringLiteral("pagePhoto"));
    // Counts as built only when a pagePhoto widget exists and has child widgets.
    const bool photoPageBuilt = photoPage && photoPage->findChildren<QWidget*>().size() > 0;
    std::printf("%d photographs of 1200x900, %lld bytes, median of %d rounds\n", photoCount,
        static_cast<long long>(QFileInfo(file).size()), rounds);
    std::printf("%-28s %10.1f ms\n", "read the file (load)", median(load));
    std::printf("%-28s %10.1f ms\n", "fill every page", median(fill));
    std::printf("%-28s %10.1f ms\n", "loadFile (both and title)", median(loadFile));
    if (!photoPageBuilt)
        std::printf("note: the photos page has no widgets in this build; the fill covers the "
                    "pages that exist\n");
    return 0;
}
