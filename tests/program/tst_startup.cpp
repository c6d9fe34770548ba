/*
 * Runs a separate start-up probe program once per test case, in a fresh temporary home and a
 * chosen locale, then checks what it left behind. Run does all its work in its constructor: it
 * points HOME and the XDG folders into its own temporary directory, starts the probe with one mode
 * argument, and waits for it to end. Only after that do the tests read its exit code, the messages
 * in the probe's log file, and whether a settings file appeared. Each test feeds a locale or mode
 * from its data table and compares against the expected records or exit code.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One run of the start-up probe in a home of its own.
struct Run {
    // Declared first, so the directory exists before the constructor body uses its path; it is
    // deleted with the Run, taking the log and settings with it.
    QTemporaryDir home;
    int exitCode = 0;
    bool finished = false;

    // Blocks until the probe ends or the wait times out, so the fields are final once construction
    // returns.
    Run(const QString& mode, const QString& locale)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(
            QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
        environment.insert(
            QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("LANG"), locale);
        environment.insert(QStringLiteral("LC_ALL"), locale);
        // The offscreen platform lets the probe build its widgets without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home.path());
        process.start(
            QCoreApplication::applicationDirPath() + QStringLiteral("/kelmora_startup_probe"),
            { mode });
        // False on timeout or on a failed start; tests check it before trusting exitCode.
        finished = process.waitForFinished(60000);
        // Narrowing to signed char turns the 0–255 code the system reports into the signed value
        // the probe returned, e.g. 254 reads as -2 and 255 as -1, which the data tables expect.
        exitCode = static_cast<signed char>(process.exitCode());
        if (process.exitStatus() != QProcess::NormalExit)
            qWarning() << process.readAllStandardError();
    }

    QString dataFolder() const
    {
        return home.path() + QStringLiteral("/.local/share/kelmora.ru/Kelmora");
    }

    // The messages of the log's records, without time, level and place.
    QStringList log() const
    {
        // The log path is built from dataFolder, which follows from XDG_DATA_HOME pointing inside
        // the temporary home.
        QFile file(dataFolder() + QStringLiteral("/Kelmora.log"));
        if (!file.open(QIODevice::ReadOnly))
            return { QStringLiteral("no log") };
        // Keeps the text after "file:line ", e.g. "12:00:00 [info ] <main> startup.cpp:42 locale=
        // x" gives "locale= x"; lines in any other shape are skipped.
        static const QRegularExpression record(
            QStringLiteral("^\\S+ \\[\\w+\\s*\\] <.*> \\S+:\\d+ (.*)$"));
        QStringList messages;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = record.match(line);
            if (match.hasMatch())
                messages << match.captured(1);
        }
        return messages;
    }

    bool settingsWritten() const
    {
        return QFile::exists(home.path() + QStringLiteral("/.config/kelmora.ru/Kelmora.conf"));
    }
};

} // namespace

// The program's start-up and its last line of defence, each run in a
// process of its own.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void logOpensWithThePathLocaleAndTranslations_data();
    void logOpensWithThePathLocaleAndTranslations();
    void qtTextsFollowTheLocale_data();
    void qtTextsFollowTheLocale();
    void exceptionsEndTheRunWithTheirCode_data();
    void exceptionsEndTheRunWithTheirCode();
};

void TestStartup::logOpensWithThePathLocaleAndTranslations_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("records");

    QTest::newRow("ru_RU") << "ru_RU.UTF-8"
                           << QStringList { "locale= \"ru_RU\"", "Language= \"Russian\"",
                                  "Country= \"Russia\"", "Script= \"Cyrillic\"",
                                  "dateFormat= \"dd.MM.yyyy\"", "timeFormat= \"HH:mm\"" };
    QTest::newRow("en_US") << "en_US.UTF-8"
                           << QStringList { "locale= \"en_US\"", "Language= \"English\"",
                                  "Country= \"United States\"", "Script= \"Latin\"",
                                  "dateFormat= \"M/d/yy\"", "timeFormat= \"h:mm AP\"" };
}

void TestStartup::logOpensWithThePathLocaleAndTranslations()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, records);

    Run run(QStringLiteral("quit"), locale);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    const QStringList log = run.log();
    // Records 0 to 10 are read below; on failure the whole log is printed.
    QVERIFY2(log.size() >= 11, qPrintable(log.join(QLatin1Char('\n'))));

    // The first record is the log file's own path in quotes.
    QCOMPARE(log.at(0), QLatin1Char('"') + run.dataFolder() + QStringLiteral("/Kelmora.log\""));
    QCOMPARE(log.mid(1, 6), records);
    // The program's own translations are Russian only; Qt's own come from
    // Qt's translations folder (Debian's qttranslations5-l10n).
    const bool russian = locale.startsWith(QLatin1String("ru"));
    // Records 7 to 10: the QT translation loads under both locales, the other three only under
    // Russian.
    QCOMPARE(log.mid(7, 4),
        (QStringList { QStringLiteral("translation for QT loaded= true"),
            QStringLiteral("translation for Core loaded= ") + (russian ? "true" : "false"),
            QStringLiteral("translation for KM loaded= ") + (russian ? "true" : "false"),
            QStringLiteral("translation for Widgets loaded= ") + (russian ? "true" : "false") }));
    // The quit mode must end without writing a settings file.
    QVERIFY(!run.settingsWritten());
}

void TestStartup::qtTextsFollowTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("fileDialog");

    QTest::newRow("ru_RU") << "ru_RU.UTF-8" << QString::fromUtf8("\"Сохранить, Отмена, &Да, &Нет\"")
                           << QString::fromUtf8(
                                  "\"Перейти к:, &Имя файла:, Типы файлов:, &Сохранить\"");
    QTest::newRow("en_US") << "en_US.UTF-8"
                           << "\"Save, Cancel, &Yes, &No\""
                           << "\"Look in:, File &name:, Files of type:, &Save\"";
}

// Qt's own dialogs and standard buttons speak the user's language.
void TestStartup::qtTextsFollowTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, buttons);
    QFETCH(QString, fileDialog);

    Run run(QStringLiteral("buttons"), locale);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    const QStringList log = run.log();
    // filter plus a one-element list means exactly one such record, with exactly this text.
    QCOMPARE(log.filter(QStringLiteral("standard buttons:")),
        QStringList { QStringLiteral("standard buttons: ") + buttons });
    QCOMPARE(log.filter(QStringLiteral("file dialog:")),
        QStringList { QStringLiteral("file dialog: ") + fileDialog });
}

void TestStartup::exceptionsEndTheRunWithTheirCode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("record");

    // Records are regular expressions; the constructor case is logged with different wording and
    // punctuation.
    QTest::newRow("TorvaException in a handler")
        << "throw" << -2 << "Exception at module= \".*startupprobe.cpp\"  line= \\d+";
    QTest::newRow("other exception in a handler") << "unknown" << -3 << "Unknown exception";
    QTest::newRow("TorvaException under a modal box")
        << "modal" << -2 << "Exception at module= \".*startupprobe.cpp\"  line= \\d+";
    QTest::newRow("TorvaException in the constructor")
        << "constructor" << -1 << "exception at module \".*startupprobe.cpp\"  line: \\d+";
    // No event loop runs yet, so the run goes on and ends normally.
    QTest::newRow("TorvaException before the loop")
        << "early" << 0 << "Exception at module= \".*startupprobe.cpp\"  line= \\d+";
}

void TestStartup::exceptionsEndTheRunWithTheirCode()
{
    QFETCH(QString, mode);
    QFETCH(int, exitCode);
    QFETCH(QString, record);

    Run run(mode, QStringLiteral("ru_RU.UTF-8"));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    // Anchored, so the record must match in full, not just contain the pattern.
    const QRegularExpression expected(QLatin1Char('^') + record + QLatin1Char('$'));
    // Exactly one matching record: the exception is logged once.
    QCOMPARE(run.log().filter(expected).size(), 1);
    // No save prompt, no window settings.
    QVERIFY(!run.settingsWritten());
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
