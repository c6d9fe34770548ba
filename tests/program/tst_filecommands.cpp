/*
 * Drives the main window's New, Load, Save, Save as, close and recent-file commands through their
 * real actions. It checks window titles, the recent list, the arguments each file dialog gets, the
 * save prompt and what ends up on disk. File dialogs are replaced through the FileDialogs seam by
 * two DialogScript objects, which queue answers and record every call. Message boxes are answered
 * by PopupAnswerer callbacks, such as the one choose builds. init gives each test a fresh
 * MainWindowFixture and reinstalls the seams, so queued answers and recorded calls never carry
 * over; cleanup destroys the fixture and clears the raw tv and window pointers into it.
 */
#include "app/filedialogs.h"
#include "mainwindowfixture.h"
#include "programtesting.h"
#include "useractions.h"

#include "evaluation/agreement.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/photogallery.h"
#include "evaluation/torvane.h"
#include "settings/config.h"
#include "catalog/catalogupdater.h"

#include <fakeapproach.h>
#include <popupanswerer.h>
#include <widgettesting.h>
#include <ziparchive.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {

// One call of a file dialog as the seam saw it.
struct DialogCall {
    // Compared against the main window to check that each dialog is parented to it.
    QWidget* parent;
    QString caption;
    QString dir;
    QString filter;
};

// Answers the file dialogs with the names queued by the test and keeps what
// the program asked; an empty queue cancels.
struct DialogScript {
    // Used front to back, one per dialog shown; a test pushes a name before running the command
    // that will open the dialog.
    QStringList answers;
    // Grows by one for every dialog shown, including cancelled ones, so its size counts dialogs.
    QList<DialogCall> calls;

    // The callable captures this, so it refers to the member it was taken from; init reassigns
    // both scripts in place before installing, and cleanupTestCase replaces them. An empty QString
    // from it reads to the program as Cancel.
    FileDialogs::Answer answer()
    {
        return [this](QWidget* parent, const QString& caption, const QString& dir,
                   const QString& filter) {
            // Recorded before answering, so a dialog that gets no queued name is still counted.
            calls << DialogCall { parent, caption, dir, filter };
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
    }
};

// An approach that lets the test act while the evaluation file is written.
class SavingApproach : public FakeApproach {
public:
    SavingApproach()
        : FakeApproach(QStringLiteral("ЗП"), QStringLiteral("затратный"))
    {
    }
    // Runs inside save, before the base class writes anything, so a test can try other commands
    // while a save is in progress; if left empty, saving proceeds as usual.
    std::function<void()> whileSaving;
    // Whatever FakeApproach::save does still happens after the hook, including what
    // closeRefusedWhileSaving reads back from the saves member.
    bool save(QIODevice& out) override
    {
        if (whileSaving)
            whileSaving();
        return FakeApproach::save(out);
    }
};

// The save prompt's answer: a button by its text, or Escape.
PopupAnswerer::Answer choose(const QString& button)
{
    // Any window other than the save prompt is closed unanswered, so error boxes do not hold up a
    // test; a button text that matches no button makes the lambda do nothing.
    return [button](QWidget* window) {
        QMessageBox* box = qobject_cast<QMessageBox*>(window);
        if (!box || box->text() != QStringLiteral("Would you like to save them?")) {
            window->close();
            return;
        }
        // Escape presses the key instead of a button, so the box chooses its own escape button;
        // promptAnswers uses this to check that Escape cancels the command.
        if (button == QStringLiteral("Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        // Matches on visible text, so it depends on the labels the program gives its custom
        // buttons, for example Save, Not save and Abort.
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == button) {
                b->click();
                return;
            }
        }
    };
}

} // namespace

// Each private slot is one QtTest case, and a name ending in _data fills the rows for its
// namesake; the private helpers wrap the fixture's window so that each case reads as a sequence of
// user steps.
class TestFileCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void saveAsNames_data();
    void saveAsNames();
    void titleAndFolderAfterSaveAs();
    void saveNeedsNameOnlyOnce();
    void promptButtons();
    void promptAnswers_data();
    void promptAnswers();
    void newResetsTitle();
    void closeRefusedWhileSaving();
    void closeAsksAndStoresSettings();
    void recentListCapped();
    void failedLoad_data();
    void failedLoad();
    void failedSave_data();
    void failedSave();
    void saveClearsMarks_data();
    void saveClearsMarks();
    void recentEntryAsksFirst_data();
    void recentEntryAsksFirst();
    void catalogReloadsAreNoChange_data();
    void catalogReloadsAreNoChange();

