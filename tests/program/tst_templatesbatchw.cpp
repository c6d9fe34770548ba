/*
 * Tests the template list model and the batch that turns templates into documents. Each case gets
 * a new temporary folder and a local stub server, both set up in init. The model is loaded either
 * from a folder or from a server address, and two helpers read its rows back through column 0. The
 * batch is driven through askForOverride, setAsk, setOverride, setOpen and make. A PopupAnswerer
 * answers the message boxes it raises, so no case waits for a person, and asynchronous work is
 * awaited with QSignalSpy on layoutChanged or done, bounded by waitMs.
 */
#include "programtesting.h"
#include "pages/templateslistmodel.h"
#include "pages/templatestodocumentsbatchw.h"

#include "evaluation/agreement.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"
#include "records/vehicle.h"
#include "settings/config.h"

#include <popupanswerer.h>
#include <stubserver.h>
#include <templatesfixture.h>
#include <testca.h>
#include <widgettesting.h>

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Registers StandardButton with the meta-type system so it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// Upper bound in milliseconds for each signal wait; where a spy has already counted its signal, no
// wait happens at all.
const int waitMs = 30000;

// Reads each row's check state from column 0 as a bool, true only for Qt::Checked, so all marks
// can be compared in one QCOMPARE.
QList<bool> marks(const TemplatesListModel& model)
{
    QList<bool> result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << (model.index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
    return result;
}

// Display text of each row in row order, used to check how the names are sorted and filtered.
QStringList names(const TemplatesListModel& model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.index(row, 0).data().toString();
    return result;
}

// Opens the question's answer by its standard button.
PopupAnswerer::Answer press(QMessageBox::StandardButton button)
{
    // When the popup is not a message box, or has no such button, the window is closed instead, so
    // a modal dialog still returns rather than blocking the test.
    return [button](QWidget* window) {
        QMessageBox* box = qobject_cast<QMessageBox*>(window);
        if (box && box->button(button))
            box->button(button)->click();
        else
            window->close();
    };
}

} // namespace

class TestTemplatesBatchW : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void modelFlags();
    void setDataFlips_data();
    void setDataFlips();
    void folderListAndMarks();
    void clickOnCheckBoxFlips();
    void refreshFromServer();

    void overwriteAnswers_data();
    void overwriteAnswers();
    void overwriteWithoutAsking_data();
    void overwriteWithoutAsking();
    void finishedDocumentsOpen();
    void batchAsksOnceForAll_data();
    void batchAsksOnceForAll();

private:
    QString templatesFolder(const QStringList& names);

    // Holds the TLS configuration that initTestCase passes to prepareClient; cleanupTestCase makes
    // it the default again.
    QSslConfiguration defaultTls;
    // Recreated in init and dropped in cleanup, like the server, so no files or routes carry over
    // from one case to the next.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<StubServer> server;
};

void TestTemplatesBatchW::initTestCase()
{
    QString error;
    // On failure prepareClient fills error, and QVERIFY2 prints it with the failed check.
    QVERIFY2(TemplatesFixture::prepareClient(defaultTls, error), qPrintable(error));
}

void TestTemplatesBatchW::cleanupTestCase()
{
    QSslConfiguration::setDefaultConfiguration(defaultTls);
}

void TestTemplatesBatchW::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // The server uses the shared test CA and gets its port at start; that port goes into the
    // catalog server setting, so the program's requests reach the stub.
    server = std::make_unique<StubServer>(TestCa::shared());
    QVERIFY(server->start());
    Config::getInstance().setCatalogServer(
        QStringLiteral("127.0.0.1:%1").arg(server->serverPort()));
    // Answers the meta-tags request with an empty successful reply.
    server->addRoute(QStringLiteral("/cgi-bin/getMetaTags.cgi"), StubReply::ok(""));
}

void TestTemplatesBatchW::cleanup()
{
    server.reset();
    dir.reset();
}

QString TestTemplatesBatchW::templatesFolder(const QStringList& templateNames)
{
    // Every template gets the same text with one placeholder; after a batch with agreement number
    // 7, each document reads "Договор 7".
    const QString folder = dir->filePath(QStringLiteral("templates"));
    QDir().mkpath(folder);
    for (const QString& name : templateNames)
        ProgramTesting::writeFile(folder + QLatin1Char('/') + name, "Договор <#НОМЕР_ДОГОВОРА#>");
    return folder;
}

void TestTemplatesBatchW::modelFlags()
{
    TemplatesListModel model;
    model.loadTemplatesList(templatesFolder({ "a.txt" }));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 1);
    // The model is a flat list: an item has no children, and only column 0 has flags. The check
    // box is user checkable, but the name can be neither selected nor edited.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    QCOMPARE(model.flags(model.index(0, 1)), Qt::NoItemFlags);
    // Only the display and check-state roles answer; the edit and tool-tip roles give an invalid
    // QVariant.
    QCOMPARE(model.index(0, 0).data(Qt::EditRole), QVariant());
    QCOMPARE(model.index(0, 0).data(Qt::ToolTipRole), QVariant());
}

