/*
 * Tests TemplatesList, which builds a list of template names from a local folder or from an XML
 * list downloaded over HTTPS from a stub server. Folder loads emit done inside load, while server
 * loads emit it later, so server tests go through loadAndWait. Tests cover type detection from the
 * name, sort order and selection marks, and how the address picks the source. They also cover XML
 * edge cases, the query sent, and a failed download keeping the previous entries, marks and base.
 * initTestCase prepares the client TLS setup through the fixture and saves the old default, which
 * cleanupTestCase restores.
 */
#include "stubserver.h"
#include "templatesfixture.h"
#include "testca.h"

#include "settings/config.h"
#include "templates/templatelistxmlhandler.h"
#include "templates/templateslist.h"
#include "base/torvaexception.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Registers the types used as QFETCH columns.
Q_DECLARE_METATYPE(templatetype_t)
Q_DECLARE_METATYPE(StubReply)

namespace {

const int replyWaitMs = 10000;

// Collects entry names by index, in list order. get returns the name through its out parameter.
QStringList names(const TemplatesList& list)
{
    QStringList result;
    for (int i = 0; i < list.count(); ++i) {
        QString name;
        list.get(i, name);
        result << name;
    }
    return result;
}

QList<bool> marks(const TemplatesList& list)
{
    QList<bool> result;
    for (int i = 0; i < list.count(); ++i)
        result << list.isSelected(i);
    return result;
}

// Loads from the address and waits for the one done() a download ends with.
bool loadAndWait(TemplatesList& list, const QString& address)
{
    // The spy exists before load, so a done emitted inside load is still recorded.
    QSignalSpy done(&list, &TemplatesList::done);
    if (!list.load(address))
        return false;
    // A done already present right after load means the list finished without a download, which
    // counts as failure here. Otherwise it waits up to replyWaitMs for the first done.
    if (!done.isEmpty() || !done.wait(replyWaitMs))
        return false;
    // The short pause lets any extra done arrive, so the count check catches a download that ends
    // with more than one signal.
    QTest::qWait(20);
    return done.size() == 1;
}

} // namespace

class TestTemplatesList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void kinds_data();
    void kinds();
    void folder();
    void sourceType_data();
    void sourceType();
    void serverList_data();
    void serverList();
    void failedDownloadKeepsEntries_data();
    void failedDownloadKeepsEntries();
    void selection();
    void handlerWithoutList();

private:
    QSslConfiguration defaultTls;
};

void TestTemplatesList::initTestCase()
{
    QString error;
    QVERIFY2(TemplatesFixture::prepareClient(defaultTls, error), qPrintable(error));
}

void TestTemplatesList::cleanupTestCase()
{
    QSslConfiguration::setDefaultConfiguration(defaultTls);
}

// These rows fix the case-sensitive matching. All-lower and all-upper extensions match, mixed case
// does not, and ".docx" counts even when another extension follows it. A name that is only the
// lower-case extension is UNKNOWN, while the upper-case one alone is DOCX.
void TestTemplatesList::kinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<templatetype_t>("kind");

    QTest::newRow("docx") << "x.docx" << DOCX;
    QTest::newRow("DOCX") << "X.DOCX" << DOCX;
    QTest::newRow("docx inside the name wins") << "x.docx.txt" << DOCX;
    QTest::newRow("upper-case extension alone") << ".DOCX" << DOCX;
    QTest::newRow("lower-case extension alone") << ".docx" << UNKNOWN;
    QTest::newRow("mixed case") << "x.Docx" << UNKNOWN;
    QTest::newRow("txt") << "отчет.txt" << TXT;
    QTest::newRow("TXT") << "A.TXT" << TXT;
    QTest::newRow("odt") << "x.odt" << ODT;
    QTest::newRow("other") << "x.pdf" << UNKNOWN;
    QTest::newRow("empty") << "" << UNKNOWN;
}

void TestTemplatesList::kinds()
{
    QFETCH(QString, name);
    QFETCH(templatetype_t, kind);

    StubServer server;
    QVERIFY(server.start());
    server.addRoute(
        TemplatesFixture::listPath(), StubReply::xml(TemplatesFixture::listXml("base", { name })));
    TemplatesList list;
    // Before any load, index 0 is out of range and getType reports UNKNOWN.
    QCOMPARE(list.getType(0), UNKNOWN);
    QVERIFY(loadAndWait(list, server.url(TemplatesFixture::listPath()).toString()));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.getType(0), kind);
}