private:
    // Names are relative to the fixture's directory, as the checks against fixture->dir->path()
    // rely on.
    QString path(const QString& name) const { return fixture->path(name); }
    // Saves the current evaluation under the name without any dialog.
    bool saveAs(const QString& fileName);
    // Calls a window slot by name and returns false if the meta-object has no such invokable
    // member; because the window lives in the test's thread, the automatic connection runs the
    // slot at once.
    bool invoke(const char* member);
    QString title() const { return window->windowTitle(); }
    // Triggering the action found here runs whatever it is connected to, as a menu click would;
    // callers use the result without a null check.
    QAction* action(const char* name) const
    {
        return window->findChild<QAction*>(QLatin1String(name));
    }
    // Sets the photo gallery's modified flag directly, a change that appears in no field, which is
    // enough to make New, Load and close prompt.
    void modify() { tv->getPhotoGallery().setModified(true); }
    // The agreement number as the agreement page shows it; the pages are read
    // back into the evaluation by Save.
    void enterNumber(const QString& number)
    {
        window->findChild<QLineEdit*>(QStringLiteral("agreeNumber"))->setText(number);
    }
    QString shownNumber() const
    {
        return window->findChild<QLineEdit*>(QStringLiteral("agreeNumber"))->text();
    }

    // Filled by MainWindowFixture::prepare and put back as the default configuration in
    // cleanupTestCase.
    QSslConfiguration defaultTls;
    // Owns the window and evaluation of one test; resetting it in cleanup leaves tv and window
    // dangling, which is why cleanup also clears them.
    std::unique_ptr<MainWindowFixture> fixture;
    Torvane* tv = nullptr;
    MainWindow* window = nullptr;
    // Members, not locals, because the installed lambdas capture their address for the whole test.
    DialogScript openDialog;
    DialogScript saveDialog;
};

void TestFileCommands::initTestCase()
{
    QString error;
    // prepare reports failure through the error string, which QVERIFY2 shows.
    QVERIFY2(MainWindowFixture::prepare(defaultTls, error), qPrintable(error));
}

void TestFileCommands::cleanupTestCase()
{
    // Replaces the installed callables with empty ones, so none of them refers to this object's
    // members once the tests have finished.
    FileDialogs::setOpenFileNameAnswer({});
    FileDialogs::setSaveFileNameAnswer({});
    QSslConfiguration::setDefaultConfiguration(defaultTls);
}

void TestFileCommands::init()
{
    // The scripts are reset and installed before the fixture starts, so the window under test sees
    // only scripted dialogs from the moment it is created.
    openDialog = DialogScript();
    saveDialog = DialogScript();
    FileDialogs::setOpenFileNameAnswer(openDialog.answer());
    FileDialogs::setSaveFileNameAnswer(saveDialog.answer());
    fixture = std::make_unique<MainWindowFixture>();
    // On failure QVERIFY returns from init, and tv and window keep the null values cleanup left
    // them with.
    QVERIFY(fixture->start());
    tv = fixture->tv.get();
    window = fixture->window;
}

void TestFileCommands::cleanup()
{
    // Destroying the fixture tears down the window, so the raw pointers are cleared to keep later
    // code from reaching a dead window.
    fixture.reset();
    tv = nullptr;
    window = nullptr;
}

bool TestFileCommands::invoke(const char* member)
{
    return QMetaObject::invokeMethod(window, member);
}

bool TestFileCommands::saveAs(const QString& fileName)
{
    // Queues the name before triggering, so the Save as dialog receives it. The result only tells
    // whether that exact name exists, so a name the program extends with .kmd reports false.
    saveDialog.answers << fileName;
    action("actionSave_as")->trigger();
    return QFile::exists(fileName);
}

void TestFileCommands::saveAsNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");

    // Traced rows: "report.zip" lacks the .kmd suffix, so .kmd is appended, giving report.zip.kmd.
    // "report." gets kmd after its dot without doubling it. A .kmd found only in the folder part
    // does not count as the suffix.
    QTest::newRow("no extension") << "report"
                                  << "report.kmd";
    QTest::newRow("trailing dot") << "report."
                                  << "report.kmd";
    QTest::newRow("upper-case extension kept") << "report.KMD"
                                               << "report.KMD";
    QTest::newRow("other extension") << "report.zip"
                                     << "report.zip.kmd";
    QTest::newRow("extension only in the folder") << "a.kmd/report"
                                                  << "a.kmd/report.kmd";
}

void TestFileCommands::saveAsNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);

    // The a.kmd folder serves the last row; it is made for every row, which is harmless because
    // mkpath succeeds on an existing folder.
    QDir(fixture->dir->path()).mkpath(QStringLiteral("a.kmd"));
    enterNumber(QStringLiteral("17"));
    // Queued and triggered by hand rather than through saveAs, because the written name can differ
    // from the typed one.
    saveDialog.answers << path(typed);
    action("actionSave_as")->trigger();

    QVERIFY(QFile::exists(path(written)));
    // Exactly one dialog is expected: adding the suffix happens without asking again.
    QCOMPARE(saveDialog.calls.size(), 1);
    const DialogCall& call = saveDialog.calls.first();
    QCOMPARE(call.parent, window);
    QCOMPARE(call.caption, QStringLiteral("Close file"));
    // With nothing loaded or saved yet in this fresh fixture, the dialog opens in the evaluations
    // folder, and the next check requires that folder to exist.
    QCOMPARE(call.dir, path(QStringLiteral("evaluations")));
    QCOMPARE(call.filter, QStringLiteral("Kelmora Files (*.kmd)"));
    QVERIFY(QFileInfo(call.dir).isDir());
    QCOMPARE(title(), QStringLiteral("Kelmora: ") + QFileInfo(path(written)).fileName());

    // A separate storage and Torvane read the file back, so the check covers what was written to
    // disk rather than what the window holds in memory.
    EvaluationTagStorage again;
    Torvane reread(again);
    QVERIFY(reread.load(path(written)));
    QString number;
    QCOMPARE(reread.getAgreement().getNumber(number), QStringLiteral("17"));
}

