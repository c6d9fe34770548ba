/*
 * Drives TemplatesToDocumentsBatch end to end, using real template files on disk and a stub
 * catalogue server. init() starts the server, points the configuration at it, serves the meta-tag
 * list and fills an evaluation; the agreement and vehicle of that evaluation decide the output
 * folder name and the tag values. RecordingBatch answers overwrite questions and logs progress
 * lines, finished documents and done signals. run() calls make() and then polls until the
 * parameterless done signal arrives. Each test compares those logs, the error info and the files
 * written against its expectations.
 */
#include "docxfixture.h"
#include "stubserver.h"
#include "templatesfixture.h"
#include "testca.h"

#include "evaluation/agreement.h"
#include "settings/config.h"
#include "evaluation/evaluationtagstorage.h"
#include "templates/templateslist.h"
#include "templates/templatestodocumentsbatch.h"
#include "evaluation/torvane.h"
#include "records/vehicle.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Upper bound, in milliseconds, for polling a batch in run() and for waiting on the template list
// download. A hung conversion fails the test after this time instead of blocking it.
const int batchWaitMs = 30000;

// Answers the overwrite question as told and remembers what it was asked and
// which documents it was handed.
class RecordingBatch : public TemplatesToDocumentsBatch {
public:
    // Returned by askForOverride for every existing document. False makes the batch skip that
    // template, with no progress line and no finished entry, as the refused row of sequences
    // expects.
    bool allowOverwrite = true;
    // Every path passed to askForOverride, in order. The tests check that each pre-existing
    // document was asked about.
    QStringList asked;
    // Full paths passed to done(QString), one per document the batch reports as written, in
    // conversion order.
    QStringList finished;
    // Each progress signal flattened to part|partPercent|totalPercent, so that whole sequences
    // compare as string lists.
    QStringList progressLines;
    // Count of parameterless done signals. run() waits for this to become non-zero and requires
    // exactly one, so tests reset it before reusing a batch.
    int doneSignals = 0;

    RecordingBatch()
    {
        // Connected in the constructor, so that progress emitted synchronously inside make() is
        // recorded too.
        connect(this, &TemplatesToDocumentsBatch::progress, this,
            [this](QString& part, int partPercent, int totalPercent) {
                progressLines
                    << QStringLiteral("%1|%2|%3").arg(part).arg(partPercent).arg(totalPercent);
            });
        // qOverload<>() picks the parameterless done overload, which ends the whole batch. The
        // per-document done(QString) is overridden below.
        connect(
            this, qOverload<>(&TemplatesToDocumentsBatch::done), this, [this]() { ++doneSignals; });
    }

    // Records the full document path and answers from allowOverwrite.
    bool askForOverride(QString& docname) override
    {
        asked << docname;
        return allowOverwrite;
    }

protected:
    // Records the full path of each document the batch reports as done.
    void done(QString docname) override { finished << docname; }
};

// Writes bytes for test setup. A failed open makes QVERIFY fail the test and return from this
// helper only, so the caller goes on.
void write(const QString& fileName, const QByteArray& bytes)
{
    QFile f(fileName);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Returns the whole file, or an empty array when it cannot be opened. A missing document therefore
// compares unequal to any non-empty expectation.
QByteArray read(const QString& fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds a one-paragraph package through DocxFixture in a temporary folder and returns its bytes,
// or an empty array if writing fails. The folder is removed on return.
QByteArray docxTemplate(const QString& text)
{
    DocxFixture fixture;
    fixture.body = DocxFixture::paragraph(DocxFixture::run(text));
    QTemporaryDir dir;
    const QString name = dir.filePath("t.docx");
    if (!fixture.write(name))
        return QByteArray();
    return read(name);
}

} // namespace

class TestTemplatesToDocumentsBatch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void folderName_data();
    void folderName();
    void sequences_data();
    void sequences();
    void stopsAtFirstFailure();
    void folderCannotBeCreated();
    void fromCatalogueServer();

private:
    void setVehicle(const QString& number, const QString& brand, const QString& model,
        const QString& govNumber);
    // Runs a batch to its done(); false when it never ends.
    bool run(RecordingBatch& batch, TemplatesList& list, const QString& base);

    // Filled by prepareClient and put back as the default TLS configuration in cleanupTestCase.
    QSslConfiguration defaultTls;
    // The catalogue server with its meta-tag list, which every converter
    // loads before its first document, local templates included.
    QScopedPointer<StubServer> server;
    // Recreated in init() for every test. The Torvane is built on the storage, so cleanup()
    // destroys it first.
    QScopedPointer<QTemporaryDir> dir;
    QScopedPointer<EvaluationTagStorage> storage;
    QScopedPointer<Torvane> tv;
};

