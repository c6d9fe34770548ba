/*
 * Tests the template converters end to end against a local TLS stub server. init starts a new
 * server for every test, serves the meta-tag list at metaPath and points Config's catalog server
 * at it. Each test then adds template routes, calls make with a URL or local path and an output
 * file, and waits for the done signal. A converter fetches the meta-tag list before the template
 * and keeps it for later calls, so the server's request log shows the order of calls. Errors come
 * back through err as a code and a message.
 */
#include "evaluation/agreement.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"
#include "records/agreecustomer.h"
#include "records/organization.h"
#include "records/vehicle.h"
#include "settings/config.h"
#include "templates/docx/templatetodocx.h"
#include "templates/templatetotxt.h"
#include "templates/templatetozipdocument.h"

#include "docxfixture.h"
#include "failingdevice.h"
#include "packagedamage.h"
#include "recordingappender.h"
#include "stubserver.h"
#include "templatesfixture.h"
#include "testca.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <TorvaLog/logger.h>

#include <algorithm>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

Q_DECLARE_METATYPE(StubReply)
Q_DECLARE_METATYPE(PackageDamage::damage_t)

namespace {

// Path of the meta-tag list on the catalog server; init serves metaList there for every test
// unless the test replaces the route.
const QString metaPath = QStringLiteral("/cgi-bin/getMetaTags.cgi");
// Read in the catalog format: the ';' line is a comment and the other two lines are entries.
const QByteArray metaList = "; meta tags\n<%ШАПКА%> = Отчёт\n<%ФИРМА%> = Рога & Копыта\n";
// Upper bound in milliseconds for each wait on a conversion.
const int waitMs = 60000;

// A package converter with text brackets: ".txt" entries are filled, "skip"
// entries are left out, and one entry is added after the copy.
class PackageConverter : public TemplateToZipDocument
{
public:
    // Records the order in which the copy hooks run.
    QStringList calls;

protected:
    void beforeCopy(QuaZip&) override { calls << "before"; }
    // Writes one extra entry into the output archive, which the tests expect after all copied
    // entries.
    void afterCopy(QuaZip& doc) override
    {
        calls << "after";
        QuaZipFile f(&doc);
        f.open(QIODevice::WriteOnly, QuaZipNewInfo("added.txt"));
        f.write("added");
        f.close();
    }
    bool isNeedFiltering(QString& name) override { return name.endsWith(".txt"); }
    // Names starting with "skip" are left out of the output; all others are copied, whether filled
    // or not.
    bool isNeedCopying(QString& name) override { return !name.startsWith("skip"); }
    bool isPhoto(QString&) override { return false; }
    int extractIndexFromPhotoName(QString&) override { return -1; }
    int extractIndexFromGraphName(QString&) override { return -1; }
    int extractIndexFromLogoName(QString&) override { return -1; }
    bool removeMissingPictures(QString&) override { return true; }
    // Plain brackets, as in a text template, rather than the escaped ones of XML parts.
    QString leftTagBracket() override { return "<"; }
    QString rightTagBracket() override { return ">"; }
    QRegExp tableLineRegExp() override { return QRegExp("(<table>.+</table>)"); }
    QRegExp paragraphRegExp() override { return QRegExp("(<p>.+</p>)"); }
    // An empty pattern, so no pictures are handled.
    QRegExp pictureRegExp() override { return QRegExp(); }
};

// Makes make_txt callable, so a test can drive the stream conversion with devices it controls.
class TextConverter : public TemplateToTxt
{
public:
    using TemplateToTxt::make_txt;
};

// Builds a ZIP archive in memory with the entries in the given order, which the tests rely on when
// they compare entry lists.
QByteArray zipOf(const QList<QPair<QString, QByteArray>>& entries)
{
    QBuffer buffer;
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    for (const auto& e : entries) {
        QuaZipFile f(&zip);
        f.open(QIODevice::WriteOnly, QuaZipNewInfo(e.first));
        f.write(e.second);
        f.close();
    }
    zip.close();
    return buffer.data();
}

// The text a word processor shows of a document's main part: the text runs,
// each paragraph ending with a line break.
QString paragraphsOf(const QByteArray& part)
{
    QString text;
    QXmlStreamReader reader(part);
    // Stops at the end of input or at the first parse error.
    while (reader.readNext() != QXmlStreamReader::Invalid && !reader.atEnd()) {
        if (reader.isStartElement() && reader.qualifiedName() == QLatin1String("w:t"))
            text += reader.readElementText();
        else if (reader.isEndElement() && reader.qualifiedName() == QLatin1String("w:p"))
            text += QLatin1Char('\n');
    }
    // On an error the message replaces the text, so a failed comparison shows why the part could
    // not be read.
    return reader.hasError() ? reader.errorString() : text;
}

QList<QPair<QString, QByteArray>> entriesOf(const QString& fileName)
{
    QList<QPair<QString, QByteArray>> entries;
    QuaZip zip(fileName);
    // A missing or non-ZIP file yields an empty list, which then fails the count checks.
    if (!zip.open(QuaZip::mdUnzip))
        return entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile f(&zip);
        f.open(QIODevice::ReadOnly);
        entries << qMakePair(zip.getCurrentFileName(), f.readAll());
        f.close();
    }
    return entries;
}