void TestFileCommands::titleAndFolderAfterSaveAs()
{
    QVERIFY(QDir(fixture->dir->path()).mkpath(QStringLiteral("data/a")));
    const QString file = path(QStringLiteral("data/a/b.kmd"));
    QVERIFY(saveAs(file));
    QCOMPARE(title(), QStringLiteral("Kelmora: b.kmd"));
    // Save as puts the file on the recent list as a load would, leaving it as the only entry.
    QCOMPARE(Config::getInstance().getLastLoadedFiles(), QStringList { file });

    // No answer is queued, so the Open dialog is cancelled; only its arguments are checked, and it
    // must start in the saved file's folder.
    action("actionLoad")->trigger();
    QCOMPARE(openDialog.calls.size(), 1);
    QCOMPARE(openDialog.calls.first().dir, path(QStringLiteral("data/a")));
    QCOMPARE(openDialog.calls.first().caption, QStringLiteral("Open file"));
    QCOMPARE(openDialog.calls.first().filter, QStringLiteral("Kelmora Files (*.zip *.kmd)"));
    QCOMPARE(openDialog.calls.first().parent, window);
    // A cancelled Load changes nothing.
    QCOMPARE(title(), QStringLiteral("Kelmora: b.kmd"));

    // Save as is cancelled too, and it starts from the same folder, so both dialogs share the last
    // folder used.
    action("actionSave_as")->trigger();
    QCOMPARE(saveDialog.calls.size(), 2);
    QCOMPARE(saveDialog.calls.last().dir, path(QStringLiteral("data/a")));
}

void TestFileCommands::saveNeedsNameOnlyOnce()
{
    // A new evaluation asks for a name.
    enterNumber(QStringLiteral("1"));
    const QString first = path(QStringLiteral("first.kmd"));
    saveDialog.answers << first;
    action("actionSave")->trigger();
    // Save on an unnamed evaluation goes through the Save as dialog once.
    QCOMPARE(saveDialog.calls.size(), 1);
    QVERIFY(QFile::exists(first));

    // A cancelled Save as writes nothing.
    action("actionNew")->trigger();
    // After New the evaluation is unnamed again; Save asks, the empty queue cancels, and the count
    // reaches 2 while the title stays bare.
    action("actionSave")->trigger();
    QCOMPARE(saveDialog.calls.size(), 2);
    QCOMPARE(title(), QStringLiteral("Kelmora"));

    // After a Load, Save writes into the loaded file.
    openDialog.answers << first;
    action("actionLoad")->trigger();
    QCOMPARE(title(), QStringLiteral("Kelmora: first.kmd"));
    enterNumber(QStringLiteral("2"));
    // Save after Load writes to the loaded file without a dialog, so the count stays at 2.
    action("actionSave")->trigger();
    QCOMPARE(saveDialog.calls.size(), 2);
    EvaluationTagStorage again;
    Torvane reread(again);
    QVERIFY(reread.load(first));
    QString number;
    QCOMPARE(reread.getAgreement().getNumber(number), QStringLiteral("2"));
}