void TestTemplatesToDocumentsBatch::initTestCase()
{
    QString error;
    QVERIFY2(TemplatesFixture::prepareClient(defaultTls, error), qPrintable(error));
}

void TestTemplatesToDocumentsBatch::cleanupTestCase()
{
    QSslConfiguration::setDefaultConfiguration(defaultTls);
}

void TestTemplatesToDocumentsBatch::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    server.reset(new StubServer(TestCa::shared()));
    QVERIFY(server->start());
    // Points the configured catalogue server at the stub's local port, which is known only after
    // start().
    Config::getInstance().setCatalogServer(
        QStringLiteral("127.0.0.1:%1").arg(server->serverPort()));
    // Meta-tag list served to the converters. It gives <%ПОДПИСЬ%> the value Оценщик, which
    // fromCatalogueServer expects in its documents.
    server->addRoute("/cgi-bin/getMetaTags.cgi", StubReply::ok("<%ПОДПИСЬ%> = Оценщик\n"));
    storage.reset(new EvaluationTagStorage);
    tv.reset(new Torvane(*storage));
    // With these fields the output folder is 12 3-ВАЗ 2107-А123ВС, the name the tests hard-code,
    // and the agreement number 12/3 fills <#НОМЕР_ДОГОВОРА#>.
    setVehicle("12/3", "ВАЗ", "2107", "А123ВС");
}

void TestTemplatesToDocumentsBatch::cleanup()
{
    // Objects are destroyed in reverse order of dependency: the evaluation before its storage, and
    // the temporary folder last.
    tv.reset();
    storage.reset();
    server.reset();
    dir.reset();
}

void TestTemplatesToDocumentsBatch::setVehicle(
    const QString& number, const QString& brand, const QString& model, const QString& govNumber)
{
    tv->getAgreement().setNumber(number);
    Vehicle& vehicle = tv->getVehicle();
    QString b = brand;
    QString m = model;
    QString g = govNumber;
    vehicle.setBrand(b);
    vehicle.setModel(m);
    vehicle.setGovNumber(g);
}

bool TestTemplatesToDocumentsBatch::run(
    RecordingBatch& batch, TemplatesList& list, const QString& base)
{
    // make() starts the batch. The loop then keeps the event loop turning in 10 ms steps, so
    // asynchronous downloads and conversions can progress until done or until batchWaitMs runs
    // out.
    batch.make(*tv, list, base);
    QElapsedTimer timer;
    timer.start();
    while (batch.doneSignals == 0 && timer.elapsed() < batchWaitMs)
        QTest::qWait(10);
    // Zero means a timeout, and more than one means the batch reported its end twice.
    return batch.doneSignals == 1;
}

void TestTemplatesToDocumentsBatch::folderName_data()
{
    QTest::addColumn<QStringList>("fields"); // number, brand, model, registration number
    QTest::addColumn<QString>("folder");

    // The folder is number-brand model-registration, with slashes of both kinds turned into
    // blanks: 12/3, A, B, x\y gives 12 3-A B-x y.
    QTest::newRow("slashes of either kind become blanks")
        << QStringList({ "12/3", "A", "B", "x\\y" }) << "12 3-A B-x y";
    // Empty fields leave only the joiners: "" + "-" + "" + " " + "" + "-" + "" gives "- -".
    QTest::newRow("all empty") << QStringList({ "", "", "", "" }) << "- -";
    QTest::newRow("Cyrillic kept")
        << QStringList({ "№5", "ГАЗ", "3110 Волга", "о777оо77" }) << "№5-ГАЗ 3110 Волга-о777оо77";
}