void TestTemplatesList::folder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The dot-prefixed file and the pdf must be left out. The directory named folder.docx, made
    // below, must be listed.
    for (const char* name :
        { "b.docx", "a.DOCX", "Акт.txt", "c.Txt", "d.odt", "e.pdf", ".h.docx" }) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir("folder.docx"));

    TemplatesList list;
    QSignalSpy done(&list, &TemplatesList::done);
    QVERIFY(list.load(dir.path()));
    QCOMPARE(done.size(), 1);
    // Both upper- and lower-case names are sorted together, and every entry starts selected.
    QCOMPARE(names(list),
        QStringList({ "a.DOCX", "b.docx", "c.Txt", "d.odt", "folder.docx", "Акт.txt" }));
    QCOMPARE(marks(list), QList<bool>({ true, true, true, true, true, true }));
    QCOMPARE(list.getType(0), DOCX);
    // Index 2 is c.Txt, which is listed but has an UNKNOWN type because its extension is mixed
    // case.
    QCOMPARE(list.getType(2), UNKNOWN);
    QString full;
    QVERIFY(list.getFullName(1, full));
    QCOMPARE(full, dir.path() + QDir::separator() + "b.docx");

    // Indexes just below and just above the range still make get return true, with a null name.
    // getFullName gives the folder plus a separator, and isSelected gives false.
    for (int idx : { -1, list.count() }) {
        QString name = "x";
        QVERIFY(list.get(idx, name));
        QVERIFY(name.isNull());
        QVERIFY(list.getFullName(idx, full));
        QCOMPARE(full, dir.path() + QDir::separator());
        QVERIFY(!list.isSelected(idx));
    }

    // A missing folder still loads. done is emitted again at once and the list becomes empty.
    QVERIFY(list.load(dir.filePath("missing")));
    QCOMPARE(done.size(), 2);
    QCOMPARE(list.count(), 0);
}

void TestTemplatesList::sourceType_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("forced");
    QTest::addColumn<bool>("fromFolder");

    // With AUTO, an ftp address and a plain path both load as folders. Forcing DISK makes even an
    // https address a folder.
    QTest::newRow("ftp address is a folder") << "ftp://127.0.0.1/t" << int(AUTO) << true;
    QTest::newRow("plain path is a folder") << "/nonexistent/t" << int(AUTO) << true;
    QTest::newRow("forced folder wins over https") << "https://127.0.0.1:1/t" << int(DISK) << true;
}

void TestTemplatesList::sourceType()
{
    QFETCH(QString, address);
    QFETCH(int, forced);
    QFETCH(bool, fromFolder);

    TemplatesList list;
    list.setTemplateSourceType(templatesourcetype_t(forced));
    QSignalSpy done(&list, &TemplatesList::done);
    QVERIFY(list.load(address));
    QCOMPARE(done.size() == 1, fromFolder);
    QString full;
    list.getFullName(0, full);
    // No address here names a readable folder, so the list is empty and the out-of-range index 0
    // yields the address plus a separator, which shows the address became the base.
    QCOMPARE(full, address + QDir::separator());
}

void TestTemplatesList::serverList_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("base");

    // Sorting is by code units, so "A.txt" comes before "a.docx" and Cyrillic names come last. The
    // upper-case element name still counts, and the type attribute does not change the name.
    QTest::newRow("sorted by code units, all selected")
        << QByteArray("<templates baseurl=\"https://h/t\"><template type=\"docx\">b.docx</template>"
                      "<template>A.txt</template><TEMPLATE>a.docx</TEMPLATE>"
                      "<template>Отчет.docx</template></templates>")
        << QStringList({ "A.txt", "a.docx", "b.docx", "Отчет.docx" }) << "https://h/t";
    // Element text is taken as is, with entities decoded and leading and trailing blanks kept.
    QTest::newRow("blanks and entities kept")
        << QByteArray("<templates baseurl=\"b\"><template>\n R&amp;D.docx </template></templates>")
        << QStringList({ "\n R&D.docx " }) << "b";
    QTest::newRow("unknown elements add nothing") << QByteArray(
        "<templates baseurl=\"b\"><x>y.docx</x><template>z.docx</template></templates>")
                                                  << QStringList({ "z.docx" }) << "b";
    QTest::newRow("no base attribute")
        << QByteArray("<templates><template>z.docx</template></templates>")
        << QStringList({ "z.docx" }) << "";
    // For truncated XML, entries parsed before the error remain and the load still ends with one
    // done.
    QTest::newRow("entries before malformed XML stay")
        << QByteArray("<templates baseurl=\"b\"><template>z.docx</template><template>a.docx</templ")
        << QStringList({ "z.docx" }) << "b";
    // Names are decoded with the encoding the XML declaration names.
    QTest::newRow("cp1251 as declared")
        << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1251\"?><templates baseurl=\"b\">"
                      "<template>\xCE\xF2\xF7\xE5\xF2.txt</template></templates>")
        << QStringList({ "Отчет.txt" }) << "b";
}