QByteArray contentOf(const QString& fileName)
{
    QFile f(fileName);
    // A file that cannot be read comes back as empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool waitDone(QSignalSpy& done)
{
    // A conversion can finish inside make() and emit done before the spy waits, so an earlier
    // emission counts without waiting.
    return done.count() > 0 || done.wait(waitMs);
}

// A DOCX template whose main part is large enough that damage in the middle
// of its compressed data is met partway through reading it.
QByteArray makeDocxTemplate()
{
    DocxFixture fixture;
    // Fixed seed; the random base-36 suffixes keep the compressed data from shrinking much.
    QRandomGenerator random(17);
    for (int i = 0; i < 400; ++i)
        fixture.body += DocxFixture::paragraph(DocxFixture::run(
            QStringLiteral("&lt;#НОМЕР_ДОГОВОРА#&gt; %1").arg(random.generate64(), 0, 36)));
    // One picture, so the package holds a media entry and a relationship that damage rows can
    // target.
    fixture.body += DocxFixture::paragraph(DocxFixture::picture("scheme.jpg", "rId8"));
    fixture.images << qMakePair(QStringLiteral("rId8"), QStringLiteral("media/image1.jpeg"));
    fixture.media << qMakePair(QStringLiteral("image1.jpeg"), DocxFixture::jpeg(8, 8, 0x102030));
    QTemporaryDir dir;
    const QString name = dir.filePath("t.docx");
    // An empty result marks a failed write, which damagedPackages checks for.
    return fixture.write(name) ? contentOf(name) : QByteArray();
}

QByteArray makePackageTemplate()
{
    QString big;
    QRandomGenerator random(23);
    for (int i = 0; i < 400; ++i)
        big += QStringLiteral("<#ФИРМА#> %1\n").arg(random.generate64(), 0, 36);
    // a.txt is large filled text, b.bin is a binary entry copied as it is, and c.txt is a small
    // text entry.
    return zipOf({ { "a.txt", big.toUtf8() }, { "b.bin", QByteArray(3000, '\x07') },
        { "c.txt", "<#ФИРМА#>" } });
}

// Made once: the same seeds give the same bytes every time.
const QByteArray& docxTemplate()
{
    // Built on first use and shared by every damagedPackages row.
    static const QByteArray bytes = makeDocxTemplate();
    return bytes;
}

const QByteArray& packageTemplate()
{
    static const QByteArray bytes = makePackageTemplate();
    return bytes;
}

} // namespace

class TestTemplateConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void metaListIsFetchedOncePerConverter();
    void failedMetaListSendsNoTemplateRequest();
    void failedMetaListIsTriedAgain();
    void progressStaysBelowHundredUntilDone();
    void failedDownloads_data();
    void failedDownloads();
    void unverifiedServerGivesNoTemplate();
    void unwritableDocument();
    void failedWriteIsReported();
    void localTemplates_data();
    void localTemplates();
    void missingLocalTemplateKeepsEarlierDocument();
    void valuesReadAsTyped_data();
    void valuesReadAsTyped();
    void packageIsCopiedEntryByEntry();
    void brokenPackages_data();
    void brokenPackages();
    void damagedPackages_data();
    void damagedPackages();

private:
    // Output and template files live in one temporary folder shared by all tests.
    QString doc(const QString& name) const { return dir.filePath(name); }
    QUrl templateUrl(const QString& name, const QUrlQuery& query = {}) const
    {
        return server->url("/templates/" + name, query);
    }

    QTemporaryDir dir;
    // Collects log records so tests can check for warnings; init clears it.
    RecordingAppender log;
    // Replaced in init, so each test starts with an empty request log and the default routes.
    QScopedPointer<StubServer> server;
    // The default TLS configuration, restored in cleanupTestCase.
    QSslConfiguration defaultTls;
};

