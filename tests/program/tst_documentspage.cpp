/*
 * Drives the main window's batch documents page end to end with Qt Test, against a stub template
 * server owned by MainWindowFixture. Each test calls start(), which builds a fresh window whose
 * server offers the named templates with the shared body, types agreement number 7 and waits for
 * the list to fill. generate() then clicks the batch button and polls until the page is idle
 * again. PopupAnswerer objects handle message boxes, FileDialogs takes a directory answer hook,
 * and UrlCatcher collects opened URLs. cleanup() drops the window after each test, except between
 * rows of progressIsClamped.
 */
#include "app/filedialogs.h"
#include "mainwindowfixture.h"
#include "programtesting.h"

#include "evaluation/agreement.h"
#include "settings/config.h"

#include <popupanswerer.h>
#include <recordingappender.h>
#include <templatesfixture.h>
#include <widgettesting.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <TorvaLog/logger.h>

#include <memory>

// Lets QTest::addColumn and QFETCH carry the button enum in the data rows of overwrite.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// Upper bound for every poll loop and signal wait in the suite, generous so slow local networking
// does not fail a test.
const int waitMs = 120000;
// Every served template has this body; the angle-bracket tag is expected to be replaced by the
// number 7 typed in start(), giving made.
const QByteArray body = "Договор <#НОМЕР_ДОГОВОРА#>";
const QByteArray made = "Договор 7";

} // namespace

class TestDocumentsPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void pageStartsIdleWithServerList();
    void listButtons();
    void progressCountsEveryEntry();
    void progressIsClamped_data();
    void progressIsClamped();
    void nothingChecked_data();
    void nothingChecked();
    void overwrite_data();
    void overwrite();
    void openWhenDone();
    void openAndChangeFolder();
    void failingTemplateShowsError();
    void folderCannotBeCreated();
    void refreshFailureSaysWhyAndKeepsMarks_data();
    void refreshFailureSaysWhyAndKeepsMarks();
    void closingWhileBatchRuns_data();
    void closingWhileBatchRuns();

private:
    // The window over a server offering these templates; waits for the list.
    bool start(const QStringList& templates);
    // Clicks Generate and waits until the page is idle again; false on an
    // error box, unless the test answers the boxes itself.
    bool generate(bool ownAnswers = false);
    // Tick state of each templatesList row, in row order; used to check which templates a batch
    // would take.
    QList<bool> marks() const;
    // Subfolder under the default documents directory where the documents for agreement 7 are
    // expected to appear.
    QString folder() const { return fixture->path(QStringLiteral("documents/7- -")); }
    template <class T> T* child(const char* name) const { return fixture->child<T>(name); }

    // Filled by MainWindowFixture::prepare and restored in cleanupTestCase, so other code in the
    // process gets the original default TLS setup back.
    QSslConfiguration defaultTls;
    // Registered in initTestCase; start() and generate() print its matching messages when they
    // fail.
    RecordingAppender log;
    // Owns the window and the stub server; reset by cleanup() and by start().
    std::unique_ptr<MainWindowFixture> fixture;
};

void TestDocumentsPage::initTestCase()
{
    QString error;
    // A failed preparation aborts the whole suite, with prepare's error text as the message.
    QVERIFY2(MainWindowFixture::prepare(defaultTls, error), qPrintable(error));
    Logger::registerAppender(&log);
}

void TestDocumentsPage::cleanupTestCase()
{
    fixture.reset();
    Logger::removeAppender(&log);
    // Clears the directory hook in case openAndChangeFolder failed before clearing it, since that
    // hook captures that test's locals.
    FileDialogs::setExistingDirectoryAnswer({});
    QSslConfiguration::setDefaultConfiguration(defaultTls);
}

// Runs after each test function and after each data row; resetting the fixture tears down the
// window and server, so the next start() begins from scratch and a failed row does not leave a
// broken window for the next one.
void TestDocumentsPage::cleanup()
{
    // The rows of progressIsClamped share a window.
    if (QTest::currentTestFunction() != QByteArray("progressIsClamped") || QTest::currentTestFailed())
        fixture.reset();
}