void TestFileCommands::promptButtons()
{
    // Marks a change so that New raises the save prompt.
    modify();
    QStringList texts;
    QList<QMessageBox::ButtonRole> roles;
    QString defaultText;
    QString escapeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* parent = window;
    // Records the box's state, then presses Abort so New stops; a failing QVERIFY inside the
    // lambda returns only from the lambda.
    PopupAnswerer answerer("QMessageBox", [&](QWidget* w) {
        QMessageBox* box = qobject_cast<QMessageBox*>(w);
        for (QAbstractButton* b : box->buttons()) {
            texts << b->text();
            roles << box->buttonRole(b);
        }
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        escapeText = box->escapeButton() ? box->escapeButton()->text() : QString();
        icon = box->icon();
        parent = box->parentWidget();
        // No standard buttons: all three are custom, so tests find them by text rather than by
        // StandardButton.
        QVERIFY(box->standardButtons() == QMessageBox::NoButton);
        choose(QStringLiteral("Abort"))(w);
    });

    action("actionNew")->trigger();
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.titles, QStringList { "Data was modified" });
    QCOMPARE(answerer.texts, QStringList { "Would you like to save them?" });
    // The box places its buttons by role, as the platform orders them.
    QCOMPARE(texts.size(), 3);
    QCOMPARE(roles.at(texts.indexOf(QStringLiteral("Save"))), QMessageBox::AcceptRole);
    QCOMPARE(roles.at(texts.indexOf(QStringLiteral("Not save"))), QMessageBox::DestructiveRole);
    QCOMPARE(roles.at(texts.indexOf(QStringLiteral("Abort"))), QMessageBox::RejectRole);
    QCOMPARE(defaultText, QStringLiteral("Save"));
    QCOMPARE(escapeText, QStringLiteral("Abort"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(parent, nullptr);
}

void TestFileCommands::promptAnswers_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("saveAsAnswer");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saved");

    // Five rows per command. Save with a name queued goes on and writes saved.kmd. Save with no
    // name cancels Save as, which also stops the command. Not save goes on without writing. Abort
    // and Escape stop. Three commands times five gives 15 rows.
    for (const QString command : { "actionNew", "actionLoad", "close" }) {
        QTest::addRow("%s, Save", qPrintable(command)) << command << "Save"
                                                       << "saved.kmd" << true << true;
        QTest::addRow("%s, Save, Save as cancelled", qPrintable(command)) << command << "Save"
                                                                          << "" << false << false;
        QTest::addRow("%s, Not save", qPrintable(command)) << command << "Not save"
                                                           << "" << true << false;
        QTest::addRow("%s, Abort", qPrintable(command)) << command << "Abort"
                                                        << "" << false << false;
        QTest::addRow("%s, Escape", qPrintable(command)) << command << "Escape"
                                                         << "" << false << false;
    }
}

void TestFileCommands::promptAnswers()
{
    QFETCH(QString, command);
    QFETCH(QString, button);
    QFETCH(QString, saveAsAnswer);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);

    const QString other = path(QStringLiteral("other.kmd"));
    enterNumber(QStringLiteral("5"));
    // other.kmd holds number 5 and is the file Load will open; after New the page shows 9 and is
    // marked modified.
    QVERIFY(saveAs(other));
    action("actionNew")->trigger();
    QVERIFY(window->isVisible() || WidgetTesting::showActive(*window));
    enterNumber(QStringLiteral("9"));
    modify();
    // Only the answered Save row queues a name; the others leave the queue empty, so any Save as
    // opened is cancelled.
    if (!saveAsAnswer.isEmpty())
        saveDialog.answers << path(saveAsAnswer);
    // Queued for every row, but only Load takes it from the queue.
    openDialog.answers << other;
    const int saveDialogs = saveDialog.calls.size();

    PopupAnswerer answerer("QMessageBox", choose(button));
    if (command == QLatin1String("close"))
        window->close();
    else
        action(command.toLatin1().constData())->trigger();

    QCOMPARE(answerer.count(), 1);
    // Save on the unnamed evaluation always opens Save as, so a Save click adds one dialog whether
    // or not it is answered.
    QCOMPARE(saveDialog.calls.size(), saveDialogs + (button == QLatin1String("Save") ? 1 : 0));
    QCOMPARE(QFile::exists(path(QStringLiteral("saved.kmd"))), saved);
    const QString number = shownNumber();
    // Going on means something different for each command: close hides the window, New clears the
    // number, and Load shows other.kmd's 5 and its title; when the command stops, the typed 9
    // stays.
    if (command == QLatin1String("close")) {
        QCOMPARE(window->isVisible(), !goesOn);
    } else if (command == QLatin1String("actionNew")) {
        QCOMPARE(number, goesOn ? QString() : QStringLiteral("9"));
    } else {
        QCOMPARE(number, goesOn ? QStringLiteral("5") : QStringLiteral("9"));
        QCOMPARE(title() == QStringLiteral("Kelmora: other.kmd"), goesOn);
    }
}

void TestFileCommands::newResetsTitle()
{
    QVERIFY(saveAs(path(QStringLiteral("x.kmd"))));
    openDialog.answers << path(QStringLiteral("x.kmd"));
    action("actionLoad")->trigger();
    QCOMPARE(title(), QStringLiteral("Kelmora: x.kmd"));
    // isLoaded tells whether a file backs the evaluation; New must clear it along with the title.
    QVERIFY(tv->isLoaded());

    action("actionNew")->trigger();
    QCOMPARE(title(), QStringLiteral("Kelmora"));
    QVERIFY(!tv->isLoaded());
    // The folder of the last Load stays.
    action("actionLoad")->trigger();
    QCOMPARE(openDialog.calls.last().dir, fixture->dir->path());
}

