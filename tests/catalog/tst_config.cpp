/*
 * Tests the Config singleton against its QSettings store and the catalog database, with HOME
 * pointed at a temporary folder and QStandardPaths in test mode. Before each test, init closes the
 * default database connection, deletes the app data folder, empties the settings store and reloads
 * Config, so every case starts from defaults with an empty log. Tests either write through Config
 * and read raw keys back through a second QSettings on the same names, or plant raw values in the
 * store and reload Config. One recording appender, registered for the whole run, captures log
 * output, which tests search for warnings and for leaked credential text.
 */
#include "settings/config.h"
#include "catalog/sqlstorage.h"

#include <TorvaLog/logger.h>

#include <QDir>
#include <QSettings>
#include <QSqlQuery>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "catalogfixture.h"
#include "recordingappender.h"
#include "testca.h"

namespace {

// Cuts one PEM block of the given label out of a concatenated PEM text, from its BEGIN line
// through its END line and trailing newline. The END marker is searched only after the BEGIN
// position, so the block is still found when a key comes before the certificate. If either marker
// is missing the result is empty; for example, asking for "CERTIFICATE" in a key-only text gives
// an empty array.
QByteArray pemBlock(const QByteArray& pem, const QByteArray& label)
{
    const QByteArray end = "-----END " + label + "-----\n";
    const int from = pem.indexOf("-----BEGIN " + label + "-----");
    const int to = pem.indexOf(end, from);
    return from < 0 || to < 0 ? QByteArray() : pem.mid(from, to + end.size() - from);
}

// Returns every trCount value in structinfo as text, so a test can compare the table before and
// after a call; an empty list means no row or no table.
QStringList trCountRows()
{
    return CatalogFixture::select(QStringLiteral("select trCount from structinfo"));
}

// Owner read and write bits only; this is the permission set the credential rows treat as
// acceptable.
const int ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

class TestConfig : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void emptyStoreGivesDefaults();
    void settingsRoundTrip();
    void evaluationDays_data();
    void evaluationDays();
    void storedDaysAreNotClamped();
    void lastLoadedFiles();
    void windowSettingsNeedBothMaps();
    void serverUrls_data();
    void serverUrls();
    void requestCounterCountsFromOne();
    void requestCounterFailuresGiveZero_data();
    void requestCounterFailuresGiveZero();
    void requestCounterLeavesOtherTransactionOpen();
    void credentials_data();
    void credentials();

private:
    // Data folder under test-mode paths; init deletes it, and the credential rows marked "data"
    // write their file here.
    QString dataFolder() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    // Opens a new QSettings on the same organization and application names Config uses. Callers
    // own it and hold it in a QScopedPointer, and QSettings writes pending changes when it is
    // destroyed, which is why planted values sit in their own scope before Config::load runs.
    QSettings* store()
    {
        return new QSettings(Config::organizationName(), Config::applicationName());
    }

    // Temporary folder used as HOME for the whole run; it is deleted together with the test
    // object.
    QTemporaryDir m_home;
    // Receives every log record from initTestCase until cleanupTestCase; init clears it before
    // each test.
    RecordingAppender m_log;
};

void TestConfig::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Setting HOME before enabling test mode keeps settings and standard paths inside the
    // temporary folder on platforms that derive them from HOME.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
    Logger::registerAppender(&m_log);
}

void TestConfig::cleanupTestCase()
{
    Logger::removeAppender(&m_log);
}

void TestConfig::init()
{
    // Passing false looks up the default connection without opening one; closing it before the
    // data folder is removed means the next database use opens it afresh.
    QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
    QDir(dataFolder()).removeRecursively();
    QScopedPointer<QSettings> s(store());
    // Clearing and syncing writes an empty store to disk before Config reloads, so no value from
    // an earlier test survives.
    s->clear();
    s->sync();
    Config::getInstance().load();
    // Load and cleanup may log; clearing here leaves only records the test itself causes.
    m_log.records.clear();
}