bool TestDocumentsPage::start(const QStringList& templates)
{
    // Destroying the old fixture before building the new one means two windows and servers never
    // exist at the same time.
    fixture.reset();
    fixture = std::make_unique<MainWindowFixture>();
    if (!fixture->start(templates, body))
        return false;
    // Generation reads the pages back first, so the number is entered on
    // the agreement page, where the user types it.
    QLineEdit* number = child<QLineEdit>("agreeNumber");
    // A missing field makes start() fail instead of crashing on a null pointer.
    if (!number)
        return false;
    number->setText(QStringLiteral("7"));
    QTableView* list = child<QTableView>("templatesList");
    QElapsedTimer timer;
    timer.start();
    // Polls every 10 ms until the list has one row per template or waitMs passes; with an empty
    // template list 0 < 0 is false, so the loop ends at once.
    while (list->model()->rowCount() < templates.size() && timer.elapsed() < waitMs)
        QTest::qWait(10);
    // On a short list, prints the row count, elapsed time, request count and refused TLS
    // handshakes, then log lines containing "ownload", which matches both "Download" and
    // "download".
    if (list->model()->rowCount() != templates.size()) {
        qWarning("templates list: %d rows after %lld ms, %d requests, %d refused handshakes",
            list->model()->rowCount(), timer.elapsed(), int(fixture->server->requests().size()),
            fixture->server->rejectedHandshakes());
        for (const RecordingAppender::Record& record : log.records) {
            if (record.message.contains(QLatin1String("ownload")))
                qWarning("%s", qPrintable(record.message));
        }
        return false;
    }
    // Mouse clicks in the tests need the window shown and active.
    return WidgetTesting::showActive(*fixture->window);
}

bool TestDocumentsPage::generate(bool ownAnswers)
{
    // An error box nobody expects ends the batch visibly instead of waiting
    // for an answer.
    QStringList unexpected;
    // With ownAnswers true no handler is installed here, so the caller's own PopupAnswerer is the
    // only one that sees the boxes.
    std::unique_ptr<PopupAnswerer> answerer;
    if (!ownAnswers) {
        answerer = std::make_unique<PopupAnswerer>("QMessageBox", [&unexpected](QWidget* window) {
            QMessageBox* box = qobject_cast<QMessageBox*>(window);
            // Only boxes titled Error are recorded and closed; others, such as the overwrite
            // questions in overwrite(), are left to the test's own answerer.
            if (box && box->windowTitle() == QStringLiteral("Error")) {
                unexpected << box->text();
                box->close();
            }
        });
    }
    QPushButton* button = child<QPushButton>("buttonBatchGenerate");
    QTest::mouseClick(button, Qt::LeftButton);
    QElapsedTimer timer;
    timer.start();
    // The batch button is disabled while a batch runs; its return to enabled marks the end. A
    // timeout leaves it disabled, so the final check fails.
    while (!button->isEnabled() && timer.elapsed() < waitMs)
        QTest::qWait(10);
    if (!unexpected.isEmpty()) {
        // Lines containing "failed" in the log usually name the step that produced the error box.
        for (const RecordingAppender::Record& record : log.records) {
            if (record.message.contains(QLatin1String("failed")))
                qWarning("%s", qPrintable(record.message));
        }
        qWarning("unexpected error: %s", qPrintable(unexpected.join(QLatin1Char(' '))));
        return false;
    }
    // Idle means both the button is enabled again and the progress bar is hidden.
    return button->isEnabled() && child<QProgressBar>("progressBatchGenerate")->isHidden();
}