void TestFileCommands::closeRefusedWhileSaving()
{
    // Shown, so that isVisible afterwards tells whether close took effect.
    QVERIFY(WidgetTesting::showActive(*window));
    SavingApproach approach;
    // Registered under EXPENDIX so that saving the evaluation calls this approach's save, which
    // tries to close the window mid-save.
    tv->registerApproach(EXPENDIX, approach);
    // Starts true, so the later check shows that the close attempted during the save returned
    // false.
    bool closed = true;
    approach.whileSaving = [this, &closed]() { closed = window->close(); };
    modify();
    // Counts message boxes; the refused close must raise none.
    PopupAnswerer answerer("QMessageBox");

    QVERIFY(saveAs(path(QStringLiteral("s.kmd"))));
    // One save means the hook ran exactly once, inside the Save as below.
    QCOMPARE(approach.saves, 1);
    QVERIFY(!closed);
    QVERIFY(window->isVisible());
    QCOMPARE(answerer.count(), 0);

    // With the save over, a close is handled again: it asks about a new change.
    modify();
    window->close();
    QCOMPARE(answerer.count(), 1);
    // Unregistered before the approach on the stack is destroyed at the end of the test.
    tv->unregisterApproach(EXPENDIX);
}

void TestFileCommands::closeAsksAndStoresSettings()
{
    QVERIFY(WidgetTesting::showActive(*window));
    const QString file = path(QStringLiteral("kept.kmd"));
    QVERIFY(saveAs(file));
    // Opens the same QSettings store Config uses; the key is removed first, so the value read
    // later can only have come from closing.
    QSettings store(Config::organizationName(), Config::applicationName());
    store.remove(QStringLiteral("app/lastLoaded"));
    store.sync();
    PopupAnswerer answerer("QMessageBox");

    // Close succeeds without a prompt because saveAs left nothing modified.
    QVERIFY(window->close());
    QCOMPARE(answerer.count(), 0);
    // Synced again to reread what the window wrote on close.
    store.sync();
    QCOMPARE(store.value(QStringLiteral("app/lastLoaded")).toStringList(), QStringList { file });
}

void TestFileCommands::recentListCapped()
{
    QStringList files;
    // 16 saves, each new file prepended, so files follows the recent list's order; the cap keeps
    // the 15 newest and drops e1.
    for (int i = 1; i <= 16; ++i) {
        files.prepend(path(QStringLiteral("e%1.kmd").arg(i)));
        QVERIFY(saveAs(files.first()));
    }
    QCOMPARE(Config::getInstance().getLastLoadedFiles(), files.mid(0, 15));

    // Reloading one moves it to the front without growing the list.
    openDialog.answers << files.at(9);
    action("actionLoad")->trigger();
    QStringList expected = files.mid(0, 15);
    // files.at(9) is e7, which moves from index 9 to the front when loaded.
    expected.move(9, 0);
    QCOMPARE(Config::getInstance().getLastLoadedFiles(), expected);
    // loadFile is called by name, the same slot used for the recent-file route; files.at(3) is
    // e13, looked up wherever the previous move left it.
    QVERIFY(QMetaObject::invokeMethod(window, "loadFile", Q_ARG(QString, files.at(3))));
    expected.move(expected.indexOf(files.at(3)), 0);
    QCOMPARE(Config::getInstance().getLastLoadedFiles(), expected);
    QCOMPARE(title(), QStringLiteral("Kelmora: e13.kmd"));
}

void TestFileCommands::failedLoad_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: the file is gone
    QTest::addColumn<bool>("fromRecent");

    QTest::newRow("damaged, Load") << QByteArray("PK\x03\x04 not really a zip") << false;
    QTest::newRow("damaged, recent") << QByteArray("PK\x03\x04 not really a zip") << true;
    QTest::newRow("not an evaluation") << QByteArray("plain text") << false;
    QTest::newRow("gone, recent") << QByteArray() << true;
    // A ZIP archive opens only with the evaluation's tag list in it.
    const QByteArray photos = zipArchive(
        { "version.txt", "photo/photo1.jpg" }, { "VERSION=1.1\nEDITION=KMV\n", "not a picture" });
    QTest::newRow("ZIP without the tag list, Load") << photos << false;
    QTest::newRow("ZIP without the tag list, recent") << photos << true;
    QTest::newRow("ZIP of other files, Load")
        << zipArchive({ "notes.txt", "Tag_List.txt" }, { "A=1\n", "B=2\n" })
        << false;
}