void TestTemplateConversion::initTestCase()
{
    QString error;
    // prepareClient is given defaultTls and returns an error text on failure.
    QVERIFY2(TemplatesFixture::prepareClient(defaultTls, error), qPrintable(error));
    QVERIFY(dir.isValid());
    Logger::registerAppender(&log);
}

void TestTemplateConversion::init()
{
    // Resetting destroys the previous test's server; the new one gets its certificate from the
    // shared test CA.
    server.reset(new StubServer(TestCa::shared()));
    QVERIFY(server->start());
    server->addRoute(metaPath, StubReply::ok(metaList));
    // The converters reach the catalog server through Config, so the setting must follow the new
    // server's port.
    Config::getInstance().setCatalogServer(QString("127.0.0.1:%1").arg(server->serverPort()));
    // Ample for a busy machine; the stall case shortens it.
    Config::getInstance().setNetworkTimeout(60);
    // Lets the client verify the stub server's certificate.
    TestCa::shared().trustInDefaultConfiguration();
    log.records.clear();
}

void TestTemplateConversion::cleanupTestCase()
{
    Logger::removeAppender(&log);
    QSslConfiguration::setDefaultConfiguration(defaultTls);
}

void TestTemplateConversion::metaListIsFetchedOncePerConverter()
{
    server->addRoute("/templates/a.txt", StubReply::ok("<%ШАПКА%>: <#ФИРМА#>"));
    server->addRoute("/templates/b.txt", StubReply::ok("<#ФИРМА#S#>"));

    TemplateToTxt c;
    QSignalSpy done(&c, &TemplateToDocument::done);
    // make reports that the conversion started; the result arrives later through done.
    QVERIFY(c.make(templateUrl("a.txt").toString(), doc("a.txt")));
    QVERIFY(waitDone(done));
    QCOMPARE(c.err.code(), ErrorInfo::NO_ERROR);
    QCOMPARE(QString::fromUtf8(contentOf(doc("a.txt"))), QString("Отчёт: Рога & Копыта"));

    // The list is in memory now, so the whole conversion runs inside make().
    QUrlQuery own;
    own.addQueryItem("k", "v");
    c.make(templateUrl("b.txt", own).toString(), doc("b.txt"));
    // done has already fired a second time, synchronously.
    QCOMPARE(done.count(), 2);
    QVERIFY(!c.isMaking());
    QCOMPARE(c.getOutputFile(), doc("b.txt"));
    QCOMPARE(QString::fromUtf8(contentOf(doc("b.txt"))), QString("Рога & Копыта"));

    // A new converter has no list in memory and fetches it again.
    TemplateToTxt other;
    QSignalSpy otherDone(&other, &TemplateToDocument::done);
    other.make(templateUrl("b.txt").toString(), doc("b2.txt"));
    QVERIFY(waitDone(otherDone));

    const QList<StubRequest> requests = server->requests();
    QStringList paths;
    qulonglong lastTr = 0;
    for (const StubRequest& r : requests) {
        paths << r.path;
        bool ok = false;
        // Every request, for the meta list or a template, carries a tr counter that grows across
        // both converters, plus a fixed ver item.
        const qulonglong tr = r.queryItem("tr").toULongLong(&ok);
        QVERIFY(ok);
        QVERIFY2(tr > lastTr, "every request takes a new counter value");
        lastTr = tr;
        QCOMPARE(r.queryItem("ver"), QString("1.2.37"));
        QVERIFY(!r.header("Host").isEmpty());
    }
    // One meta-list request per converter, each before that converter's first template.
    QCOMPARE(paths,
             (QStringList { metaPath, "/templates/a.txt", "/templates/b.txt", metaPath, "/templates/b.txt" }));
    QStringList keys;
    // The third request is for b.txt: its own query item comes first, and tr and ver are appended
    // after it.
    for (const auto& item : requests.at(2).query.queryItems())
        keys << item.first;
    QCOMPARE(keys, (QStringList { "k", "tr", "ver" }));
}

void TestTemplateConversion::failedMetaListSendsNoTemplateRequest()
{
    // This addRoute for the same path replaces the successful route set in init.
    server->addRoute(metaPath, StubReply::serverError());
    server->addRoute("/templates/a.txt", StubReply::ok("a"));
    TemplateToTxt c;
    QSignalSpy done(&c, &TemplateToDocument::done);
    c.make(templateUrl("a.txt").toString(), doc("nometa.txt"));
    QVERIFY(waitDone(done));
    // Gives a stray second done or a late template request time to show up.
    QTest::qWait(50);
    QCOMPARE(done.count(), 1);
    QCOMPARE(c.err.code(), ErrorInfo::NETWORK_ERROR);
    QCOMPARE(c.err.message(), QString("Unable to get metatag list"));
    QVERIFY(!c.isMaking());
    QCOMPARE(server->requests().size(), 1);
    QCOMPARE(server->requests().first().path, metaPath);
    QVERIFY(!QFile::exists(doc("nometa.txt")));
}