QList<bool> TestDocumentsPage::marks() const
{
    QAbstractItemModel* model = child<QTableView>("templatesList")->model();
    QList<bool> result;
    for (int row = 0; row < model->rowCount(); ++row)
        result << (model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
    return result;
}

void TestDocumentsPage::pageStartsIdleWithServerList()
{
    // The server offers b before a, so the expected a, b order shows the list is sorted, and both
    // rows start ticked.
    QVERIFY(start({ "b.txt", "a.txt" }));
    QTableView* list = child<QTableView>("templatesList");
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("a.txt"));
    QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("b.txt"));
    QCOMPARE(marks(), QList<bool>({ true, true }));
    QCOMPARE(list->selectionMode(), QAbstractItemView::NoSelection);
    QVERIFY(!list->showGrid());
    QVERIFY(child<QProgressBar>("progressBatchGenerate")->isHidden());
    QVERIFY(child<QPushButton>("buttonBatchGenerate")->isEnabled());
    QVERIFY(!child<QCheckBox>("askOverrideDocument")->isChecked());
    QVERIFY(!child<QCheckBox>("autoOpenDocuments")->isChecked());
    // The default target is the fixture's documents folder, the same parent that folder() uses.
    QCOMPARE(child<QLineEdit>("targetDocDirectory")->text(), fixture->path("documents"));
}

void TestDocumentsPage::listButtons()
{
    QVERIFY(start({ "a.txt", "b.txt", "c.txt" }));
    QTableView* list = child<QTableView>("templatesList");
    // Unticks row 1 only; the other rows keep their initial tick.
    ProgramTesting::clickCheckBox(list, 1);
    QCOMPARE(marks(), QList<bool>({ true, false, true }));
    QTest::mouseClick(child<QPushButton>("unselTemplates"), Qt::LeftButton);
    QCOMPARE(marks(), QList<bool>({ false, false, false }));
    ProgramTesting::clickCheckBox(list, 2);
    QCOMPARE(marks(), QList<bool>({ false, false, true }));
    QTest::mouseClick(child<QPushButton>("selTemplates"), Qt::LeftButton);
    QCOMPARE(marks(), QList<bool>({ true, true, true }));

    // The single-document page's buttons do nothing.
    for (const char* name : { "buttonTemplate", "buttonTarget", "buttonGenerate" })
        QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(fixture->path("documents")));
}

void TestDocumentsPage::progressCountsEveryEntry()
{
    QVERIFY(start({ "a.txt", "b.txt", "c.txt" }));
    // Unticks a and c, leaving b as the only ticked template of three.
    ProgramTesting::clickCheckBox(child<QTableView>("templatesList"), 0);
    ProgramTesting::clickCheckBox(child<QTableView>("templatesList"), 2);
    QProgressBar* bar = child<QProgressBar>("progressBatchGenerate");
    // valueChanged fires only on a change, so starting at 50 makes a reset to 0 visible in shown.
    bar->setValue(50);
    QList<int> shown;
    connect(bar, &QProgressBar::valueChanged, this, [&shown, bar](int value) {
        QVERIFY(!bar->isHidden());
        shown << value;
    });

    QVERIFY(generate());
    // The 66 shows the bar counts all three rows, not just the one ticked row: 2 * 100 / 3 = 66
    // with integer division. With a count of one ticked row the sequence would be 0, 100.
    QCOMPARE(shown, QList<int>({ 0, 66, 100 }));
    // Only ticked templates produce documents: b is written, a and c are not.
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/a.txt")));
    QCOMPARE(ProgramTesting::readFile(folder() + QStringLiteral("/b.txt")), made);
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/c.txt")));
}

void TestDocumentsPage::progressIsClamped_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("shown");
    // The value from the total column is passed to the slot, and the bar must show it limited to
    // 0..100: 140 gives 100, -3 gives 0, 42 stays 42.
    QTest::newRow("above 100") << 140 << 100;
    QTest::newRow("below 0") << -3 << 0;
    QTest::newRow("within") << 42 << 42;
}