void TestFileCommands::failedLoad()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, fromRecent);

    // A good file is saved and loaded first, so the title, recent list, folder and bytes that a
    // failed load must keep are known beforehand.
    const QString good = path(QStringLiteral("good.kmd"));
    enterNumber(QStringLiteral("3"));
    QVERIFY(saveAs(good));
    openDialog.answers << good;
    action("actionLoad")->trigger();
    const QStringList recent = Config::getInstance().getLastLoadedFiles();
    const QByteArray goodBytes = ProgramTesting::readFile(good);

    QVERIFY(QDir(fixture->dir->path()).mkpath(QStringLiteral("bad")));
    // The space and # in the name check that the error message shows the whole path, in native
    // separators.
    const QString bad = path(QStringLiteral("bad/broken #1.kmd"));
    // Empty content leaves the file missing, which is the gone row.
    if (!content.isEmpty())
        QVERIFY(ProgramTesting::writeFile(bad, content));
    PopupAnswerer answerer("QMessageBox");
    if (fromRecent) {
        QVERIFY(QMetaObject::invokeMethod(window, "loadFile", Q_ARG(QString, bad)));
    } else {
        openDialog.answers << bad;
        action("actionLoad")->trigger();
    }

    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.titles, QStringList { "Error" });
    QVERIFY2(answerer.texts.first().contains(QDir::toNativeSeparators(bad)),
        qPrintable(answerer.texts.first()));
    // A failed load leaves a new evaluation: a bare title and an empty number instead of the good
    // file's 3.
    QCOMPARE(title(), QStringLiteral("Kelmora"));
    // The bad path is not added to the recent list, and the list keeps its order.
    QCOMPARE(Config::getInstance().getLastLoadedFiles(), recent);
    QCOMPARE(ProgramTesting::readFile(bad), content);
    QCOMPARE(shownNumber(), QString());
    // The folder stays that of the good file, and the evaluation is new: Save
    // asks for a name instead of writing over anything.
    action("actionLoad")->trigger();
    QCOMPARE(openDialog.calls.last().dir, fixture->dir->path());
    const int saveDialogs = saveDialog.calls.size();
    action("actionSave")->trigger();
    QCOMPARE(saveDialog.calls.size(), saveDialogs + 1);
    QCOMPARE(ProgramTesting::readFile(bad), content);
    QCOMPARE(ProgramTesting::readFile(good), goodBytes);
}

void TestFileCommands::failedSave_data()
{
    // The command that leads to the save: Save, Save as, or New, whose prompt is answered Save.
    QTest::addColumn<QString>("how");
    // "read-only": the folder may not be written; "not a folder": the
    // folder's name is a regular file's, which fails for root too.
    QTest::addColumn<QString>("failure");
    // Three commands times two failures gives six rows.
    for (const char* failure : { "read-only", "not a folder" }) {
        QTest::addRow("Save, %s", failure) << "actionSave" << failure;
        QTest::addRow("Save as, %s", failure) << "actionSave_as" << failure;
        QTest::addRow("Save from the prompt, %s", failure) << "actionNew" << failure;
    }
}