void TestTemplatesBatchW::setDataFlips_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QList<bool>>("after");

    // setData toggles a valid row's mark whatever value or role it gets, so setting Checked on a
    // checked row unmarks it. Row 2 of two rows is out of range: setData returns false and nothing
    // changes.
    QTest::newRow("unchecked by the check box")
        << 1 << QVariant(int(Qt::Unchecked)) << int(Qt::CheckStateRole) << true
        << QList<bool> { true, false };
    QTest::newRow("the value does not matter")
        << 0 << QVariant(int(Qt::Checked)) << int(Qt::CheckStateRole) << true
        << QList<bool> { false, true };
    QTest::newRow("nor the role") << 0 << QVariant(QStringLiteral("x")) << int(Qt::EditRole) << true
                                  << QList<bool> { false, true };
    QTest::newRow("row past the end")
        << 2 << QVariant(int(Qt::Unchecked)) << int(Qt::CheckStateRole) << false
        << QList<bool> { true, true };
}

void TestTemplatesBatchW::setDataFlips()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(int, role);
    QFETCH(bool, result);
    QFETCH(QList<bool>, after);

    TemplatesListModel model;
    model.loadTemplatesList(templatesFolder({ "a.txt", "b.txt" }));
    // Loading marks every template, so each row starts checked.
    QCOMPARE(marks(model), QList<bool>({ true, true }));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex index
        = row < model.rowCount() ? model.index(row, 0) : model.index(0, 0).sibling(row, 0);

    QCOMPARE(model.setData(index, value, role), result);
    QCOMPARE(marks(model), after);
    // A successful flip emits dataChanged exactly once, with the changed index as both the
    // top-left and the bottom-right corner; a refused one emits nothing.
    QCOMPARE(changed.count(), result ? 1 : 0);
    if (result) {
        QCOMPARE(changed.first().at(0).toModelIndex(), index);
        QCOMPARE(changed.first().at(1).toModelIndex(), index);
    }
}

void TestTemplatesBatchW::folderListAndMarks()
{
    TemplatesListModel model;
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    // Loading emits layoutChanged once. c.pdf is left out, and the two remaining names come back
    // sorted, a.txt before b.docx.
    model.loadTemplatesList(templatesFolder({ "b.docx", "a.txt", "c.pdf" }));
    QCOMPARE(layout.count(), 1);
    QCOMPARE(model.countTemplates(), 2);
    QCOMPARE(names(model), QStringList({ "a.txt", "b.docx" }));
    QString name;
    // getTemplate takes a row in that sorted order, so row 1 is b.docx.
    QVERIFY(model.getTemplate(1, name));
    QCOMPARE(name, QStringLiteral("b.docx"));
    QCOMPARE(model.getTemplateList()->count(), 2);

    // unselectAll and selectAll each emit one more layoutChanged, three in all counting the load,
    // and the template list's isSelected follows the marks.
    model.unselectAll();
    QCOMPARE(marks(model), QList<bool>({ false, false }));
    QCOMPARE(model.getTemplateList()->isSelected(0), false);
    model.selectAll();
    QCOMPARE(marks(model), QList<bool>({ true, true }));
    QCOMPARE(layout.count(), 3);
}

void TestTemplatesBatchW::clickOnCheckBoxFlips()
{
    TemplatesListModel model;
    model.loadTemplatesList(templatesFolder({ "a.txt", "b.txt" }));
    QTableView view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::NoSelection);
    view.horizontalHeader()->setStretchLastSection(true);
    // Mouse events need a shown, active view, so the case stops here if the window cannot be
    // activated.
    QVERIFY(WidgetTesting::showActive(view));

    const QModelIndex second = model.index(1, 0);
    // Clicking the check box of row 1 unmarks b.txt and leaves a.txt marked.
    ProgramTesting::clickCheckBox(&view, 1);
    QCOMPARE(marks(model), QList<bool>({ true, false }));

    // The name itself is neither selected nor edited.
    const QRect cell = view.visualRect(second);
    // Ten pixels inside the right edge of the cell, away from the check box, so the double click
    // lands on the name.
    const QPoint onName(cell.right() - 10, cell.center().y());
    // A double click would start editing or select the cell in an editable, selectable model;
    // neither must happen here, and the mark must stay as it was.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onName);
    QVERIFY(!view.selectionModel()->isSelected(second));
    QVERIFY(!view.indexWidget(second));
    QVERIFY(!view.findChild<QLineEdit*>());
    QCOMPARE(marks(model), QList<bool>({ true, false }));
}