void TestDocumentsPage::progressIsClamped()
{
    QFETCH(int, total);
    QFETCH(int, shown);

    // Each row sets the bar anew.
    if (!fixture)
        QVERIFY(start({}));
    QString part = QStringLiteral("part");
    // Calls the private slot through the meta-object system; the QString& argument type must match
    // the slot's signature, otherwise invokeMethod returns false.
    QVERIFY(QMetaObject::invokeMethod(fixture->window, "on_batchGenerate_progressed",
        Q_ARG(QString&, part), Q_ARG(int, 100), Q_ARG(int, total)));
    QCOMPARE(child<QProgressBar>("progressBatchGenerate")->value(), shown);
}

void TestDocumentsPage::nothingChecked_data()
{
    QTest::addColumn<QStringList>("templates");
    QTest::newRow("all unticked") << QStringList { "a.txt", "b.txt" };
    QTest::newRow("empty list") << QStringList();
}

void TestDocumentsPage::nothingChecked()
{
    QFETCH(QStringList, templates);

    QVERIFY(start(templates));
    // Unticks every row; in the empty-list row there is nothing to untick and the result is the
    // same.
    QTest::mouseClick(child<QPushButton>("unselTemplates"), Qt::LeftButton);
    QWidget* parent = nullptr;
    // Records the box's parent to prove the warning is modal to the main window, then closes it so
    // the click returns.
    PopupAnswerer answerer("QMessageBox", [&parent](QWidget* window) {
        parent = window->parentWidget();
        window->close();
    });

    QTest::mouseClick(child<QPushButton>("buttonBatchGenerate"), Qt::LeftButton);
    // Exactly one warning, and no batch starts: the button stays enabled, the bar hidden, and
    // neither the documents folder nor its subfolder is created.
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.titles, QStringList { "Warning" });
    QCOMPARE(answerer.texts,
        QStringList { "No template is ticked: tick the templates to make the documents from." });
    QCOMPARE(parent, fixture->window);
    QVERIFY(child<QPushButton>("buttonBatchGenerate")->isEnabled());
    QVERIFY(child<QProgressBar>("progressBatchGenerate")->isHidden());
    QVERIFY(!QFileInfo::exists(folder()));
    QVERIFY(!QFileInfo::exists(fixture->path("documents")));
}

void TestDocumentsPage::overwrite_data()
{
    QTest::addColumn<bool>("ask");
    QTest::addColumn<QMessageBox::StandardButton>("button");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QByteArray>("existing"); // the two existing documents afterwards

    // Rows: no asking overwrites both old files silently; Yes to All asks once and overwrites
    // both; No to All asks once and keeps both; answering No asks once per existing file, so
    // twice.
    QTest::newRow("asking off") << false << QMessageBox::NoButton << 0 << made;
    QTest::newRow("Yes to All") << true << QMessageBox::YesToAll << 1 << made;
    QTest::newRow("No to All") << true << QMessageBox::NoToAll << 1 << QByteArray("old");
    QTest::newRow("No to each") << true << QMessageBox::No << 2 << QByteArray("old");
}

void TestDocumentsPage::overwrite()
{
    QFETCH(bool, ask);
    QFETCH(QMessageBox::StandardButton, button);
    QFETCH(int, questions);
    QFETCH(QByteArray, existing);

    QVERIFY(start({ "a.txt", "b.txt", "c.txt" }));
    // a.txt and c.txt exist with "old" before the batch, b.txt does not, so only a and c can raise
    // an overwrite question.
    QVERIFY(QDir().mkpath(folder()));
    QVERIFY(ProgramTesting::writeFile(folder() + QStringLiteral("/a.txt"), "old"));
    QVERIFY(ProgramTesting::writeFile(folder() + QStringLiteral("/c.txt"), "old"));
    if (ask)
        QTest::mouseClick(
            child<QCheckBox>("askOverrideDocument"), Qt::LeftButton, {}, QPoint(5, 5));
    // The box starts unticked, so one click gives the row's ask value.
    QCOMPARE(child<QCheckBox>("askOverrideDocument")->isChecked(), ask);
    // Clicks the row's button on every question; in the asking off row no box appears, so NoButton
    // is never looked up.
    PopupAnswerer answerer("QMessageBox", [button](QWidget* window) {
        QMessageBox* box = qobject_cast<QMessageBox*>(window);
        box->button(button)->click();
    });

    QVERIFY(generate());
    QCOMPARE(answerer.count(), questions);
    QCOMPARE(ProgramTesting::readFile(folder() + QStringLiteral("/a.txt")), existing);
    // b.txt never existed, so it is written in every row without a question.
    QCOMPARE(ProgramTesting::readFile(folder() + QStringLiteral("/b.txt")), made);
    QCOMPARE(ProgramTesting::readFile(folder() + QStringLiteral("/c.txt")), existing);

    // The next batch asks again.
    if (ask && questions == 1) {
        // The first batch left a and c in place again, so one more question is expected, taking
        // the count from 1 to 2; an All answer lasts for one batch only.
        QVERIFY(generate());
        QCOMPARE(answerer.count(), 2);
    }
}