void TestTemplatesToDocumentsBatch::folderName()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, folder);

    setVehicle(fields[0], fields[1], fields[2], fields[3]);
    TemplatesToDocumentsBatch batch;
    QString base = "/base";
    QString result;
    // Returns through the out parameter, joining base and folder with the native separator.
    batch.constructDocDir(*tv, base, result);
    QCOMPARE(result, base + QDir::separator() + folder);

    // Only the part after the last separator of the template name is kept, so the URL-like prefix
    // disappears and the document takes the template's file name.
    QString templateName = "https://h/t/x" + QString(QDir::separator()) + "отчет.docx";
    QString docName;
    batch.constructDocName(templateName, result, docName);
    QCOMPARE(docName, result + QDir::separator() + "отчет.docx");
}

void TestTemplatesToDocumentsBatch::sequences_data()
{
    QTest::addColumn<QStringList>("templates");
    QTest::addColumn<QStringList>("unselected");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QStringList>("progress"); // "@" stands for the output folder
    QTest::addColumn<QStringList>("documents");

    // The total percent is the template's position over the whole list, truncated: the second of
    // three gives 200/3 = 66 even when the other two are unselected. The folder itself opens the
    // sequence at 0|0 and closes it at 100|100.
    QTest::newRow("only the second of three selected")
        << QStringList({ "a.txt", "b.txt", "c.txt" }) << QStringList({ "a.txt", "c.txt" })
        << QStringList() << true << QStringList({ "@|0|0", "@/b.txt|100|66", "@|100|100" })
        << QStringList({ "b.txt" });
    QTest::newRow("nothing selected")
        << QStringList({ "a.txt", "b.docx" }) << QStringList({ "a.txt", "b.docx" }) << QStringList()
        << true << QStringList({ "@|0|0", "@|100|100" }) << QStringList();
    QTest::newRow("text and package documents")
        << QStringList({ "a.docx", "b.txt" }) << QStringList() << QStringList() << true
        << QStringList({ "@|0|0", "@/a.docx|100|50", "@/b.txt|100|100", "@|100|100" })
        << QStringList({ "a.docx", "b.txt" });
    // An .odt template gets its progress line at 50, but produces no document.
    QTest::newRow("odt passed over after its progress line")
        << QStringList({ "a.odt", "b.txt" }) << QStringList() << QStringList() << true
        << QStringList({ "@|0|0", "@/a.odt|100|50", "@/b.txt|100|100", "@|100|100" })
        << QStringList({ "b.txt" });
    // The refused a.txt leaves no progress line, and b.txt still reports 100 as the second of two.
    QTest::newRow("existing document kept when refused")
        << QStringList({ "a.txt", "b.txt" }) << QStringList() << QStringList({ "a.txt" }) << false
        << QStringList({ "@|0|0", "@/b.txt|100|100", "@|100|100" }) << QStringList({ "b.txt" });
    QTest::newRow("existing document overwritten when allowed")
        << QStringList({ "a.txt" }) << QStringList() << QStringList({ "a.txt" }) << true
        << QStringList({ "@|0|0", "@/a.txt|100|100", "@|100|100" }) << QStringList({ "a.txt" });
}