// The text argument starts as "x", so these checks also show that the getters return the default
// rather than leaving or echoing what the caller passed in.
void TestConfig::emptyStoreGivesDefaults()
{
    Config& config = Config::getInstance();
    QString text = QStringLiteral("x");
    QCOMPARE(config.getRegion(text), QString());
    QCOMPARE(config.getCity(text), QString());
    QCOMPARE(config.getEvaluationDays(), 14);
    QCOMPARE(config.getWarningMessageFlag(), false);
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With nothing stored, both folders default to subfolders of the Documents location.
    QCOMPARE(config.getEvaluationDir(text), docs + QStringLiteral("/Kelmora/Evaluations"));
    QCOMPARE(config.getDocumentDir(text), docs + QStringLiteral("/Kelmora/Documents"));
    QVERIFY(config.getLastLoadedFiles().isEmpty());
    QVariant state = 1, geometry = 2;
    // Returns false when no window maps are stored at all.
    QVERIFY(!config.getWindowSettings(QStringLiteral("MainWindow"), state, geometry));
    QVariant value = 3;
    QVERIFY(!config.getExternalValue(QStringLiteral("wheels"), value).isValid());
    QCOMPARE(config.getBuildVersion(), QStringLiteral("1.2.37"));
    QCOMPARE(config.getNetworkTimeout(), 30);
    // Unset server settings fall back to built-in hosts: the catalog URL always carries https and
    // an explicit port 443, while the bank URL is plain http with no port.
    QCOMPARE(config.getCatalogServerUrl(QStringLiteral("/cgi-bin/vehicleBrands.cgi")).toString(),
        QStringLiteral("https://catalog.kelmora.ru:443/cgi-bin/vehicleBrands.cgi"));
    QCOMPARE(config.getBankProviderUrl(QStringLiteral("/bnk/bnk.zip")).toString(),
        QStringLiteral("http://bnk.kelmora.ru/bnk/bnk.zip"));
}

// Sets every setting, saves, then reads the raw keys to fix the store layout: evaluation and app
// groups, window state and geometry as maps keyed by window name, and external values as one map
// keyed by name.
void TestConfig::settingsRoundTrip()
{
    Config& config = Config::getInstance();
    config.setRegion(QStringLiteral("Тверская область"));
    config.setCity(QStringLiteral("Тверь"));
    config.setEvaluationDays(21);
    config.setEvaluationDir(QStringLiteral("/srv/evaluations"));
    config.setDocumentDir(QStringLiteral("/srv/documents"));
    config.setWarningMessageFlag(true);
    config.appendLastLoadedFile(QStringLiteral("/srv/a.kmd"));
    // Appending puts the newest file first, so after a then b the stored list is b, a.
    config.appendLastLoadedFile(QStringLiteral("/srv/b.kmd"));
    config.setWindowSettings(
        QStringLiteral("MainWindow"), QByteArray("state"), QByteArray("geometry"));
    config.setExternalValue(QStringLiteral("wheels"), 6);
    config.setCatalogServer(QStringLiteral("127.0.0.1:8443"));
    config.setBankProvider(QStringLiteral("127.0.0.1:8080"));
    config.setNetworkTimeout(5);
    config.save();

    {
        QScopedPointer<QSettings> s(store());
        QCOMPARE(s->value(QStringLiteral("evaluation/Region")).toString(),
            QStringLiteral("Тверская область"));
        QCOMPARE(s->value(QStringLiteral("evaluation/City")).toString(), QStringLiteral("Тверь"));
        QCOMPARE(s->value(QStringLiteral("evaluation/Days")).toInt(), 21);
        QCOMPARE(s->value(QStringLiteral("app/evaluationsDir")).toString(),
            QStringLiteral("/srv/evaluations"));
        QCOMPARE(s->value(QStringLiteral("app/documentsDir")).toString(),
            QStringLiteral("/srv/documents"));
        QCOMPARE(s->value(QStringLiteral("app/warningHide")).toBool(), true);
        QCOMPARE(s->value(QStringLiteral("app/lastLoaded")).toStringList(),
            (QStringList { "/srv/b.kmd", "/srv/a.kmd" }));
        QCOMPARE(
            s->value(QStringLiteral("app/windowState")).toMap().value("MainWindow").toByteArray(),
            QByteArray("state"));
        QCOMPARE(s->value(QStringLiteral("app/geometry")).toMap().value("MainWindow").toByteArray(),
            QByteArray("geometry"));
        QCOMPARE(
            s->value(QStringLiteral("evaluation/External")).toMap().value("wheels").toInt(), 6);
        QCOMPARE(s->value(QStringLiteral("app/catalogServer")).toString(),
            QStringLiteral("127.0.0.1:8443"));
        QCOMPARE(s->value(QStringLiteral("app/bankProvider")).toString(),
            QStringLiteral("127.0.0.1:8080"));
        QCOMPARE(s->value(QStringLiteral("app/networkTimeout")).toInt(), 5);
    }

    // What is only in memory is lost on load; what was saved comes back.
    config.setCity(QStringLiteral("Клин"));
    config.setNetworkTimeout(0);
    // Reload discards the unsaved city and the zero timeout, which the next checks show by getting
    // the saved values back.
    config.load();
    QString text;
    QCOMPARE(config.getRegion(text), QStringLiteral("Тверская область"));
    QCOMPARE(config.getCity(text), QStringLiteral("Тверь"));
    QCOMPARE(config.getEvaluationDays(), 21);
    QCOMPARE(config.getEvaluationDir(text), QStringLiteral("/srv/evaluations"));
    QCOMPARE(config.getDocumentDir(text), QStringLiteral("/srv/documents"));
    QCOMPARE(config.getWarningMessageFlag(), true);
    QCOMPARE(config.getLastLoadedFiles(), (QStringList { "/srv/b.kmd", "/srv/a.kmd" }));
    QVariant state, geometry, value;
    QVERIFY(config.getWindowSettings(QStringLiteral("MainWindow"), state, geometry));
    QCOMPARE(state.toByteArray(), QByteArray("state"));
    QCOMPARE(geometry.toByteArray(), QByteArray("geometry"));
    QCOMPARE(config.getExternalValue(QStringLiteral("wheels"), value).toInt(), 6);
    QCOMPARE(config.getNetworkTimeout(), 5);
    QCOMPARE(config.getCatalogServer(text), QStringLiteral("127.0.0.1:8443"));

    // Days never set are written as -1 and read back as the default; unset
    // server settings leave the store.
    {
        QScopedPointer<QSettings> s(store());
        s->remove(QStringLiteral("evaluation/Days"));
    }
    config.load();
    config.setCatalogServer(QString());
    config.save();
    QScopedPointer<QSettings> s(store());
    QCOMPARE(s->value(QStringLiteral("evaluation/Days")).toInt(), -1);
    QVERIFY(!s->contains(QStringLiteral("app/catalogServer")));
    // The getter still reports the default 14 while the store holds -1 for the unset days.
    QCOMPARE(config.getEvaluationDays(), 14);
}

