/*
 * Measures how the evaluation file's size and its save and load times grow with the number of
 * photographs, for 0, 10 and 40 generated JPEGs. Each count gets a fresh storage and evaluation,
 * which is saved five times and then loaded five times through the same file, and the medians are
 * printed. When a zip executable is found, the saved container is unpacked and repacked with zip
 * -6 as an outside reference point; without one that column shows a dash.
 */
#include "benchphoto.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"

#include <quazip.h>
#include <quazipfile.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// Rounds per timed step; each printed time is the median of these five.
const int rounds = 5;

// Unpacks the entries in container order so that zip gets the same files in
// the same order.
QStringList unpack(const QString& container, const QString& dir)
{
    QStringList names;
    QuaZip zip(container);
    // A container that cannot be opened gives an empty list, so zip is then called with no entry
    // names.
    if (!zip.open(QuaZip::mdUnzip))
        return names;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        QuaZipFile entry(&zip);
        entry.open(QIODevice::ReadOnly);
        const QByteArray data = entry.readAll();
        entry.close();
        // Entry names may carry folders, so the parent path under dir is created before the file
        // is written.
        QDir(dir).mkpath(QFileInfo(dir + QLatin1Char('/') + name).path());
        QFile out(dir + QLatin1Char('/') + name);
        out.open(QIODevice::WriteOnly);
        out.write(data);
        names << name;
    }
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen is set only when no platform is chosen, so a caller's QT_QPA_PLATFORM wins; the
    // QGuiApplication has to exist before QPixmap decodes the photos.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Empty when zip is not on the PATH, which leaves the zip column as "-".
    const QString zipTool = QStandardPaths::findExecutable(QStringLiteral("zip"));
    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }

#if defined(__SANITIZE_ADDRESS__)
    // GCC marks the sanitizer with __SANITIZE_ADDRESS__ and Clang reports it through
    // __has_feature, so both are checked.
    std::printf("note: built with AddressSanitizer, the times of our own code are inflated\n");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    std::printf("note: built with AddressSanitizer, the times of our own code are inflated\n");
#endif
#endif
    std::printf("%8s %12s %12s %12s %12s\n", "photos", "bytes", "save ms", "zip -6 ms", "load ms");

    QVector<QByteArray> photos;
    // photos only grows, so the 10 photographs made for the second count are reused as the first
    // 10 of the 40 and only 30 more are generated; the row for 0 shows the cost of an evaluation
    // without photographs.
    for (int count : {0, 10, 40}) {
        while (photos.size() < count)
            photos.append(makePhoto(photos.size()));

        EvaluationTagStorage storage;
        Torvane evaluation(storage);
        evaluation.clear();
        for (int i = 0; i < count; ++i) {
            QPixmap picture;
            picture.loadFromData(photos.at(i), "JPG");
            storage.addPhoto(picture, photos.at(i));
        }

        // One file per count, such as bench10.kmd, overwritten by every save round; the size
        // printed is the one left by the last round.
        const QString file = tmp.filePath(QStringLiteral("bench%1.kmd").arg(count));
        QVector<double> save;
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer t;
            t.start();
            if (!evaluation.save(file)) {
                std::fprintf(stderr, "save failed\n");
                return 1;
            }
            save.append(t.nsecsElapsed() / 1e6);
        }

        QVector<double> load;
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer t;
            t.start();
            // Loading into the same evaluation must give back exactly count photographs; anything
            // else ends the run with status 1.
            if (!evaluation.load(file) || storage.getPhotoCount() != count) {
                std::fprintf(stderr, "load failed\n");
                return 1;
            }
            load.append(t.nsecsElapsed() / 1e6);
        }

        QString zipMs = QStringLiteral("-");
        if (!zipTool.isEmpty()) {
            const QString dir = tmp.filePath(QStringLiteral("entries%1").arg(count));
            QDir().mkpath(dir);
            // Unpacked once; every zip round repacks these same files.
            const QStringList names = unpack(file, dir);
            QVector<double> zip;
            for (int r = 0; r < rounds; ++r) {
                const QString out = tmp.filePath(QStringLiteral("zip%1.zip").arg(count));
                // zip adds to an archive that already exists, so the previous round's output is
                // removed to time a full compression each round.
                QFile::remove(out);
                QProcess proc;
                proc.setWorkingDirectory(dir);
                QElapsedTimer t;
                t.start();
                // -q silences zip and -X leaves out extra file attributes; the measured time
                // includes starting the process.
                proc.start(zipTool, QStringList{QStringLiteral("-q"), QStringLiteral("-6"), QStringLiteral("-X"), out} + names);
                proc.waitForFinished(-1);
                zip.append(t.nsecsElapsed() / 1e6);
            }
            zipMs = QString::number(median(zip), 'f', 1);
        }

        std::printf("%8d %12lld %12.1f %12s %12.1f\n", count,
                    static_cast<long long>(QFileInfo(file).size()), median(save),
                    qPrintable(zipMs), median(load));
    }
    return 0;
}