void TestTemplatesList::serverList()
{
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, expected);
    QFETCH(QString, base);

    StubServer server(TestCa::shared());
    QVERIFY(server.start());
    server.addRoute(TemplatesFixture::listPath(), StubReply::xml(xml));

    TemplatesList list;
    QUrl address = server.url(TemplatesFixture::listPath());
    // The test's own query item must stay first, and the list adds two items after it.
    address.setQuery("kind=report");
    QVERIFY(loadAndWait(list, address.toString()));
    QCOMPARE(names(list), expected);
    for (int i = 0; i < list.count(); ++i)
        QVERIFY(list.isSelected(i));
    QString full;
    list.getFullName(0, full);
    // The full name joins the baseurl, a separator and the name. Without a baseurl it starts with
    // the separator.
    QCOMPARE(full, base + QDir::separator() + expected.value(0));

    QCOMPARE(server.requests().size(), 1);
    const StubRequest& request = server.requests()[0];
    QCOMPARE(request.query.queryItems().size(), 3);
    QCOMPARE(request.query.queryItems()[0].first, QStringLiteral("kind"));
    QCOMPARE(request.query.queryItems()[1].first, QStringLiteral("tr"));
    QCOMPARE(request.queryItem("ver"), QStringLiteral("1.2.37"));
}

void TestTemplatesList::failedDownloadKeepsEntries_data()
{
    QTest::addColumn<bool>("foreignAuthority");
    QTest::addColumn<StubReply>("reply");

    QTest::newRow("server error") << false << StubReply::serverError();
    QTest::newRow("not found") << false << StubReply::withStatus(404);
    // The 302 body holds a list, but the redirect is not followed and that list is ignored.
    QTest::newRow("redirect carrying a list is not followed")
        << false
        << StubReply::withStatus(302, TemplatesFixture::listXml("https://127.0.0.1:1/t", { "c.txt" }));
    // This server uses a certificate from a freshly created TestCa instead of the shared one.
    QTest::newRow("server of another authority") << true << StubReply::xml("<templates/>");
}

void TestTemplatesList::failedDownloadKeepsEntries()
{
    QFETCH(bool, foreignAuthority);
    QFETCH(StubReply, reply);

    StubServer good(TestCa::shared());
    QVERIFY(good.start());
    TemplatesFixture::addList(good, { "b.docx", "a.txt" });
    TemplatesList list;
    QVERIFY(loadAndWait(list, good.url(TemplatesFixture::listPath()).toString()));
    // Unmarks a.txt, which sorts first, so the test can check that marks survive the failed load.
    list.select(0, false);

    TestCa foreign;
    QString error;
    if (foreignAuthority)
        QVERIFY2(foreign.create(&error), qPrintable(error));
    StubServer bad(foreignAuthority ? foreign : TestCa::shared());
    QVERIFY(bad.start());
    bad.addRoute(TemplatesFixture::listPath(), reply);
    // The failed download still ends with exactly one done.
    QVERIFY(loadAndWait(list, bad.url(TemplatesFixture::listPath()).toString()));

    QCOMPARE(names(list), QStringList({ "a.txt", "b.docx" }));
    QCOMPARE(marks(list), QList<bool>({ false, true }));
    QString full;
    list.getFullName(0, full);
    // The base is still the good server's base path.
    QCOMPARE(full, good.url(TemplatesFixture::basePath()).toString() + QDir::separator() + "a.txt");
}

void TestTemplatesList::selection()
{
    StubServer server;
    QVERIFY(server.start());
    TemplatesFixture::addList(server, { "a.docx", "b.docx", "c.txt" });
    TemplatesList list;
    QVERIFY(loadAndWait(list, server.url(TemplatesFixture::listPath()).toString()));
    list.unselectAll();
    list.select(1, true);
    // An out-of-range index is ignored.
    list.select(7, true);
    QCOMPARE(marks(list), QList<bool>({ false, true, false }));
    list.selectAll();
    QCOMPARE(marks(list), QList<bool>({ true, true, true }));
    list.unselectAll();
    // Reloading marks every entry as selected again.
    QVERIFY(loadAndWait(list, server.url(TemplatesFixture::listPath()).toString()));
    QCOMPARE(marks(list), QList<bool>({ true, true, true }));
}

class BareHandler : public TemplateListXmlHandler {
public:
    // Calls processTemplateItem on a handler that was given no list.
    void item() { processTemplateItem("a.docx", "docx"); }
};

void TestTemplatesList::handlerWithoutList()
{
    BareHandler handler;
    // Handling an item with no list throws TorvaException.
    QVERIFY_EXCEPTION_THROWN(handler.item(), TorvaException);
}

QTEST_GUILESS_MAIN(TestTemplatesList)
#include "tst_templateslist.moc"