void TestTemplateConversion::failedMetaListIsTriedAgain()
{
    // A 404 counts as a failed meta list too.
    server->addRoute(metaPath, StubReply::withStatus(404));
    server->addRoute("/templates/a.txt", StubReply::ok("<%ФИРМА%>"));
    TemplateToTxt c;
    QSignalSpy done(&c, &TemplateToDocument::done);
    c.make(templateUrl("a.txt").toString(), doc("again.txt"));
    QVERIFY(waitDone(done));
    QCOMPARE(c.err.code(), ErrorInfo::NETWORK_ERROR);

    server->addRoute(metaPath, StubReply::ok(metaList));
    // The failed list is not kept, so this make asks for it again. The log then holds the failed
    // list request, the new one and the template request, three in all.
    c.make(templateUrl("a.txt").toString(), doc("again.txt"));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, waitMs);
    QCOMPARE(c.err.code(), ErrorInfo::NO_ERROR);
    QCOMPARE(QString::fromUtf8(contentOf(doc("again.txt"))), QString("Рога & Копыта"));
    QCOMPARE(server->requests().size(), 3);
    QCOMPARE(server->requests().at(1).path, metaPath);
}

void TestTemplateConversion::progressStaysBelowHundredUntilDone()
{
    QByteArray big;
    // Enough lines for the conversion to report progress several times.
    for (int i = 0; i < 40000; ++i)
        big += "строка шаблона <#ФИРМА#>\n";
    server->addRoute("/templates/big.txt", StubReply::ok(big));
    TemplateToTxt c;
    QList<int> seen;
    bool doneSeen = false;
    connect(&c, &TemplateToDocument::progress, [&](int p) {
        // No progress may arrive after done.
        QVERIFY(!doneSeen);
        seen << p;
    });
    connect(&c, &TemplateToDocument::done, [&] { doneSeen = true; });
    c.make(templateUrl("big.txt").toString(), doc("big.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(doneSeen, waitMs);
    QCOMPARE(c.err.code(), ErrorInfo::NO_ERROR);
    QVERIFY(!seen.isEmpty());
    // Progress never goes back and tops out at 99; only done marks completion.
    QCOMPARE(*std::max_element(seen.begin(), seen.end()), 99);
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
}

// Every row must fail with NETWORK_ERROR and the template message. The requested column says
// whether the server should see a request at all, since plain http is refused before anything is
// sent.
void TestTemplateConversion::failedDownloads_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<StubReply>("reply");
    QTest::addColumn<bool>("plainHttp");
    QTest::addColumn<bool>("requested");

    QTest::newRow("not found") << "/templates/t.txt" << StubReply::withStatus(404) << false << true;
    QTest::newRow("server error") << "/templates/t.txt" << StubReply::serverError() << false << true;
    QTest::newRow("redirect not followed") << "/templates/t.txt" << StubReply::withStatus(302, "moved")
                                           << false << true;
    QTest::newRow("truncated") << "/templates/t.txt" << StubReply::failing(StubReply::TRUNCATED)
                               << false << true;
    QTest::newRow("garbage") << "/templates/t.txt" << StubReply::failing(StubReply::GARBAGE) << false
                             << true;
    QTest::newRow("stalls") << "/templates/t.txt" << StubReply::failing(StubReply::STALL) << false << true;
    QTest::newRow("plain http refused") << "/templates/t.txt" << StubReply::ok("x") << true << false;
}

void TestTemplateConversion::failedDownloads()
{
    QFETCH(QString, route);
    QFETCH(StubReply, reply);
    QFETCH(bool, plainHttp);
    QFETCH(bool, requested);
    server->addRoute(route, reply);
    if (reply.fault == StubReply::STALL)
        Config::getInstance().setNetworkTimeout(4);
    QUrl url = templateUrl("t.txt");
    if (plainHttp)
        url.setScheme("http");

    TemplateToTxt c;
    QSignalSpy done(&c, &TemplateToDocument::done);
    c.make(url.toString(), doc("t.txt"));
    QVERIFY(waitDone(done));
    QTest::qWait(50);
    QCOMPARE(done.count(), 1);
    QCOMPARE(c.err.code(), ErrorInfo::NETWORK_ERROR);
    QCOMPARE(c.err.message(), QString("Unable to get template"));
    QVERIFY(!c.isMaking());
    // The output path is still reported, even though nothing was written.
    QCOMPARE(c.getOutputFile(), doc("t.txt"));
    QVERIFY(!QFile::exists(doc("t.txt")));
    int sent = 0;
    for (const StubRequest& r : server->requests())
        sent += r.path == route;
    // Qt sends a request again when the connection closes on garbage.
    QCOMPARE(sent > 0, requested);
}

void TestTemplateConversion::unverifiedServerGivesNoTemplate()
{
    // The meta-tag list comes from the trusted server, the template from one
    // whose certificate no trusted authority issued.
    TestCa foreign;
    QString error;
    QVERIFY2(foreign.create(&error), qPrintable(error));
    StubServer untrusted(foreign);
    QVERIFY(untrusted.start());
    untrusted.addRoute("/templates/a.txt", StubReply::ok("a"));

    TemplateToTxt c;
    QSignalSpy done(&c, &TemplateToDocument::done);
    c.make(untrusted.url("/templates/a.txt").toString(), doc("unverified.txt"));
    QVERIFY(waitDone(done));
    QCOMPARE(c.err.code(), ErrorInfo::NETWORK_ERROR);
    QCOMPARE(c.err.message(), QString("Unable to get template"));
    QVERIFY(!QFile::exists(doc("unverified.txt")));
    // The handshake fails before any HTTP request reaches the untrusted server.
    QVERIFY(untrusted.requests().isEmpty());
    // The trusted server saw only the meta-list request.
    QCOMPARE(server->requests().size(), 1);
}

void TestTemplateConversion::unwritableDocument()
{
    server->addRoute("/templates/a.txt", StubReply::ok("a"));
    server->addRoute("/templates/a.zip", StubReply::ok(zipOf({ { "x.txt", "x" } })));
    // The folder does not exist, so the write has to fail.
    const QString dest = doc("no such folder/a.txt");

    TemplateToTxt txt;
    QSignalSpy txtDone(&txt, &TemplateToDocument::done);
    txt.make(templateUrl("a.txt").toString(), dest);
    QVERIFY(waitDone(txtDone));
    QCOMPARE(txtDone.count(), 1);
    QCOMPARE(txt.err.code(), ErrorInfo::FILE_WRITE_ERROR);
    // The message carries the destination path.
    QCOMPARE(txt.err.message(), "Unable write to document " + dest);

    PackageConverter zip;
    QSignalSpy zipDone(&zip, &TemplateToDocument::done);
    zip.make(templateUrl("a.zip").toString(), dest);
    QVERIFY(waitDone(zipDone));
    QCOMPARE(zipDone.count(), 1);
    QCOMPARE(zip.err.code(), ErrorInfo::FILE_WRITE_ERROR);
    QCOMPARE(zip.err.message(), "Unable write to document " + dest);
    // The converter does not create the missing folder.
    QVERIFY(!QFileInfo::exists(doc("no such folder")));
}

void TestTemplateConversion::failedWriteIsReported()
{
    TextConverter c;
    QBuffer in;
    in.setData("0123456789<#X#>");
    in.open(QIODevice::ReadOnly);
    FailingDevice full(4);
    full.open(QIODevice::WriteOnly);
    // make_txt reports the failing output device by returning false, and the input is closed
    // afterwards.
    QVERIFY(!c.make_txt(in, full));
    QVERIFY(!in.isOpen());
}

void TestTemplateConversion::localTemplates_data()
{
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<QString>("expected");
    QTest::newRow("with the server's meta tags") << true << "Отчёт;";
    QTest::newRow("offline, without meta tags") << false << ";";
}

void TestTemplateConversion::localTemplates()
{
    QFETCH(bool, serverUp);
    QFETCH(QString, expected);
    if (!serverUp)
        server.reset();
    const QString tpl = doc("local.txt");
    QFile f(tpl);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<%ШАПКА%>;");
    f.close();

    TemplateToTxt c;
    QSignalSpy done(&c, &TemplateToDocument::done);
    c.make(tpl, doc("local-doc.txt"));
    QVERIFY(waitDone(done));
    QTest::qWait(50);
    QCOMPARE(done.count(), 1);
    QCOMPARE(c.err.code(), ErrorInfo::NO_ERROR);
    QCOMPARE(c.getOutputFile(), doc("local-doc.txt"));
    QCOMPARE(QString::fromUtf8(contentOf(doc("local-doc.txt"))), expected);
    // The warning is logged only when the list could not be fetched.
    QCOMPARE(log.has(Logger::Warning, "without meta-tag values"), !serverUp);

    const QString pkg = doc("local.zip");
    QFile z(pkg);
    QVERIFY(z.open(QIODevice::WriteOnly));
    z.write(zipOf({ { "a.txt", "<%ФИРМА%>" }, { "b.bin", "\x01\x02" } }));
    z.close();
    PackageConverter p;
    QSignalSpy pDone(&p, &TemplateToDocument::done);
    p.make(pkg, doc("local-doc.zip"));
    QVERIFY(waitDone(pDone));
    QCOMPARE(p.err.code(), ErrorInfo::NO_ERROR);
    const auto entries = entriesOf(doc("local-doc.zip"));
    // a.txt, b.bin and the added entry.
    QCOMPARE(entries.size(), 3);
    // The filled entry holds the escaped meta value, or nothing when no list was fetched.
    QCOMPARE(QString::fromUtf8(entries.at(0).second), serverUp ? QString("Рога &amp; Копыта") : QString());
}

void TestTemplateConversion::missingLocalTemplateKeepsEarlierDocument()
{
    const QString dest = doc("kept.txt");
    QFile f(dest);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("earlier");
    f.close();
    TemplateToTxt c;
    // Names the template as a disk file; its absence must leave dest as it was.
    c.setTemplateSourceType(DISK);
    QSignalSpy done(&c, &TemplateToDocument::done);
    const QString missing = doc("missing.txt");
    c.make(missing, dest);
    QVERIFY(waitDone(done));
    QCOMPARE(c.err.code(), ErrorInfo::FILE_READ_ERROR);
    QCOMPARE(c.err.message(), "Unable read from template " + missing);
    // The earlier document is neither removed nor emptied.
    QCOMPARE(contentOf(dest), QByteArray("earlier"));
}

void TestTemplateConversion::valuesReadAsTyped_data()
{
    QTest::addColumn<bool>("docx");
    QTest::newRow("text document") << false;
    QTest::newRow("docx document") << true;
}

// A company name with quotes, an ampersand and angle brackets, and an
// agreement number typed like a tag, in a text and in a DOCX template alike:
// the document reads what was typed, and the tags of a meta value resolve.
void TestTemplateConversion::valuesReadAsTyped()
{
    QFETCH(bool, docx);
    // The list gets a meta value that mixes a value tag, another meta tag and a short conditional.
    server->addRoute(metaPath,
        StubReply::ok("<%ФИРМА%> = Рога & Копыта\n"
                      "<%СТОРОНЫ%> = Стороны: <#НАИМЕНОВАНИЕ_КОМПАНИИ_ЗАКАЗЧИКА_ЮЛ#> и <%ФИРМА%>"
                      "<?НОМЕР_ДОГОВОРА?>, договор <#НОМЕР_ДОГОВОРА#><?>\n"));
    const QStringList lines { "Заказчик: <#НАИМЕНОВАНИЕ_КОМПАНИИ_ЗАКАЗЧИКА_ЮЛ#>",
        "Договор № <#НОМЕР_ДОГОВОРА#>; a & \"b\"", "Марка: <#МАРКА_ТС#>", "<%СТОРОНЫ%>" };
    // The agreement number was typed like a tag and comes out literally, not replaced by the brand
    // value. Quotes, & and angle brackets come out as typed in both formats.
    const QString expected = "Заказчик: ООО \"Р&К\" <x>\n"
                             "Договор № <#МАРКА_ТС#>; a & \"b\"\n"
                             "Марка: ЛАДА\n"
                             "Стороны: ООО \"Р&К\" <x> и Рога & Копыта, договор <#МАРКА_ТС#>\n";

    EvaluationTagStorage storage;
    Torvane tv(storage);
    // Starts from an empty evaluation, so only the values set below are known.
    tv.clear();
    tv.getAgreement().setNumber("<#МАРКА_ТС#>");
    tv.getAgreeCustomer().setType(ORG);
    tv.getAgreeCustomer().getOrg().setName("ООО \"Р&К\" <x>");
    tv.getVehicle().setBrand("ЛАДА");

    const QString tpl = doc(docx ? "typed-template.docx" : "typed-template.txt");
    const QString dest = doc(docx ? "typed.docx" : "typed.txt");
    if (docx) {
        DocxFixture fixture;
        for (const QString& line : lines)
            fixture.body += DocxFixture::paragraph(DocxFixture::run(line.toHtmlEscaped()));
        QVERIFY(fixture.write(tpl));
    } else {
        QFile f(tpl);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write((lines.join('\n') + '\n').toUtf8());
        f.close();
    }

    TemplateToDocx docxConverter;
    TemplateToTxt txtConverter;
    // One reference, so both formats run the same steps below.
    TemplateToDocument& c = docx ? static_cast<TemplateToDocument&>(docxConverter)
                                 : static_cast<TemplateToDocument&>(txtConverter);
    c.use(tv);
    QSignalSpy done(&c, &TemplateToDocument::done);
    c.make(tpl, dest);
    QVERIFY(waitDone(done));
    QCOMPARE(c.err.code(), ErrorInfo::NO_ERROR);
    if (docx) {
        DocxPackage document;
        QVERIFY(document.open(dest));
        // Every XML part of the result must still parse.
        QCOMPARE(document.firstMalformedPart(), QString());
        QCOMPARE(paragraphsOf(document.entry("word/document.xml")), expected);
    } else {
        QCOMPARE(QString::fromUtf8(contentOf(dest)), expected);
    }
}

void TestTemplateConversion::packageIsCopiedEntryByEntry()
{
    // Twelve bytes with a zero byte and tag-like text. The .bin entry is not filtered, so it must
    // come back byte for byte.
    const QByteArray binary("\x00\xff\x10<#ФИРМА#>", 12);
    server->addRoute("/templates/p.zip",
                     StubReply::ok(zipOf({ { "z.txt", "<table><#НОМЕР_СТРОКИ#></table><#ФИРМА#>" },
                                           { "skip.txt", "gone" },
                                           { "a/b.bin", binary },
                                           { "a/c.txt", "<?ФИРМА?>есть<?>" } }),
                                   "application/zip"));
    PackageConverter c;
    QSignalSpy done(&c, &TemplateToDocument::done);
    c.make(templateUrl("p.zip").toString(), doc("p.zip"));
    QVERIFY(waitDone(done));
    QCOMPARE(c.err.code(), ErrorInfo::NO_ERROR);
    // beforeCopy runs once before the entries and afterCopy once after them.
    QCOMPARE(c.calls, (QStringList { "before", "after" }));
    const auto entries = entriesOf(doc("p.zip"));
    QStringList names;
    for (const auto& e : entries)
        names << e.first;
    // skip.txt is gone, the rest keep their order, and the added entry comes last.
    QCOMPARE(names, (QStringList { "z.txt", "a/b.bin", "a/c.txt", "added.txt" }));
    // The block without indexed values is removed, and the catalog's value for ФИРМА is escaped.
    QCOMPARE(QString::fromUtf8(entries.at(0).second), QString("Рога &amp; Копыта"));
    QCOMPARE(entries.at(1).second, binary);
    // The short conditional keeps its text because ФИРМА is set.
    QCOMPARE(QString::fromUtf8(entries.at(2).second), QString("есть"));
}

// A body that is not a ZIP archive, an empty one included, fails with FILE_READ_ERROR. For a
// downloaded template, the message has no path after it.
void TestTemplateConversion::brokenPackages_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a zip") << QByteArray("<html>oops</html>") << int(ErrorInfo::FILE_READ_ERROR)
                               << "Unable read from template ";
    QTest::newRow("empty body") << QByteArray() << int(ErrorInfo::FILE_READ_ERROR)
                                << "Unable read from template ";
}