void TestTemplatesToDocumentsBatch::sequences()
{
    QFETCH(QStringList, templates);
    QFETCH(QStringList, unselected);
    QFETCH(QStringList, existing);
    QFETCH(bool, overwrite);
    QFETCH(QStringList, progress);
    QFETCH(QStringList, documents);

    const QString source = dir->filePath("templates");
    QVERIFY(QDir().mkpath(source));
    // Package templates need the tag escaped, because it sits inside XML; text templates carry it
    // literally.
    for (const QString& name : templates)
        write(source + "/" + name,
            name.endsWith(".docx") ? docxTemplate("Договор &lt;#НОМЕР_ДОГОВОРА#&gt;")
                                   : QByteArray("Договор <#НОМЕР_ДОГОВОРА#>"));
    TemplatesList list;
    list.load(source);
    QCOMPARE(list.count(), templates.size());
    for (int i = 0; i < list.count(); ++i) {
        QString name;
        list.get(i, name);
        // Selection goes by name, because the list decides its own order.
        list.select(i, !unselected.contains(name));
    }
    const QString base = dir->filePath("documents");
    const QString folder = base + "/12 3-ВАЗ 2107-А123ВС";
    QVERIFY(QDir().mkpath(folder));
    for (const QString& name : existing)
        write(folder + "/" + name, "old");

    RecordingBatch batch;
    batch.allowOverwrite = overwrite;
    if (unselected.size() == templates.size()) {
        // With nothing to convert the whole batch ends inside make().
        QVERIFY(batch.make(*tv, list, base));
        QCOMPARE(batch.doneSignals, 1);
        QVERIFY(QFileInfo(folder).isDir());
    } else {
        QVERIFY(run(batch, list, base));
    }
    QCOMPARE(batch.err.code(), ErrorInfo::NO_ERROR);
    // Replacing the folder path with @ makes the expectations independent of the temporary
    // directory.
    QCOMPARE(batch.progressLines.replaceInStrings(folder, "@"), progress);
    QStringList expectedDocuments;
    for (const QString& name : documents)
        expectedDocuments << folder + "/" + name;
    QCOMPARE(batch.finished, expectedDocuments);
    for (const QString& name : existing)
        QCOMPARE(batch.asked.contains(folder + "/" + name), true);
    for (const QString& name : documents) {
        if (name.endsWith(".txt")) {
            // In text documents the tag becomes the agreement number 12/3. Packages are opened,
            // their main part is searched, and every part is checked for being well formed.
            QCOMPARE(read(folder + "/" + name), QString("Договор 12/3").toUtf8());
        } else {
            DocxPackage document;
            QVERIFY(document.open(folder + "/" + name));
            QVERIFY(document.entry("word/document.xml").contains("Договор 12/3"));
            QCOMPARE(document.firstMalformedPart(), QString());
        }
    }
    if (!overwrite) {
        for (const QString& name : existing)
            QCOMPARE(read(folder + "/" + name), QByteArray("old"));
    }
}

void TestTemplatesToDocumentsBatch::stopsAtFirstFailure()
{
    const QString source = dir->filePath("templates");
    QVERIFY(QDir().mkpath(source));
    write(source + "/a.txt", "первый");
    // Not a zip package, so converting b.docx fails.
    write(source + "/b.docx", "not a package");
    write(source + "/c.txt", "третий");
    TemplatesList list;
    list.load(source);

    RecordingBatch batch;
    const QString base = dir->filePath("documents");
    const QString folder = base + "/12 3-ВАЗ 2107-А123ВС";
    QVERIFY(run(batch, list, base));
    // The failure is reported as a read error naming the template. Progress stops after b's line
    // without a closing 100|100, and c.txt is never converted.
    QCOMPARE(batch.err.code(), ErrorInfo::FILE_READ_ERROR);
    QVERIFY2(batch.err.message().contains("b.docx"), qPrintable(batch.err.message()));
    QCOMPARE(batch.finished, QStringList({ folder + "/a.txt" }));
    QCOMPARE(batch.progressLines.replaceInStrings(folder, "@"),
        QStringList({ "@|0|0", "@/a.txt|100|33", "@/b.docx|100|66" }));
    QVERIFY(QFile::exists(folder + "/a.txt"));
    QVERIFY(!QFile::exists(folder + "/b.docx"));
    QVERIFY(!QFile::exists(folder + "/c.txt"));

    // The next batch starts clean.
    list.select(1, false);
    batch.doneSignals = 0;
    QVERIFY(run(batch, list, base));
    QCOMPARE(batch.err.code(), ErrorInfo::NO_ERROR);
    QVERIFY(QFile::exists(folder + "/c.txt"));
}