void TestTemplatesBatchW::refreshFromServer()
{
    // The server lists b.docx first, yet the model must still show a.txt first.
    TemplatesFixture::addList(*server, { "b.docx", "a.txt" });
    TemplatesListModel model;
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    const QString address = server->url(TemplatesFixture::listPath()).toString();

    model.loadTemplatesList(address);
    // Loading from a server is asynchronous; the list is ready only once layoutChanged arrives.
    QVERIFY(layout.wait(waitMs));
    QCOMPARE(names(model), QStringList({ "a.txt", "b.docx" }));
    QCOMPARE(marks(model), QList<bool>({ true, true }));
    // Unmarks a.txt; as setDataFlips shows, the value passed does not matter.
    model.setData(model.index(0, 0), QVariant(), Qt::CheckStateRole);

    // A failing server leaves the list and its marks.
    server->addRoute(TemplatesFixture::listPath(), StubReply::serverError());
    model.loadTemplatesList(address);
    // A failed request must still emit layoutChanged, or this wait would time out.
    QVERIFY(layout.wait(waitMs));
    QCOMPARE(names(model), QStringList({ "a.txt", "b.docx" }));
    QCOMPARE(marks(model), QList<bool>({ false, true }));

    // A successful one marks every template again.
    TemplatesFixture::addList(*server, { "a.txt", "b.docx", "c.txt" });
    model.loadTemplatesList(address);
    QVERIFY(layout.wait(waitMs));
    QCOMPARE(names(model), QStringList({ "a.txt", "b.docx", "c.txt" }));
    QCOMPARE(marks(model), QList<bool>({ true, true, true }));
}

void TestTemplatesBatchW::overwriteAnswers_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("button");
    QTest::addColumn<bool>("first");
    QTest::addColumn<int>("questions"); // after a second existing document
    QTest::addColumn<bool>("second");

    // Yes and No answer only for the current file, so a second existing file asks again, two
    // questions in all. The to-All answers are remembered: the second call returns the same answer
    // without asking, one question in all.
    QTest::newRow("Yes") << QMessageBox::Yes << true << 2 << true;
    QTest::newRow("No") << QMessageBox::No << false << 2 << false;
    QTest::newRow("Yes to All") << QMessageBox::YesToAll << true << 1 << true;
    QTest::newRow("No to All") << QMessageBox::NoToAll << false << 1 << false;
}

void TestTemplatesBatchW::overwriteAnswers()
{
    QFETCH(QMessageBox::StandardButton, button);
    QFETCH(bool, first);
    QFETCH(int, questions);
    QFETCH(bool, second);

    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Starts non-null, so the later check for a null parent passes only if the callback ran and
    // read the box's real parent.
    QWidget* parent = reinterpret_cast<QWidget*>(1);
    // The callback records the box's buttons, default button and parent, then presses the row's
    // button.
    PopupAnswerer answerer("QMessageBox", [&](QWidget* window) {
        QMessageBox* box = qobject_cast<QMessageBox*>(window);
        buttons = box->standardButtons();
        defaultButton = box->standardButton(box->defaultButton());
        parent = box->parentWidget();
        press(button)(window);
    });
    TemplatesToDocumentsBatchW batch;
    batch.setAsk(true);
    QString doc = QStringLiteral("/data/docs/отчет #1.docx");

    // askForOverride returns true when the file is to be overwritten.
    QCOMPARE(batch.askForOverride(doc), first);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.titles.first(), QStringLiteral("Override file"));
    QCOMPARE(answerer.texts.first(),
        QStringLiteral("File /data/docs/отчет #1.docx is exists, override ?"));
    QCOMPARE(
        buttons, QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::NoToAll);
    // No is the default, so pressing Enter in the dialog keeps the existing file.
    QCOMPARE(defaultButton, QMessageBox::No);
    QCOMPARE(parent, nullptr);

    QCOMPARE(batch.askForOverride(doc), second);
    QCOMPARE(answerer.count(), questions);

    // A new start asks again.
    batch.setAsk(true);
    batch.setOverride(true);
    // After setAsk(true), even with setOverride(true) in between, a remembered to-All answer no
    // longer applies, so exactly one more question is asked.
    batch.askForOverride(doc);
    QCOMPARE(answerer.count(), questions + 1);
}

void TestTemplatesBatchW::overwriteWithoutAsking_data()
{
    QTest::addColumn<bool>("override");
    QTest::newRow("overwrite") << true;
    QTest::newRow("keep") << false;
}

void TestTemplatesBatchW::overwriteWithoutAsking()
{
    QFETCH(bool, override);

    PopupAnswerer answerer("QMessageBox");
    QWidget owner;
    TemplatesToDocumentsBatchW batch(&owner);
    QCOMPARE(batch.parentWidget(), &owner);
    QString doc = QStringLiteral("/data/a.txt");
    // Without setAsk(true) the batch never asks, and its answer starts as overwrite.
    QVERIFY(batch.askForOverride(doc));
    batch.setOverride(override);
    // setOverride alone decides the answer given for each file.
    QCOMPARE(batch.askForOverride(doc), override);
    QCOMPARE(answerer.count(), 0);
}