// The setter clamps to the range 0 to 365; for example, 400 becomes 365 and -5 becomes 0. A -1
// given to the setter is clamped to 0 as well, so only a never-set value is written as -1.
void TestConfig::evaluationDays_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("expected");
    QTest::newRow("above the year") << 400 << 365;
    QTest::newRow("the year") << 365 << 365;
    QTest::newRow("negative") << -5 << 0;
    QTest::newRow("minus one is not the unset mark") << -1 << 0;
    QTest::newRow("zero stays zero") << 0 << 0;
    QTest::newRow("within range") << 30 << 30;
}

void TestConfig::evaluationDays()
{
    QFETCH(int, set);
    QFETCH(int, expected);
    Config::getInstance().setEvaluationDays(set);
    QCOMPARE(Config::getInstance().getEvaluationDays(), expected);
    // Save writes the clamped value, not the requested one, which the raw read below confirms.
    Config::getInstance().save();
    QScopedPointer<QSettings> s(store());
    QCOMPARE(s->value(QStringLiteral("evaluation/Days")).toInt(), expected);
}

// A value loaded from the store skips the setter's clamp: 500 planted in the store reads back as
// 500.
void TestConfig::storedDaysAreNotClamped()
{
    {
        QScopedPointer<QSettings> s(store());
        s->setValue(QStringLiteral("evaluation/Days"), 500);
    }
    Config::getInstance().load();
    QCOMPARE(Config::getInstance().getEvaluationDays(), 500);
}