void TestTemplateConversion::brokenPackages()
{
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(QString, message);
    server->addRoute("/templates/x.zip", StubReply::ok(body));
    PackageConverter c;
    QSignalSpy done(&c, &TemplateToDocument::done);
    c.make(templateUrl("x.zip").toString(), doc("x.zip"));
    QVERIFY(waitDone(done));
    QCOMPARE(int(c.err.code()), code);
    QCOMPARE(c.err.message(), message);
    // No output file is left behind.
    QVERIFY(!QFile::exists(doc("x.zip")));
}

void TestTemplateConversion::damagedPackages_data()
{
    QTest::addColumn<bool>("docx");
    QTest::addColumn<PackageDamage::damage_t>("damage");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("fromFolder");

    struct Row {
        const char* name;
        bool docx;
        PackageDamage::damage_t damage;
        const char* entry;
    };
    // The entry names the part to damage; a cut archive needs none.
    const Row rows[] = {
        { "docx cut short", true, PackageDamage::CUT, "" },
        { "docx entry list unreadable at its start", true, PackageDamage::ENTRY_LIST,
            "[Content_Types].xml" },
        { "docx entry list unreadable after the main part", true, PackageDamage::ENTRY_LIST,
            "word/_rels/document.xml.rels" },
        { "docx main part fails partway", true, PackageDamage::ENTRY_DATA, "word/document.xml" },
        { "docx main part checksum", true, PackageDamage::ENTRY_CHECKSUM, "word/document.xml" },
        { "docx relationships checksum", true, PackageDamage::ENTRY_CHECKSUM,
            "word/_rels/document.xml.rels" },
        { "docx relationships header", true, PackageDamage::ENTRY_HEADER,
            "word/_rels/document.xml.rels" },
        { "docx picture header", true, PackageDamage::ENTRY_HEADER, "word/media/image1.jpeg" },
        { "docx picture checksum", true, PackageDamage::ENTRY_CHECKSUM, "word/media/image1.jpeg" },
        { "docx copied part checksum", true, PackageDamage::ENTRY_CHECKSUM, "_rels/.rels" },
        { "package entry list unreadable", false, PackageDamage::ENTRY_LIST, "c.txt" },
        { "package text part fails partway", false, PackageDamage::ENTRY_DATA, "a.txt" },
        { "package copied part header", false, PackageDamage::ENTRY_HEADER, "b.bin" },
        { "package copied part checksum", false, PackageDamage::ENTRY_CHECKSUM, "b.bin" },
    };
    for (const Row& r : rows) {
        // Each damage row runs twice, once from a local folder and once as a download.
        for (const bool folder : { false, true }) {
            QTest::addRow("%s, %s", r.name, folder ? "folder" : "downloaded")
                << r.docx << r.damage << QString(r.entry) << folder;
        }
    }
}

