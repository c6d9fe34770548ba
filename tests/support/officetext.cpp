/*
 * Runs LibreOffice's soffice headless to turn a document into UTF-8 text, then reads the text file
 * it writes to outDir. The output is looked up by the document's complete base name plus .txt, so
 * report.odt becomes outDir/report.txt. Each call uses a temporary profile folder that is deleted
 * when the call returns.
 */
#include "officetext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace OfficeText {

QString program()
{
    // Searched on PATH only; an empty result makes convert fail with an error.
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

bool convert(
    const QString& document, const QString& outDir, QString& text, QString& error, int timeoutMs)
{
    // Cleared first, so every failure leaves `text` empty.
    text.clear();
    const QString office = program();
    if (office.isEmpty()) {
        error = QStringLiteral("no word processor installed");
        return false;
    }
    // A profile of its own, so a word processor the user runs does not take
    // the job over.
    QTemporaryDir profile;
    if (!profile.isValid()) {
        error = QStringLiteral("no profile folder");
        return false;
    }
    QProcess process;
    // Without a locale the system has, the word processor cannot read a file
    // name outside ASCII.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QFileInfo(document).absolutePath());
    process.start(office,
        { QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
            QStringLiteral("--headless"), QStringLiteral("--convert-to"),
            QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), outDir,
            document });
    // On timeout the process is killed and waited for, so it does not outlive the QProcess object
    // or the profile folder.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        error = QStringLiteral("the conversion of %1 did not finish").arg(document);
        return false;
    }
    QFile out(
        QDir(outDir).filePath(QFileInfo(document).completeBaseName() + QStringLiteral(".txt")));
    if (!out.open(QIODevice::ReadOnly)) {
        // No text file means the conversion failed, and the word processor's stderr, possibly
        // empty, becomes the reason.
        error = QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    text = QString::fromUtf8(out.readAll());
    return true;
}

} // namespace OfficeText