// The list holds at most 15 entries. After appending 1 through 16, /e/1 has fallen off, /e/16 is
// first and /e/2 is last. Re-appending /e/14 moves it to the front without growing the list. /E/14
// differs only in case, yet it is added as a new front entry, so paths are compared
// case-sensitively and the cap trims one entry to keep the size at 15.
void TestConfig::lastLoadedFiles()
{
    Config& config = Config::getInstance();
    for (int i = 1; i <= 16; ++i)
        QVERIFY(config.appendLastLoadedFile(QStringLiteral("/e/%1.kmd").arg(i)));
    // A reference is returned, so files follows the later appends without being fetched again.
    QStringList& files = config.getLastLoadedFiles();
    QCOMPARE(files.size(), 15);
    QCOMPARE(files.first(), QStringLiteral("/e/16.kmd"));
    QCOMPARE(files.last(), QStringLiteral("/e/2.kmd"));

    QVERIFY(config.appendLastLoadedFile(QStringLiteral("/e/14.kmd")));
    QCOMPARE(files.size(), 15);
    QCOMPARE(files.mid(0, 4), (QStringList { "/e/14.kmd", "/e/16.kmd", "/e/15.kmd", "/e/13.kmd" }));
    QVERIFY(config.appendLastLoadedFile(QStringLiteral("/E/14.kmd")));
    QCOMPARE(files.size(), 15);
    QCOMPARE(files.first(), QStringLiteral("/E/14.kmd"));

    // A stored list is taken as it is.
    QStringList stored;
    // Twenty entries with repeats (i % 18 yields 0 and 1 twice) load unchanged, so neither the cap
    // nor duplicate removal applies on load.
    for (int i = 0; i < 20; ++i)
        stored << QStringLiteral("/s/%1.kmd").arg(i % 18);
    {
        QScopedPointer<QSettings> s(store());
        s->setValue(QStringLiteral("app/lastLoaded"), stored);
    }
    config.load();
    QCOMPARE(config.getLastLoadedFiles(), stored);
}

// Only a geometry map is stored for LimitsWindow, so the lookup fails. On failure both
// out-parameters are reset to invalid QVariants even though they held old values, and once both
// maps are set the lookup succeeds.
void TestConfig::windowSettingsNeedBothMaps()
{
    {
        QScopedPointer<QSettings> s(store());
        s->setValue(
            QStringLiteral("app/geometry"), QVariantMap { { "LimitsWindow", QByteArray("g") } });
    }
    Config& config = Config::getInstance();
    config.load();
    QVariant state = QByteArray("old state"), geometry = QByteArray("old geometry");
    QVERIFY(!config.getWindowSettings(QStringLiteral("LimitsWindow"), state, geometry));
    QVERIFY(!state.isValid());
    QVERIFY(!geometry.isValid());

    config.setWindowSettings(QStringLiteral("LimitsWindow"), QByteArray("s"), QByteArray("g2"));
    QVERIFY(config.getWindowSettings(QStringLiteral("LimitsWindow"), state, geometry));
    QCOMPARE(state.toByteArray(), QByteArray("s"));
    QCOMPARE(geometry.toByteArray(), QByteArray("g2"));
}

// An address is a host with an optional port, an IPv6 host kept in brackets. The catalog URL is
// always https and gets port 443 when none is given; the bank URL is http and gets no port added.
// An address with a path, user info, a scheme or a non-numeric port gives an empty URL for both.
void TestConfig::serverUrls_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("catalogUrl");
    QTest::addColumn<QString>("bankUrl");

    QTest::newRow("loopback with ports") << "127.0.0.1:8443"
                                         << "https://127.0.0.1:8443/p.cgi"
                                         << "http://127.0.0.1:8443/p.cgi";
    QTest::newRow("host alone") << "127.0.0.1"
                                << "https://127.0.0.1:443/p.cgi"
                                << "http://127.0.0.1/p.cgi";
    QTest::newRow("IPv6 loopback") << "[::1]:8080"
                                   << "https://[::1]:8080/p.cgi"
                                   << "http://[::1]:8080/p.cgi";
    QTest::newRow("host name") << "localhost:81"
                               << "https://localhost:81/p.cgi"
                               << "http://localhost:81/p.cgi";
    QTest::newRow("with a path") << "127.0.0.1:8443/x"
                                 << ""
                                 << "";
    QTest::newRow("with user info") << "me@127.0.0.1:8443"
                                    << ""
                                    << "";
    QTest::newRow("with a scheme") << "https://127.0.0.1"
                                   << ""
                                   << "";
    QTest::newRow("bad port") << "127.0.0.1:port"
                              << ""
                              << "";
}

