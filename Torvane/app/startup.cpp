#include "app/startup.h"

#include "app/application.h"
#include "app/mainwindow.h"

#include "base/torvaexception.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"
#include "settings/config.h"
#include "settings/fileappenderrotated.h"

#include <TorvaLog/logger.h>

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QNetworkProxyFactory>
#include <QStandardPaths>
#include <QTranslator>

namespace {

const qlonglong logRotateLimit = 0xF00000;

// The log appender stays registered until the process ends and is never
// deleted, so records written during teardown still reach the file; it is
// kept here so it stays reachable.
FileAppenderRotated* volatile logAppender = nullptr;

void loadTranslation(
    QTranslator& translator, const QString& file, const QString& folder, const char* logText)
{
    const bool loaded = translator.load(file, folder);
    LOG_DEBUG() << logText << loaded;
    QCoreApplication::installTranslator(&translator);
}

} // namespace

int Startup::run(int& argc, char** argv, const WindowFactory& makeWindow)
{
    // The comparative plug-in's site browser runs Qt WebEngine, which shares
    // its GL contexts only when this is set before the application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Application application(argc, argv);
    // The settings store and the per-user folders are named after these.
    QCoreApplication::setOrganizationName(Config::organizationName());
    QCoreApplication::setApplicationName(Config::applicationName());

    QLocale locale;
    const QString localeName = locale.name();

    // Declared so that teardown removes them in the order program, core
    // library, Qt, widgets library.
    QTranslator widgetsTranslator;
    QTranslator qtTranslator;
    QTranslator coreTranslator;
    QTranslator programTranslator;

    EvaluationTagStorage storage;
    Torvane evaluation(storage);

    QDir dataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QString logFile = dataFolder.path() + QStringLiteral("/Kelmora.log");
    dataFolder.mkpath(dataFolder.path());
    logAppender = new FileAppenderRotated(logFile, logRotateLimit);
    Logger::registerAppender(logAppender);

    LOG_DEBUG() << logFile;
    LOG_DEBUG() << "locale=" << localeName;
    LOG_DEBUG() << "Language=" << QLocale::languageToString(locale.language());
    LOG_DEBUG() << "Country=" << QLocale::countryToString(locale.country());
    LOG_DEBUG() << "Script=" << QLocale::scriptToString(locale.script());
    LOG_DEBUG() << "dateFormat=" << locale.dateFormat(QLocale::ShortFormat);
    LOG_DEBUG() << "timeFormat=" << locale.timeFormat(QLocale::ShortFormat);

    // Qt's texts come from Qt's own folder, the program's from beside the
    // program, never from the working folder.
    const QString language = localeName.left(2);
    const QString programFolder = QCoreApplication::applicationDirPath();
    loadTranslation(qtTranslator, QStringLiteral("qt_") + language,
        QLibraryInfo::location(QLibraryInfo::TranslationsPath), "translation for QT loaded=");
    loadTranslation(coreTranslator, QStringLiteral("KelmoraC_") + language, programFolder,
        "translation for Core loaded=");
    loadTranslation(programTranslator, QStringLiteral("Kelmora_") + language, programFolder,
        "translation for KM loaded=");
    loadTranslation(widgetsTranslator, QStringLiteral("KelmoraW_") + language, programFolder,
        "translation for Widgets loaded=");

    QNetworkProxyFactory::setUseSystemConfiguration(true);

    int exitCode = 0;
    try {
        QScopedPointer<MainWindow> window(makeWindow());
        evaluation.clear();
        window->readSettings();
        window->useTorvane(evaluation);
        window->blank();
        window->show();
        window->showStartWindow(true);
        exitCode = QCoreApplication::exec();
    } catch (const TorvaException& e) {
        LOG_DEBUG() << "exception at module" << e.module() << " line:" << e.line();
        exitCode = -1;
    }
    return exitCode;
}