void TestDocumentsPage::openWhenDone()
{
    QVERIFY(start({ "a.txt", "b.txt" }));
    // Cyrillic letters, spaces, '#' and '%' are characters that URL conversion treats specially,
    // so a wrong path-to-URL step would show in the comparisons below.
    const QString target = fixture->path(QStringLiteral("мои документы #2 100%"));
    child<QLineEdit>("targetDocDirectory")->setText(target);
    UrlCatcher catcher;

    // With auto-open off, a finished batch opens nothing.
    QVERIFY(generate());
    QVERIFY(catcher.urls.isEmpty());

    QTest::mouseClick(child<QCheckBox>("autoOpenDocuments"), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(generate());
    const QString docs = target + QStringLiteral("/7- -");
    // With auto-open on, each written document is opened, in list order, as a local-file URL.
    QCOMPARE(catcher.urls,
        QList<QUrl>({ QUrl::fromLocalFile(docs + QStringLiteral("/a.txt")),
            QUrl::fromLocalFile(docs + QStringLiteral("/b.txt")) }));
    QCOMPARE(catcher.urls.last().toLocalFile(), docs + QStringLiteral("/b.txt"));
    // The last URL converts back to the exact local path, and that file holds the generated text.
    QCOMPARE(ProgramTesting::readFile(catcher.urls.last().toLocalFile()), made);
}

void TestDocumentsPage::openAndChangeFolder()
{
    QVERIFY(start({}));
    QLineEdit* field = child<QLineEdit>("targetDocDirectory");
    const QString target = fixture->path(QStringLiteral("new #1/docs 50%"));
    field->setText(target);
    UrlCatcher catcher;

    // The target does not exist yet; opening it is expected to create the nested folders, then
    // open the folder itself.
    QTest::mouseClick(child<QPushButton>("openDocDirectory"), Qt::LeftButton);
    QVERIFY(QFileInfo(target).isDir());
    QCOMPARE(catcher.urls, QList<QUrl>({ QUrl::fromLocalFile(target) }));
    QCOMPARE(catcher.urls.first().toLocalFile(), target);

    // The first answer is empty, standing for a cancelled dialog, which must leave the field
    // unchanged; the second picks a folder.
    QStringList answers { QString(), fixture->path(QStringLiteral("chosen")) };
    QList<QStringList> asked;
    FileDialogs::setExistingDirectoryAnswer(
        [&](QWidget* parent, const QString& caption, const QString& dir, const QString&) {
            // Records whether the dialog's parent is the main window, its caption and its starting
            // directory.
            asked << QStringList { parent == fixture->window ? "window" : "other", caption, dir };
            return answers.takeFirst();
        });
    QTest::mouseClick(child<QPushButton>("changeDocDirectory"), Qt::LeftButton);
    QCOMPARE(field->text(), target);
    QTest::mouseClick(child<QPushButton>("changeDocDirectory"), Qt::LeftButton);
    QCOMPARE(field->text(), fixture->path(QStringLiteral("chosen")));
    // The dialog starts at the folder currently in the field.
    QCOMPARE(asked.first(), QStringList({ "window", "Select target directory", target }));
    QCOMPARE(asked.size(), 2);
    // Removes the hook before its captured locals go out of scope.
    FileDialogs::setExistingDirectoryAnswer({});
    // The choice is not a setting.
    QString documents;
    // Choosing a folder changes only the field: the configured documents directory is still the
    // default.
    QCOMPARE(Config::getInstance().getDocumentDir(documents), fixture->path("documents"));
}

void TestDocumentsPage::failingTemplateShowsError()
{
    QVERIFY(start({ "a.txt", "b.txt", "c.txt" }));
    // Downloading b.txt now fails while a and c still serve the body.
    fixture->server->addRoute(
        TemplatesFixture::basePath() + QStringLiteral("/b.txt"), StubReply::serverError());
    QWidget* parent = nullptr;
    PopupAnswerer answerer("QMessageBox", [&parent](QWidget* window) {
        parent = window->parentWidget();
        window->close();
    });

    // Passes true because this test counts the error box through its own answerer.
    QVERIFY(generate(true));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.titles, QStringList { "Error" });
    QCOMPARE(answerer.texts, QStringList { "Unable to get template" });
    QCOMPARE(parent, fixture->window);
    // The batch stops at the failing template: a, done before it, is written; b and c are not.
    QCOMPARE(ProgramTesting::readFile(folder() + QStringLiteral("/a.txt")), made);
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/b.txt")));
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/c.txt")));

    // The error was cleared: a good batch shows nothing.
    fixture->server->addRoute(
        TemplatesFixture::basePath() + QStringLiteral("/b.txt"), StubReply::ok(body));
    // The same answerer stays installed, so an unchanged count means the second, successful batch
    // raised no box, and c is written this time.
    QVERIFY(generate(true));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(ProgramTesting::readFile(folder() + QStringLiteral("/c.txt")), made);
}