void TestConfig::serverUrls()
{
    QFETCH(QString, address);
    QFETCH(QString, catalogUrl);
    QFETCH(QString, bankUrl);
    Config& config = Config::getInstance();
    config.setCatalogServer(address);
    config.setBankProvider(address);
    const QUrl catalog = config.getCatalogServerUrl(QStringLiteral("/p.cgi"));
    const QUrl bank = config.getBankProviderUrl(QStringLiteral("/p.cgi"));
    // The expected URL is invalid exactly when its expected string is empty.
    QCOMPARE(catalog.isValid(), !catalogUrl.isEmpty());
    QCOMPARE(catalog.toString(), catalogUrl);
    QCOMPARE(bank.toString(), bankUrl);
    // Each rejected address is logged as a warning whose text includes the address itself.
    if (catalogUrl.isEmpty())
        QVERIFY(m_log.has(Logger::Warning, address));
}

// On a fresh database the first two calls return 1 and 2, and the table then holds 3, so the
// stored value is the next number to hand out.
void TestConfig::requestCounterCountsFromOne()
{
    Config& config = Config::getInstance();
    QCOMPARE(config.getNextTrCount(), 1ULL);
    QCOMPARE(config.getNextTrCount(), 2ULL);
    QCOMPARE(trCountRows(), QStringList { "3" });
}

// Each row damages structinfo in a different way; logged is a fragment expected in a Debug record,
// and an empty fragment means any record is enough.
void TestConfig::requestCounterFailuresGiveZero_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("logged");
    QTest::newRow("no row") << "delete from structinfo"
                            << "";
    QTest::newRow("null counter") << "update structinfo set trCount=NULL"
                                  << "unable to get transaction as number";
    QTest::newRow("text counter") << "update structinfo set trCount='many'"
                                  << "unable to get transaction as number";
    QTest::newRow("no table") << "drop table structinfo"
                              << "structinfo";
}

void TestConfig::requestCounterFailuresGiveZero()
{
    QFETCH(QString, damage);
    QFETCH(QString, logged);
    QVERIFY(CatalogFixture::exec(damage));
    // The snapshot is taken after the damage, so the final comparison shows a failed call neither
    // adds a row nor rewrites the counter.
    const QStringList before = trCountRows();
    // Clearing here keeps records caused by the damage step from satisfying the log checks.
    m_log.records.clear();
    QCOMPARE(Config::getInstance().getNextTrCount(), 0ULL);
    QVERIFY(!m_log.records.isEmpty());
    if (!logged.isEmpty())
        QVERIFY(m_log.has(Logger::Debug, logged));
    QCOMPARE(trCountRows(), before);
}

// A counter request made inside a caller's open transaction still returns 1. The rollback
// succeeding afterwards and removing the autocompleted insert shows the request neither committed
// nor ended the outer transaction.
void TestConfig::requestCounterLeavesOtherTransactionOpen()
{
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    QVERIFY(db.transaction());
    QVERIFY(CatalogFixture::exec(
        QStringLiteral("insert into autocompleted values ('city', 'Тверь')")));
    QCOMPARE(Config::getInstance().getNextTrCount(), 1ULL);
    QVERIFY(db.rollback());
    QSqlQuery q(QStringLiteral("select count(*) from autocompleted"), db);
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

// Columns hold the file content, its permission bits, where it is placed (data folder, cwd, or
// none), whether the certificate and the key are each expected to be read, and whether the
// too-readable warning is expected. Group or other read bits make Config refuse both parts;
// otherwise each part is read on its own wherever its block appears, and a file only in the
// working directory is not found.
void TestConfig::credentials_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("certificateRead");
    QTest::addColumn<bool>("keyRead");
    QTest::addColumn<bool>("refused");

    const TestCa& ca = TestCa::shared();
    QVERIFY(ca.isValid());
    const QByteArray both = ca.clientCredentialsPem();
    const QByteArray cert = pemBlock(both, "CERTIFICATE");
    // Splitting the combined PEM gives single-part files for the rows below; the check after it
    // fails the run if either label is absent.
    const QByteArray key = pemBlock(both, "RSA PRIVATE KEY");
    QVERIFY(!cert.isEmpty() && !key.isEmpty());
    const int ownerRead = QFileDevice::ReadOwner;

    QTest::newRow("owner only") << both << ownerOnly << "data" << true << true << false;
    QTest::newRow("owner read only") << both << ownerRead << "data" << true << true << false;
    QTest::newRow("readable by the group")
        << both << (ownerOnly | QFileDevice::ReadGroup) << "data" << false << false << true;
    QTest::newRow("readable by everybody")
        << both << (ownerOnly | QFileDevice::ReadOther) << "data" << false << false << true;
    QTest::newRow("key before certificate")
        << key + cert << ownerOnly << "data" << true << true << false;
    QTest::newRow("certificate without key")
        << cert << ownerOnly << "data" << true << false << false;
    QTest::newRow("key without certificate")
        << key << ownerOnly << "data" << false << true << false;
    QTest::newRow("encrypted key")
        << cert + ca.clientKey().toPem("secret") << ownerOnly << "data" << true << false << false;
    QTest::newRow("not PEM") << QByteArray("not a certificate\n") << ownerOnly << "data" << false
                             << false << false;
    QTest::newRow("no file") << QByteArray() << ownerOnly << "none" << false << false << false;
    QTest::newRow("only in the working directory")
        << both << ownerOnly << "cwd" << false << false << false;
}