void TestFileCommands::failedSave()
{
    QFETCH(QString, how);
    QFETCH(QString, failure);
    const bool readOnly = failure == QLatin1String("read-only");

    QVERIFY(QDir(fixture->dir->path()).mkpath(QStringLiteral("locked")));
    const QString locked = path(QStringLiteral("locked"));
    // old.kmd is saved and becomes the loaded file, so Save and the prompt write there without
    // asking.
    const QString file = locked + QStringLiteral("/old.kmd");
    enterNumber(QStringLiteral("old"));
    QVERIFY(saveAs(file));
    // What must stay as it was: the file, or the regular file in place of
    // its folder.
    QString untouched = file;
    if (!readOnly) {
        // The folder moves away and a regular file takes its name, so writing locked/old.kmd fails
        // with ENOTDIR.
        QVERIFY(QDir(fixture->dir->path()).rename(QStringLiteral("locked"), QStringLiteral("moved")));
        QVERIFY(ProgramTesting::writeFile(locked, "a regular file"));
        untouched = locked;
    }
    const QByteArray before = ProgramTesting::readFile(untouched);
    const QStringList recent = Config::getInstance().getLastLoadedFiles();
    enterNumber(QStringLiteral("new"));
    modify();
    // Only Save as takes this name from the queue; Save and the prompt's Save write to the loaded
    // file.
    saveDialog.answers << file;
    const int saveDialogs = saveDialog.calls.size();

    // Read and execute only, so files in the folder can be read but not created or replaced.
    if (readOnly)
        QVERIFY(QFile::setPermissions(locked,
            QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                | QFileDevice::ExeOther));
    // Root writes anywhere; the command runs as nobody to meet the permissions.
    const bool root = readOnly && geteuid() == 0;
    if (root)
        QVERIFY(seteuid(65534) == 0);
    QStringList answers;
    // Records the text of every box, answers the save prompt with Save and closes the error box;
    // kept in a unique_ptr so it can be destroyed before euid and permissions are restored.
    auto answerer = std::make_unique<PopupAnswerer>("QMessageBox", [&answers](QWidget* w) {
        QMessageBox* box = qobject_cast<QMessageBox*>(w);
        answers << box->text();
        if (box->text() == QStringLiteral("Would you like to save them?"))
            choose(QStringLiteral("Save"))(w);
        else
            box->close();
    });
    action(how.toLatin1().constData())->trigger();
    // Copied out first, because the reset on the next line destroys the answerer.
    const QStringList titles = answerer->titles;
    answerer.reset();
    // Root is restored before the permissions are put back, since the folder belongs to root and
    // the owner change of mode would be refused to another user.
    if (root)
        QVERIFY(seteuid(0) == 0);
    if (readOnly)
        QFile::setPermissions(
            locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // Only Save as opens a dialog; the other two write to the loaded old.kmd.
    QCOMPARE(
        saveDialog.calls.size(), saveDialogs + (how == QLatin1String("actionSave_as") ? 1 : 0));
    QCOMPARE(titles.last(), QStringLiteral("Error"));
    // The message names the file and gives the system's reason.
    const QString reason = readOnly
        ? QCoreApplication::translate("QIODevice", "Permission denied")
        : QString::fromLocal8Bit(strerror(ENOTDIR));
    QVERIFY2(answers.last().contains(QDir::toNativeSeparators(file)), qPrintable(answers.last()));
    QVERIFY2(answers.last().endsWith(reason), qPrintable(answers.last()));
    // The file, or the regular file standing where the folder was, keeps its bytes.
    QCOMPARE(ProgramTesting::readFile(untouched), before);
    QCOMPARE(title(), QStringLiteral("Kelmora: old.kmd"));
    QCOMPARE(Config::getInstance().getLastLoadedFiles(), recent);
    // The prompt's failed save cancels New.
    QCOMPARE(shownNumber(), QStringLiteral("new"));
    // Nothing was saved, so New still asks.
    PopupAnswerer prompt("QMessageBox", choose(QStringLiteral("Abort")));
    action("actionNew")->trigger();
    QVERIFY2(prompt.texts == QStringList { "Would you like to save them?" },
        qPrintable(prompt.texts.join(QLatin1Char('|'))));
}

// What was saved is no change: neither New nor closing asks, and the pages
// are not filled again.
void TestFileCommands::saveClearsMarks_data()
{
    // loaded picks an evaluation loaded from a file or a new one, change the kind of edit, save
    // the command that writes, and then the command that must not prompt afterwards.
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("then");

    QTest::newRow("new, number typed, Save, close") << false << "number" << "actionSave" << "close";
    QTest::newRow("new, number typed, Save, New") << false << "number" << "actionSave" << "actionNew";
    QTest::newRow("new, photographs, Save as, New")
        << false << "photographs" << "actionSave_as" << "actionNew";
    QTest::newRow("loaded, number typed, Save, New") << true << "number" << "actionSave" << "actionNew";
    QTest::newRow("loaded, guaranty ticked, Save, close")
        << true << "guaranty" << "actionSave" << "close";
}

void TestFileCommands::saveClearsMarks()
{
    QFETCH(bool, loaded);
    QFETCH(QString, change);
    QFETCH(QString, save);
    QFETCH(QString, then);

    QVERIFY(WidgetTesting::showActive(*window));
    const QString file = path(QStringLiteral("marks.kmd"));
    if (loaded) {
        QVERIFY(saveAs(file));
        openDialog.answers << file;
        action("actionLoad")->trigger();
        QCOMPARE(title(), QStringLiteral("Kelmora: marks.kmd"));
    }
    QLineEdit* number = window->findChild<QLineEdit*>(QStringLiteral("agreeNumber"));
    const QString typed = QStringLiteral("Д-17/2024");
    if (change == QLatin1String("number")) {
        // Typed as a user would, so the field builds an undo history that is checked after saving.
        UserActions::enter(number, typed);
    } else if (change == QLatin1String("guaranty")) {
        // Ticking the box is another page edit, which Save reads back into the evaluation.
        QCheckBox* box = window->findChild<QCheckBox*>(QStringLiteral("guarantyAdditionalResponsibility"));
        UserActions::click(box);
        QVERIFY(box->isChecked());
    } else {
        modify();
    }
    bool modified = false;
    // Called by name and run in this thread, so modified holds the slot's result as soon as the
    // call returns.
    QVERIFY(QMetaObject::invokeMethod(
        window, "isModifiedInputFields", Qt::DirectConnection, Q_RETURN_ARG(bool, modified)));
    // The edit must register as a change before saving, or the missing prompts later would prove
    // nothing.
    QVERIFY(modified);

    saveDialog.answers << file;
    // Empty for a new file and the old bytes for a loaded one; either way the save must change
    // them.
    const QByteArray before = ProgramTesting::readFile(file);
    action(save.toLatin1().constData())->trigger();
    QVERIFY(ProgramTesting::readFile(file) != before);
    // One dialog: for loaded rows it was used by the earlier saveAs, while for new rows Save or
    // Save as asks once.
    QCOMPARE(saveDialog.calls.size(), 1);
    // The pages were not filled again: the typed text keeps its undo history.
    if (change == QLatin1String("number")) {
        QCOMPARE(number->text(), typed);
        QVERIFY(number->isUndoAvailable());
    }

    PopupAnswerer answerer("QMessageBox");
    if (then == QLatin1String("close")) {
        QVERIFY(window->close());
    } else {
        action("actionNew")->trigger();
        QCOMPARE(shownNumber(), QString());
    }
    // No box at all: after the save neither close nor New finds anything to ask about.
    QCOMPARE(answerer.texts, QStringList());
}

void TestFileCommands::recentEntryAsksFirst_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<bool>("loads");

    // Without a change the entry loads at once; with one, Abort keeps the page and Not save loads.
    QTest::newRow("nothing modified") << false << "" << 0 << true;
    QTest::newRow("modified, Abort") << true << "Abort" << 1 << false;
    QTest::newRow("modified, Not save") << true << "Not save" << 1 << true;
}