void TestTemplatesToDocumentsBatch::folderCannotBeCreated()
{
    const QString source = dir->filePath("templates");
    QVERIFY(QDir().mkpath(source));
    write(source + "/a.txt", "x");
    TemplatesList list;
    list.load(source);
    const QString base = dir->filePath("occupied");
    // A plain file at the base path makes creating the documents folder beneath it fail.
    write(base, "a file where the documents folder should be");

    RecordingBatch batch;
    // The failure happens inside make(): it returns false having already emitted done, with a
    // write error naming the folder, and with no progress lines or documents.
    QVERIFY(!batch.make(*tv, list, base));
    QCOMPARE(batch.doneSignals, 1);
    QCOMPARE(batch.err.code(), ErrorInfo::FILE_WRITE_ERROR);
    QVERIFY2(batch.err.message().contains(base + "/12 3-ВАЗ 2107-А123ВС"),
        qPrintable(batch.err.message()));
    QVERIFY(batch.progressLines.isEmpty());
    QVERIFY(batch.finished.isEmpty());
}

void TestTemplatesToDocumentsBatch::fromCatalogueServer()
{
    StubServer& server = *this->server;
    // These names escape the folder, carry path or control characters, use reserved or drive
    // forms, or end in .exe. Only отчет.docx and акт.TXT are expected to be converted.
    const QStringList names { "../escape.txt", "a\\b.txt", "con.txt", "x.docx.exe", "tab\t.txt",
        "C:drive.txt", "отчет.docx", "акт.TXT" };
    TemplatesFixture::addList(server, names);
    for (const QString& name : names)
        TemplatesFixture::addTemplate(server, name, "<%ПОДПИСЬ%> <#НОМЕР_ДОГОВОРА#>");
    // Registered again with a package body; the checks below expect this package to be the one
    // served for отчет.docx.
    TemplatesFixture::addTemplate(server, "отчет.docx", docxTemplate("&lt;%ПОДПИСЬ%&gt;"));

    TemplatesList list;
    QSignalSpy listed(&list, &TemplatesList::done);
    list.load(server.url(TemplatesFixture::listPath()).toString());
    QVERIFY(listed.wait(batchWaitMs));
    QCOMPARE(list.count(), names.size());

    const QString base = dir->filePath("documents");
    const QString folder = base + "/12 3-ВАЗ 2107-А123ВС";
    RecordingBatch batch;
    // Two rounds on one batch. In the second round the documents from the first already exist and
    // allowOverwrite is true, and the finished list must be the same.
    for (int round = 0; round < 2; ++round) {
        batch.doneSignals = 0;
        batch.finished.clear();
        QVERIFY(run(batch, list, base));
        QCOMPARE(batch.err.code(), ErrorInfo::NO_ERROR);
        QCOMPARE(batch.finished, QStringList({ folder + "/акт.TXT", folder + "/отчет.docx" }));
    }
    // No stray or hidden file sits beside the two documents, and nothing but the folder appears
    // under base, so no name wrote outside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({ "акт.TXT", "отчет.docx" }));
    QCOMPARE(QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({ "12 3-ВАЗ 2107-А123ВС" }));
    // <%ПОДПИСЬ%> took the meta-tag value Оценщик and <#НОМЕР_ДОГОВОРА#> took 12/3.
    QCOMPARE(read(folder + "/акт.TXT"), QString("Оценщик 12/3").toUtf8());
    DocxPackage document;
    QVERIFY(document.open(folder + "/отчет.docx"));
    QVERIFY(document.entry("word/document.xml").contains("Оценщик"));
    QCOMPARE(document.firstMalformedPart(), QString());

    // Each converter of the batch loads the meta-tag list once for all its
    // batches, and refused names are never requested.
    int metaRequests = 0;
    QStringList fetched;
    for (const StubRequest& request : server.requests()) {
        if (request.path == "/cgi-bin/getMetaTags.cgi")
            ++metaRequests;
        else if (request.path.startsWith(TemplatesFixture::basePath()))
            fetched << request.path.mid(TemplatesFixture::basePath().size() + 1);
    }
    QCOMPARE(metaRequests, 2);
    // A template may be requested more than once, so duplicates are removed before the set of
    // fetched names is compared.
    fetched.removeDuplicates();
    fetched.sort();
    QCOMPARE(fetched, QStringList({ "акт.TXT", "отчет.docx" }));
}

QTEST_MAIN(TestTemplatesToDocumentsBatch)
#include "tst_templatestodocumentsbatch.moc"