void TestConfig::credentials()
{
    // Parsing QSslCertificate and QSslKey needs a TLS backend, so the test skips rather than
    // failing where none is available.
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS backend");
    QFETCH(QByteArray, content);
    QFETCH(int, permissions);
    QFETCH(QString, place);
    QFETCH(bool, certificateRead);
    QFETCH(bool, keyRead);
    QFETCH(bool, refused);

    QTemporaryDir cwd;
    const QString previous = QDir::currentPath();
    // A fresh working directory keeps files in the real one from being found and gives the "cwd"
    // rows a place to write.
    QVERIFY(QDir::setCurrent(cwd.path()));
    const QString folder = place == QLatin1String("cwd") ? cwd.path() : dataFolder();
    if (place != QLatin1String("none")) {
        QVERIFY(QDir().mkpath(folder));
        QFile f(folder + QStringLiteral("/Kelmora.crt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        // Permissions are applied after the content is written and closed, so the owner-read-only
        // row can still write its file first.
        QVERIFY(f.setPermissions(QFileDevice::Permissions(permissions)));
    }

    QSslCertificate certificate;
    QSslKey key;
    const bool gotCertificate = Config::getInstance().getCertificate(certificate);
    const bool gotKey = Config::getInstance().getPrivateKey(key);
    // The old directory is restored before any comparison, because a failing QCOMPARE returns
    // early and would leave the process in a directory deleted when cwd goes out of scope.
    QDir::setCurrent(previous);

    QCOMPARE(gotCertificate, certificateRead);
    QCOMPARE(gotKey, keyRead);
    // On failure the out-parameters stay null; on success they are filled.
    QCOMPARE(certificate.isNull(), !certificateRead);
    QCOMPARE(key.isNull(), !keyRead);
    if (certificateRead)
        QCOMPARE(certificate, TestCa::shared().clientCertificate());
    if (keyRead) {
        QCOMPARE(key.algorithm(), QSsl::Rsa);
        QCOMPARE(key.type(), QSsl::PrivateKey);
        // 2048 bits is the length of the test CA's client key, so this shows the key read is that
        // key.
        QCOMPARE(key.length(), 2048);
    }

    QCOMPARE(m_log.has(Logger::Warning, QStringLiteral("can be read by other users")), refused);
    // The refusal warning names the full path of the rejected file.
    if (refused)
        QVERIFY(m_log.has(Logger::Warning, dataFolder() + QStringLiteral("/Kelmora.crt")));
    // Neither the certificate nor the key ever reach the log.
    const QList<QByteArray> secretLines = content.split('\n');
    // Only content lines longer than 40 characters are searched for, so short text such as "not a
    // certificate" cannot match a log message by chance; PEM markers are checked on their own.
    for (const auto& record : m_log.records) {
        QVERIFY(!record.message.contains(QLatin1String("-----")));
        for (const QByteArray& line : secretLines)
            if (line.size() > 40)
                QVERIFY(!record.message.contains(QString::fromLatin1(line)));
    }
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