void TestFileCommands::recentEntryAsksFirst()
{
    QFETCH(bool, modified);
    QFETCH(QString, button);
    QFETCH(int, prompts);
    QFETCH(bool, loads);

    const QString file = path(QStringLiteral("recent.kmd"));
    enterNumber(QStringLiteral("r"));
    // recent.kmd holds number r and goes onto the recent list; New then empties the page, so a
    // load shows r again.
    QVERIFY(saveAs(file));
    action("actionNew")->trigger();
    if (modified)
        modify();
    QVERIFY(WidgetTesting::showActive(*window));
    // The start window lists recent files as labels whose tooltip is the file's path, which is how
    // the entry is found below.
    action("actionStartWindow")->trigger();
    QDialog* start = window->findChildren<QDialog*>(QStringLiteral("StartWindow")).last();
    // Waits, because the start window may be shown only after the event loop runs.
    QTRY_VERIFY(start->isVisible());
    QList<QLabel*> entries;
    for (QLabel* label : start->findChildren<QLabel*>()) {
        if (label->toolTip() == file)
            entries << label;
    }
    QCOMPARE(entries.size(), 1);

    PopupAnswerer answerer("QMessageBox", choose(button));
    entries.first()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(entries.first(), Qt::Key_Tab);
    QTest::keyClick(entries.first(), Qt::Key_Return);

    QCOMPARE(answerer.count(), prompts);
    QCOMPARE(shownNumber(), loads ? QStringLiteral("r") : QString());
    QCOMPARE(title(), loads ? QStringLiteral("Kelmora: recent.kmd") : QStringLiteral("Kelmora"));
    // The start window is hidden in every row, including when Abort keeps the current evaluation.
    QVERIFY(start->isHidden());
}

// The catalogs are loaded again after the start-up update, the start window's
// update and a model import; the lists filled again are no change of the
// evaluation, what the user typed still is.
void TestFileCommands::catalogReloadsAreNoChange_data()
{
    QTest::addColumn<QStringList>("reloads");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("prompts");

    const QString update = QStringLiteral("update");
    const QString import = QStringLiteral("import");
    // A value typed into the document kind field; it must still count as a change after the
    // catalogs reload.
    const QString kind = QStringLiteral("Паспорт гражданина РФ");
    QTest::newRow("start-up, New") << QStringList() << "" << "actionNew" << 0;
    QTest::newRow("start-up update, New") << QStringList { update } << "" << "actionNew" << 0;
    QTest::newRow("start-up update, Open") << QStringList { update } << "" << "actionLoad" << 0;
    QTest::newRow("start-up update, close") << QStringList { update } << "" << "close" << 0;
    QTest::newRow("model import, Open") << QStringList { import } << "" << "actionLoad" << 0;
    QTest::newRow("update and import, close") << QStringList { update, import } << "" << "close" << 0;
    QTest::newRow("kind typed, update, New") << QStringList { update } << kind << "actionNew" << 1;
    QTest::newRow("kind typed, update and import, close")
        << QStringList { update, import } << kind << "close" << 1;
}

void TestFileCommands::catalogReloadsAreNoChange()
{
    QFETCH(QStringList, reloads);
    QFETCH(QString, typed);
    QFETCH(QString, command);
    QFETCH(int, prompts);

    QVERIFY(WidgetTesting::showActive(*window));
    if (!typed.isEmpty()) {
        // openPage takes indexes and returns the opened page's object name, which confirms that
        // the customer page is showing.
        QCOMPARE(fixture->openPage(0, 1), QStringLiteral("pageCustomer"));
        QWidget* page = window->findChild<QWidget*>(QStringLiteral("customerPeople"));
        UserActions::enter(page->findChild<QWidget*>(QStringLiteral("docType")), typed);
    }
    CatalogUpdater* updater = window->findChild<CatalogUpdater*>();
    QVERIFY(updater);
    for (const QString& reload : reloads) {
        // Emitting the updater's signal directly runs the window's handling of a finished catalog
        // update.
        if (reload == QLatin1String("update"))
            emit updater->update_done();
        else
            QVERIFY(invoke("on_vehicleCatalog_imported"));
    }

    PopupAnswerer answerer("QMessageBox", choose(QStringLiteral("Abort")));
    if (command == QLatin1String("close"))
        window->close();
    else
        action(command.toLatin1().constData())->trigger();
    // No prompt means the reloads left the evaluation unmodified; with a kind typed there must be
    // exactly one.
    QCOMPARE(answerer.count(), prompts);
    if (prompts > 0)
        QCOMPARE(answerer.texts, QStringList { "Would you like to save them?" });
}

// Creates the application object QtTest needs and runs each private slot in declaration order,
// with init and cleanup around each one.
QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