void TestTemplateConversion::damagedPackages()
{
    QFETCH(bool, docx);
    QFETCH(PackageDamage::damage_t, damage);
    QFETCH(QString, entry);
    QFETCH(bool, fromFolder);

    // Builds or reuses the intact package for the format under test.
    const QByteArray sound = docx ? docxTemplate() : packageTemplate();
    QVERIFY(!sound.isEmpty());
    const QByteArray damaged = PackageDamage::apply(sound, damage, entry);
    // apply must turn the intact bytes into a non-empty damaged archive.
    QVERIFY(!damaged.isEmpty());
    const QString name = docx ? "d.docx" : "d.zip";
    QString source;
    if (fromFolder) {
        source = doc("template-" + name);
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(damaged);
        f.close();
    } else {
        server->addRoute("/templates/" + name, StubReply::ok(damaged, "application/zip"));
        source = templateUrl(name).toString();
    }
    const QString dest = doc(name);
    // Placed at dest before conversion; a failed conversion must leave it byte for byte.
    const QByteArray earlier = sound + "earlier document";
    QFile f(dest);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(earlier);
    f.close();

    EvaluationTagStorage storage;
    Torvane tv(storage);
    TemplateToDocx docxConverter;
    PackageConverter packageConverter;
    TemplateToDocument& c = docx ? static_cast<TemplateToDocument&>(docxConverter)
                                 : static_cast<TemplateToDocument&>(packageConverter);
    c.use(tv);
    QSignalSpy done(&c, &TemplateToDocument::done);
    c.make(source, dest);
    QVERIFY(waitDone(done));
    // Gives a second done time to appear if one were to follow.
    QTest::qWait(20);
    QCOMPARE(done.count(), 1);
    QCOMPARE(c.err.code(), ErrorInfo::FILE_READ_ERROR);
    // The message names the source only for a local template, as in brokenPackages.
    QCOMPARE(c.err.message(), "Unable read from template " + (fromFolder ? source : QString()));
    QVERIFY(!c.isMaking());
    QCOMPARE(contentOf(dest), earlier);
    // No temporary or partial file is left beside dest.
    QCOMPARE(QDir(dir.path()).entryList({ name + "*" }, QDir::Files), QStringList { name });

    // The sound package still converts with the same converter.
    if (fromFolder) {
        QFile t(source);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write(sound);
        t.close();
    } else {
        server->addRoute("/templates/" + name, StubReply::ok(sound, "application/zip"));
    }
    c.make(source, dest);
    // done already counts one, so waitDone returns at once and the QTRY below does the real
    // waiting.
    QVERIFY(waitDone(done));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, waitMs);
    QCOMPARE(c.err.code(), ErrorInfo::NO_ERROR);
    // This time the earlier document has been replaced.
    QVERIFY(contentOf(dest) != earlier);
}

QTEST_GUILESS_MAIN(TestTemplateConversion)
#include "tst_templateconversion.moc"