void TestTemplatesBatchW::finishedDocumentsOpen()
{
    // The first batch must leave catcher.urls empty, because opening is off until setOpen(true).
    UrlCatcher catcher;
    EvaluationTagStorage storage;
    Torvane tv(storage);
    tv.getAgreement().setNumber(QStringLiteral("7"));
    TemplatesListModel model;
    model.loadTemplatesList(templatesFolder({ "a.txt", "b.txt" }));
    // The folder name holds Cyrillic letters, blanks, '#' and '%', so the test checks that opened
    // URLs still map back to the written files.
    const QString base = dir->filePath(QStringLiteral("мои документы #2 100%"));

    TemplatesToDocumentsBatchW batch;
    // done is overloaded; qOverload<> picks the version without arguments.
    QSignalSpy done(&batch, qOverload<>(&TemplatesToDocumentsBatch::done));
    QVERIFY(batch.make(tv, *model.getTemplateList(), base));
    // make may finish before it returns, so a done that is already counted is accepted without
    // waiting.
    QVERIFY(done.count() == 1 || done.wait(waitMs));
    QCOMPARE(batch.err.code(), ErrorInfo::NO_ERROR);
    QVERIFY(catcher.urls.isEmpty());

    batch.setOpen(true);
    done.clear();
    QVERIFY(batch.make(tv, *model.getTemplateList(), base));
    QVERIFY(done.count() == 1 || done.wait(waitMs));
    // The documents go into a subfolder of base whose name begins with the agreement number 7.
    const QString folder = base + QStringLiteral("/7- -");
    QCOMPARE(catcher.urls,
        QList<QUrl>({ QUrl::fromLocalFile(folder + QStringLiteral("/a.txt")),
            QUrl::fromLocalFile(folder + QStringLiteral("/b.txt")) }));
    // toLocalFile on the first URL gives back the exact path, '#' and '%' included, and the last
    // document holds the substituted number.
    QCOMPARE(catcher.urls.first().toLocalFile(), folder + QStringLiteral("/a.txt"));
    QCOMPARE(
        ProgramTesting::readFile(catcher.urls.last().toLocalFile()), QString("Договор 7").toUtf8());
}

void TestTemplatesBatchW::batchAsksOnceForAll_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("button");
    QTest::addColumn<QByteArray>("kept");

    // a.txt and c.txt exist before the batch, holding "old"; b.txt does not.
    QTest::newRow("Yes to All overwrites both") << QMessageBox::YesToAll << QByteArray("Договор 7");
    QTest::newRow("No to All keeps both") << QMessageBox::NoToAll << QByteArray("old");
}

void TestTemplatesBatchW::batchAsksOnceForAll()
{
    QFETCH(QMessageBox::StandardButton, button);
    QFETCH(QByteArray, kept);

    EvaluationTagStorage storage;
    Torvane tv(storage);
    tv.getAgreement().setNumber(QStringLiteral("7"));
    TemplatesListModel model;
    model.loadTemplatesList(templatesFolder({ "a.txt", "b.txt", "c.txt" }));
    const QString base = dir->filePath(QStringLiteral("documents"));
    const QString folder = base + QStringLiteral("/7- -");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(ProgramTesting::writeFile(folder + QStringLiteral("/a.txt"), "old"));
    QVERIFY(ProgramTesting::writeFile(folder + QStringLiteral("/c.txt"), "old"));

    PopupAnswerer answerer("QMessageBox", press(button));
    TemplatesToDocumentsBatchW batch;
    batch.setAsk(true);
    QSignalSpy done(&batch, qOverload<>(&TemplatesToDocumentsBatch::done));
    // The batch runs with asking on, so the one answer pressed here settles both existing files.
    QVERIFY(batch.make(tv, *model.getTemplateList(), base));
    QVERIFY(done.count() == 1 || done.wait(waitMs));

    QCOMPARE(batch.err.code(), ErrorInfo::NO_ERROR);
    // One question covers both a.txt and c.txt, since a to-All answer holds for the rest of the
    // batch. b.txt did not exist, so it is written either way.
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(ProgramTesting::readFile(folder + QStringLiteral("/a.txt")), kept);
    QCOMPARE(
        ProgramTesting::readFile(folder + QStringLiteral("/b.txt")), QString("Договор 7").toUtf8());
    QCOMPARE(ProgramTesting::readFile(folder + QStringLiteral("/c.txt")), kept);
}

QTEST_MAIN(TestTemplatesBatchW)
#include "tst_templatesbatchw.moc"