void TestDocumentsPage::folderCannotBeCreated()
{
    QVERIFY(start({ "a.txt" }));
    // A regular file used as the target means the agreement subfolder cannot be made under it.
    const QString file = fixture->path(QStringLiteral("plain file"));
    QVERIFY(ProgramTesting::writeFile(file, "x"));
    child<QLineEdit>("targetDocDirectory")->setText(file);
    PopupAnswerer answerer("QMessageBox");

    QVERIFY(generate(true));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.titles, QStringList { "Error" });
    // The error text must name the subfolder path the program tried to create.
    QVERIFY2(answerer.texts.first().contains(file + QStringLiteral("/7- -")),
        qPrintable(answerer.texts.first()));
    // The failed attempt leaves the plain file's contents untouched.
    QCOMPARE(ProgramTesting::readFile(file), QByteArray("x"));
}

void TestDocumentsPage::refreshFailureSaysWhyAndKeepsMarks_data()
{
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("reason");

    // Each row breaks the list refresh differently and names the text the error must contain: an
    // HTTP 500 reply, or a closed server that refuses connections.
    QTest::newRow("server error") << false << "Internal Server Error";
    QTest::newRow("server stopped") << true << "Connection refused";
}

void TestDocumentsPage::refreshFailureSaysWhyAndKeepsMarks()
{
    QFETCH(bool, stopped);
    QFETCH(QString, reason);

    QVERIFY(start({ "a.txt", "b.txt" }));
    QTableView* list = child<QTableView>("templatesList");
    // Unticks a so the test can prove a failed refresh keeps the user's marks.
    ProgramTesting::clickCheckBox(list, 0);
    // The list model emits layoutChanged when a refresh attempt ends, including a failed one,
    // which gives the test something to wait on.
    QSignalSpy changed(list->model(), &QAbstractItemModel::layoutChanged);
    // Captured before the server may be closed, since the error must name the address it had while
    // running.
    const QString server = QStringLiteral("127.0.0.1:%1").arg(fixture->server->serverPort());
    if (stopped)
        fixture->server->close();
    else
        fixture->server->addRoute(TemplatesFixture::listPath(), StubReply::serverError());
    QWidget* parent = nullptr;
    PopupAnswerer answerer("QMessageBox", [&parent](QWidget* window) {
        parent = window->parentWidget();
        window->close();
    });

    QTest::mouseClick(child<QPushButton>("refreshTemplates"), Qt::LeftButton);
    // The box can appear after the layout change, so its count is polled rather than checked once.
    QVERIFY(changed.wait(waitMs));
    QTRY_COMPARE(answerer.count(), 1);
    QCOMPARE(answerer.titles, QStringList { "Error" });
    const QString text = answerer.texts.first();
    QVERIFY2(text.startsWith(
                 QStringLiteral("The templates list could not be fetched from the server %1: ").arg(server)),
        qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QCOMPARE(parent, fixture->window);
    // After the failure, a is still unticked and b still ticked.
    QCOMPARE(marks(), QList<bool>({ false, true }));

    // A fill loads the list without a word.
    QVERIFY(QMetaObject::invokeMethod(fixture->window, "fillTemplatesList"));
    QVERIFY(changed.wait(waitMs));
    QTest::qWait(50);
    QCOMPARE(answerer.count(), 1);
    // With the server closed nothing can load, so the rest applies only to the server error row.
    if (stopped)
        return;

    // Serves a working three-template list; the refresh must succeed without a box, and every row,
    // including the new c.txt, comes back ticked.
    TemplatesFixture::addList(*fixture->server, { "a.txt", "b.txt", "c.txt" });
    QTest::mouseClick(child<QPushButton>("refreshTemplates"), Qt::LeftButton);
    QVERIFY(changed.wait(waitMs));
    QTest::qWait(50);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(marks(), QList<bool>({ true, true, true }));
    QCOMPARE(list->model()->index(2, 0).data().toString(), QStringLiteral("c.txt"));
}

void TestDocumentsPage::closingWhileBatchRuns_data()
{
    QTest::addColumn<QString>("stalled");
    QTest::addColumn<QStringList>("documents");

    // The window goes while the batch waits in the event loop.
    QTest::newRow("meta-tag list") << "/cgi-bin/getMetaTags.cgi" << QStringList();
    // A template download holds its own loop until it ends; the close comes
    // inside it and the batch ends when the download gives up.
    QTest::newRow("second template") << "/templates/b.txt" << QStringList { "a.txt" };
}

void TestDocumentsPage::closingWhileBatchRuns()
{
    QFETCH(QString, stalled);
    QFETCH(QStringList, documents);

    QVERIFY(start({ "a.txt", "b.txt" }));
    // A short network timeout makes the stalled request give up soon after the window closes.
    Config::getInstance().setNetworkTimeout(2);
    fixture->server->addRoute(stalled, StubReply::failing(StubReply::STALL));
    PopupAnswerer answerer("QMessageBox");
    MainWindow* window = fixture->window;
    bool closed = false;
    // The close is scheduled only when the stalled path is requested, so it always lands while the
    // batch is waiting on that request.
    connect(fixture->server.get(), &StubServer::requestReceived, this, [&]() {
        if (fixture->server->requests().last().path == stalled)
            QTimer::singleShot(100, window, [&closed, window]() { closed = window->close(); });
    });

    QTest::mouseClick(child<QPushButton>("buttonBatchGenerate"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(closed, waitMs);
    QVERIFY(window->isHidden());
    // Lets pending events run before the window is deleted and again afterwards, so the batch's
    // remaining work finishes or ends.
    QTest::qWait(50);
    delete window;
    // Nulled so later code in the fixture does not reach the deleted window.
    fixture->window = nullptr;
    QTest::qWait(100);

    // Lists hidden files too, so a leftover temporary or partial file would make the comparison
    // fail: the meta-tag row expects no files, the template row only a.txt.
    QStringList written = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(written, documents);
    for (const QString& name : documents)
        QCOMPARE(ProgramTesting::readFile(folder() + QLatin1Char('/') + name), made);
}

// Creates the application object the widgets need and runs the private slots as tests.
QTEST_MAIN(TestDocumentsPage)
#include "tst_documentspage.moc"
