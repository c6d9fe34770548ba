/*
 * Exercises the options dialog in two forms. One is the dialog the main window opens, with the
 * cost plug-in's settings page inside; the other is a bare PropertiesWindow with no parent. The
 * tests check what each way of saving or leaving does to Config, to the QSettings store and to the
 * plug-in's accept and reject calls. init writes a known city, region, day count and two folders
 * to Config and saves them, so every test starts from those values. Helpers read the store
 * directly through QSettings and type into line edits key by key, so the dialog gets real key
 * events.
 */
#include "app/filedialogs.h"
#include "app/pluginapproach.h"
#include "programfixture.h"
#include "app/propertieswindow.h"

#include "settings/config.h"

#include <catalogfixture.h>
#include <recordingappender.h>
#include <widgettesting.h>

#include <TorvaLog/logger.h>

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolBox>
#include <QtTest>

namespace {

QVariant stored(const char* key)
{
    // Reads the same organization and application store the program uses; a missing key gives an
    // invalid QVariant.
    return QSettings(Config::organizationName(), Config::applicationName())
        .value(QLatin1String(key));
}

template <class T> T* field(PropertiesWindow& dialog, const char* name)
{
    // Looks the widget up by object name; when none is found it logs a warning naming the field
    // and returns null.
    T* found = dialog.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no field %s", name);
    return found;
}

// A stored setting; "evaluation/External/<name>" is a plug-in's value, kept
// in the map that holds them all.
QVariant storedValue(const QString& key)
{
    const QString external = QStringLiteral("evaluation/External/");
    // For example "evaluation/External/tires" reads the map stored under "evaluation/External" and
    // takes its "tires" entry.
    if (key.startsWith(external))
        return stored("evaluation/External").toMap().value(key.mid(external.size()));
    return stored(qPrintable(key));
}

// The whole settings store, the plug-ins' values included.
QMap<QString, QVariant> storedSettings()
{
    QSettings store(Config::organizationName(), Config::applicationName());
    QMap<QString, QVariant> values;
    // allKeys lists nested keys with their full paths, and the plug-ins' map comes out as one
    // entry, "evaluation/External".
    for (const QString& key : store.allKeys())
        values.insert(key, store.value(key));
    return values;
}

void retype(PropertiesWindow& dialog, const char* name, const QString& text)
{
    QLineEdit* edit = field<QLineEdit>(dialog, name);
    // Selecting all first makes the first key replace the old text.
    edit->selectAll();
    // Key by key with the text each key gives, Cyrillic included.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// The options dialog over Config and the cost plug-in's settings page.
class TestPropertiesWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void optionsCommandKeepsOneDialogWithThePluginPage();
    void saveStoresTheValuesThenThePageThenTheStore();
    void documentFolderSignalsOnlyWhenTheTextDiffers_data();
    void documentFolderSignalsOnlyWhenTheTextDiffers();
    void daysStayWithinAYear_data();
    void daysStayWithinAYear();
    void everyShowRefillsTheFields();
    void everyWayOutDropsThePageEdits_data();
    void everyWayOutDropsThePageEdits();
    void withoutParentOnlyTheFirstPageActs();
    void folderButtonsTakeTheChosenFolder_data();
    void folderButtonsTakeTheChosenFolder();
    void enterInAnyFieldSaves_data();
    void enterInAnyFieldSaves();
    void escapeFromAnyFieldCloses_data();
    void escapeFromAnyFieldCloses();

private:
    // The options dialog as the main window's Options command opens it.
    PropertiesWindow* openOptions(ProgramFixture& program);
    // The test plug-in's records about its settings page.
    QStringList pageCalls() const;

    // Collects the test plug-in's records; init clears it after each test's setup.
    RecordingAppender log;
    // The rows of everyWayOutDropsThePageEdits share one window: each opens
    // the dialog again, and every show refills it.
    FunctionProgram shared;
};

void TestPropertiesWindow::initTestCase()
{
    CatalogFixture::fresh();
    Logger::registerAppender(&log);
}

void TestPropertiesWindow::init()
{
    Config& config = Config::getInstance();
    // Fixed starting values, saved so that stored() finds them in the settings store.
    config.setCity(QStringLiteral("Тула"));
    config.setRegion(QStringLiteral("Тульская область"));
    config.setEvaluationDays(14);
    config.setDocumentDir(QStringLiteral("/home/appraiser/Документы"));
    config.setEvaluationDir(QStringLiteral("/home/appraiser/Оценки"));
    config.save();
    shared.init();
    // Cleared after the setup, so only the test's own records count.
    log.records.clear();
}

void TestPropertiesWindow::cleanup()
{
    shared.cleanup();
}

void TestPropertiesWindow::cleanupTestCase()
{
    shared.reset();
    Logger::removeAppender(&log);
}

PropertiesWindow* TestPropertiesWindow::openOptions(ProgramFixture& program)
{
    program.find<QAction>("actionOptions")->trigger();
    // Triggering the action opens the dialog as a child of the main window, where findChild finds
    // it.
    return program.window->findChild<PropertiesWindow*>();
}

QStringList TestPropertiesWindow::pageCalls() const
{
    QStringList calls;
    for (const RecordingAppender::Record& record : log.records)
        if (record.message.startsWith(QStringLiteral("test plugin expendix config")))
            calls << record.message.mid(28);
    return calls;
}

void TestPropertiesWindow::optionsCommandKeepsOneDialogWithThePluginPage()
{
    ProgramFixture program("both");
    PropertiesWindow* dialog = openOptions(program);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Properties"));
    dialog->hide();
    // Opening again reuses the hidden dialog and shows it, and never adds a second one.
    QCOMPARE(openOptions(program), dialog);
    QCOMPARE(program.window->findChildren<PropertiesWindow*>().size(), 1);
    QVERIFY(dialog->isVisible());

    // The cost plug-in's settings page sits on the second item as a plain child.
    QWidget* page = field<QWidget>(*dialog, "pageExpendix");
    // The plug-in's settings dialog is embedded in the page as a plain child widget, not as a
    // window of its own.
    QDialog* settings = program.window->getApproach(EXPENDIX).getConfigWidget();
    QCOMPARE(settings->parentWidget(), page);
    QVERIFY(!settings->isWindow());
    QVERIFY(page->layout()->indexOf(settings) >= 0);
    QToolBox* toolBox = field<QToolBox>(*dialog, "toolBox");
    QCOMPARE(toolBox->currentWidget()->objectName(), QStringLiteral("pageGeneral"));
    // The second item carries the cost plug-in's title.
    QCOMPARE(toolBox->itemText(1), QStringLiteral("Затратный подход"));
    // The region is kept but never shown.
    QVERIFY(field<QLineEdit>(*dialog, "regionName")->isHidden());
    QVERIFY(field<QLabel>(*dialog, "label_region")->isHidden());
}

void TestPropertiesWindow::saveStoresTheValuesThenThePageThenTheStore()
{
    ProgramFixture program("both");
    PropertiesWindow* dialog = openOptions(program);
    retype(*dialog, "cityName", QStringLiteral("Орёл"));
    QSpinBox* days = field<QSpinBox>(*dialog, "evalDays");
    days->setValue(30);
    retype(*dialog, "pathDocument", QStringLiteral("/srv/docs"));
    retype(*dialog, "pathEvaluation", QStringLiteral("/srv/evaluations"));

    QTest::mouseClick(field<QPushButton>(*dialog, "buttonSave"), Qt::LeftButton);

    // The page is accepted once Config holds the new values and before
    // they reach the settings store.
    QCOMPARE(pageCalls(), QStringList { "accept, city \"Орёл\" stored \"Тула\"" });
    QVERIFY(dialog->isHidden());
    QCOMPARE(stored("evaluation/City").toString(), QStringLiteral("Орёл"));
    // The hidden region field keeps its value through a save.
    QCOMPARE(stored("evaluation/Region").toString(), QStringLiteral("Тульская область"));
    QCOMPARE(stored("evaluation/Days").toInt(), 30);
    QCOMPARE(stored("app/documentsDir").toString(), QStringLiteral("/srv/docs"));
    QCOMPARE(stored("app/evaluationsDir").toString(), QStringLiteral("/srv/evaluations"));
}

void TestPropertiesWindow::documentFolderSignalsOnlyWhenTheTextDiffers_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("emitted");

    // The comparison is case-sensitive, so a change in letter case alone counts as a change.
    QTest::newRow("unchanged") << "/home/appraiser/Документы" << 0;
    QTest::newRow("letter case") << "/home/appraiser/документы" << 1;
    QTest::newRow("other folder") << "/srv/docs" << 1;
}

void TestPropertiesWindow::documentFolderSignalsOnlyWhenTheTextDiffers()
{
    QFETCH(QString, folder);
    QFETCH(int, emitted);

    // Without a parent there is no plug-in, so only the general page matters here.
    PropertiesWindow dialog;
    dialog.show();
    QSignalSpy changed(&dialog, &PropertiesWindow::documentPath_changed);
    QString seenFolder;
    connect(&dialog, &PropertiesWindow::documentPath_changed, this,
        [&] { Config::getInstance().getDocumentDir(seenFolder); });
    retype(dialog, "pathDocument", folder);
    QTest::mouseClick(field<QPushButton>(dialog, "buttonSave"), Qt::LeftButton);

    QCOMPARE(changed.count(), emitted);
    if (emitted) {
        // Config has the folder already when the signal goes out.
        QCOMPARE(seenFolder, folder);
    }
    // The folder is stored whether the signal went out or not.
    QCOMPARE(stored("app/documentsDir").toString(), folder);
}

void TestPropertiesWindow::daysStayWithinAYear_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");

    // Stored day counts outside 0 to 365 are shown clamped: 900 as 365 and -5 as 0.
    QTest::newRow("within") << 60 << 60;
    QTest::newRow("above a year") << 900 << 365;
    QTest::newRow("negative") << -5 << 0;
}

void TestPropertiesWindow::daysStayWithinAYear()
{
    QFETCH(int, stored);
    QFETCH(int, shown);

    Config::getInstance().setEvaluationDays(stored);
    PropertiesWindow dialog;
    dialog.show();
    QSpinBox* days = field<QSpinBox>(dialog, "evalDays");
    QCOMPARE(days->value(), shown);
    days->setFocus();
    days->selectAll();
    // The spin box refuses input past its range, so typing 999 cannot go above 365, nor typing -1
    // below 0.
    QTest::keyClicks(days, QStringLiteral("999"));
    QVERIFY(days->value() <= 365);
    days->selectAll();
    QTest::keyClicks(days, QStringLiteral("-1"));
    QVERIFY(days->value() >= 0);
    QCOMPARE(days->minimum(), 0);
    QCOMPARE(days->maximum(), 365);
}

void TestPropertiesWindow::everyShowRefillsTheFields()
{
    PropertiesWindow dialog;
    dialog.show();
    QCOMPARE(field<QLineEdit>(dialog, "cityName")->text(), QStringLiteral("Тула"));
    retype(dialog, "cityName", QStringLiteral("Орёл"));
    retype(dialog, "pathEvaluation", QStringLiteral("/tmp"));
    // Hiding drops the typed city and folder, which were never saved.
    dialog.hide();
    // Changed elsewhere while hidden.
    Config::getInstance().setEvaluationDays(21);

    dialog.show();
    // The reshown dialog shows Config's values, including a change made while it was hidden.
    QCOMPARE(field<QLineEdit>(dialog, "cityName")->text(), QStringLiteral("Тула"));
    QCOMPARE(field<QLineEdit>(dialog, "pathEvaluation")->text(),
        QStringLiteral("/home/appraiser/Оценки"));
    QCOMPARE(field<QSpinBox>(dialog, "evalDays")->value(), 21);
}

void TestPropertiesWindow::everyWayOutDropsThePageEdits_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close";
}

void TestPropertiesWindow::everyWayOutDropsThePageEdits()
{
    QFETCH(QString, way);

    // The window is reused from the previous row, so openOptions here also tests reopening after
    // each way out.
    ProgramFixture& program = shared.get("both");
    PropertiesWindow* dialog = openOptions(program);
    retype(*dialog, "cityName", QStringLiteral("Орёл"));

    if (way == QLatin1String("cancel"))
        QTest::mouseClick(field<QPushButton>(*dialog, "buttonCancel"), Qt::LeftButton);
    else if (way == QLatin1String("escape"))
        QTest::keyClick(field<QLineEdit>(*dialog, "cityName"), Qt::Key_Escape);
    else
        QVERIFY(dialog->close());

    QVERIFY(dialog->isHidden());
    // Each way out rejects the dialog, the plug-in page gets one reject, and the city stays
    // unchanged in Config and in the store.
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(pageCalls(), QStringList { "reject" });
    QString city;
    QCOMPARE(Config::getInstance().getCity(city), QStringLiteral("Тула"));
    QCOMPARE(stored("evaluation/City").toString(), QStringLiteral("Тула"));
}

void TestPropertiesWindow::withoutParentOnlyTheFirstPageActs()
{
    PropertiesWindow dialog;
    dialog.show();
    QWidget* page = field<QWidget>(dialog, "pageExpendix");
    // With no parent the plug-in page stays empty, yet saving still stores the general page.
    QCOMPARE(page->layout()->count(), 0);
    retype(dialog, "cityName", QStringLiteral("Орёл"));
    QTest::mouseClick(field<QPushButton>(dialog, "buttonSave"), Qt::LeftButton);
    QCOMPARE(stored("evaluation/City").toString(), QStringLiteral("Орёл"));
    QVERIFY(pageCalls().isEmpty());
}

void TestPropertiesWindow::folderButtonsTakeTheChosenFolder_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("shown");

    // A cancelled chooser returns an empty string, and the field keeps its start folder.
    QTest::newRow("documents chosen") << "buttonPathDocument"
                                      << "pathDocument"
                                      << "Select target directory"
                                      << "/home/appraiser/Документы"
                                      << "/srv/docs"
                                      << "/srv/docs";
    QTest::newRow("documents cancelled")
        << "buttonPathDocument"
        << "pathDocument"
        << "Select target directory"
        << "/home/appraiser/Документы" << QString() << "/home/appraiser/Документы";
    QTest::newRow("evaluations chosen") << "buttonPathEvaluation"
                                        << "pathEvaluation"
                                        << "Select evaluations directory"
                                        << "/home/appraiser/Оценки"
                                        << "/srv/evaluations"
                                        << "/srv/evaluations";
    QTest::newRow("evaluations cancelled")
        << "buttonPathEvaluation"
        << "pathEvaluation"
        << "Select evaluations directory"
        << "/home/appraiser/Оценки" << QString() << "/home/appraiser/Оценки";
}

void TestPropertiesWindow::folderButtonsTakeTheChosenFolder()
{
    QFETCH(QString, button);
    QFETCH(QString, path);
    QFETCH(QString, caption);
    QFETCH(QString, start);
    QFETCH(QString, chosen);
    QFETCH(QString, shown);

    PropertiesWindow dialog;
    dialog.show();
    QStringList asked;
    FileDialogs::setExistingDirectoryAnswer(
        [&](QWidget* parent, const QString& title, const QString& dir, const QString&) {
            // Records the caption, the start folder and whether the dialog is the chooser's
            // parent, as "1" or "0".
            asked << title << dir << QString::number(parent == &dialog);
            return chosen;
        });
    QTest::mouseClick(field<QPushButton>(dialog, button.toLatin1().constData()), Qt::LeftButton);
    // Restores the default before asked and chosen go out of scope.
    FileDialogs::setExistingDirectoryAnswer({});

    QCOMPARE(asked, (QStringList { caption, start, "1" }));
    QCOMPARE(field<QLineEdit>(dialog, path.toLatin1().constData())->text(), shown);
    // Nothing reaches Config before Save.
    QString stored;
    // Choosing a folder changes only the field: Config still holds both folders from init.
    QCOMPARE(
        Config::getInstance().getDocumentDir(stored), QStringLiteral("/home/appraiser/Документы"));
    QCOMPARE(
        Config::getInstance().getEvaluationDir(stored), QStringLiteral("/home/appraiser/Оценки"));
}

// Enter in a field is Save, whichever field has the focus: never a folder
// chooser, also in the plug-in's page.
void TestPropertiesWindow::enterInAnyFieldSaves_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");

    QTest::newRow("city, Return") << "pageGeneral" << "cityName" << int(Qt::Key_Return);
    QTest::newRow("city, Enter") << "pageGeneral" << "cityName" << int(Qt::Key_Enter);
    QTest::newRow("days") << "pageGeneral" << "evalDays" << int(Qt::Key_Return);
    QTest::newRow("documents folder") << "pageGeneral" << "pathDocument" << int(Qt::Key_Return);
    QTest::newRow("evaluations folder") << "pageGeneral" << "pathEvaluation" << int(Qt::Key_Return);
    QTest::newRow("plug-in page") << "pageExpendix" << "testSetting" << int(Qt::Key_Return);
}

void TestPropertiesWindow::enterInAnyFieldSaves()
{
    QFETCH(QString, page);
    QFETCH(QString, field);
    QFETCH(int, key);

    ProgramFixture program("both");
    PropertiesWindow* dialog = openOptions(program);
    QVERIFY(WidgetTesting::showActive(*dialog));
    // Counts every folder chooser opened; a chooser would also have put /srv/chosen into a folder
    // field.
    int choosers = 0;
    FileDialogs::setExistingDirectoryAnswer(
        [&](QWidget*, const QString&, const QString&, const QString&) {
            ++choosers;
            return QStringLiteral("/srv/chosen");
        });
    retype(*dialog, "cityName", QStringLiteral("Орёл"));
    ::field<QToolBox>(*dialog, "toolBox")->setCurrentWidget(::field<QWidget>(*dialog, qPrintable(page)));
    QWidget* target = ::field<QWidget>(*dialog, qPrintable(field));
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    // Enter is the keypad key, so it is sent with the keypad modifier.
    QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    FileDialogs::setExistingDirectoryAnswer({});

    QCOMPARE(choosers, 0);
    QVERIFY(dialog->isHidden());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(stored("evaluation/City").toString(), QStringLiteral("Орёл"));
    // The documents folder is unchanged, so Enter in its field saved the dialog and opened no
    // chooser.
    QCOMPARE(stored("app/documentsDir").toString(), QStringLiteral("/home/appraiser/Документы"));
    QCOMPARE(pageCalls().size(), 1);
    QVERIFY(pageCalls().first().startsWith(QStringLiteral("accept")));
}

// Escape in a field is Cancel, whichever field has the focus, also in the
// plug-in's page: the dialog closes and what was typed is not stored, neither
// then nor by a later Save.
void TestPropertiesWindow::escapeFromAnyFieldCloses_data()
{
    QTest::addColumn<QString>("plugins");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // The setting the field edits; the test plug-in's page stores none.
    QTest::addColumn<QString>("key");

    // The last column is the setting the field edits; the row for the cost folder uses the real
    // cost page and its tires value, kept in the plug-ins' map.
    QTest::newRow("city") << "both" << "pageGeneral" << "cityName" << "Орёл" << "evaluation/City";
    QTest::newRow("days") << "both" << "pageGeneral" << "evalDays" << "30" << "evaluation/Days";
    QTest::newRow("documents folder") << "both" << "pageGeneral" << "pathDocument" << "/srv/docs"
                                      << "app/documentsDir";
    QTest::newRow("evaluations folder") << "both" << "pageGeneral" << "pathEvaluation"
                                        << "/srv/evaluations" << "app/evaluationsDir";
    QTest::newRow("test plug-in page") << "both" << "pageExpendix" << "testSetting" << "changed"
                                       << "";
    QTest::newRow("cost page wheels") << "cost" << "pageExpendix" << "tireCount" << "6"
                                      << "evaluation/External/tires";
}

void TestPropertiesWindow::escapeFromAnyFieldCloses()
{
    QFETCH(QString, plugins);
    QFETCH(QString, page);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, key);

    ProgramFixture program(qPrintable(plugins));
    PropertiesWindow* dialog = openOptions(program);
    QVERIFY(WidgetTesting::showActive(*dialog));
    // A snapshot of the whole store, so any write made by Escape shows up.
    const QMap<QString, QVariant> before = storedSettings();
    // The edited setting's value before the test, or an invalid QVariant when the row names none.
    const QVariant setting = key.isEmpty() ? QVariant() : storedValue(key);
    QToolBox* toolBox = ::field<QToolBox>(*dialog, "toolBox");
    toolBox->setCurrentWidget(::field<QWidget>(*dialog, qPrintable(page)));
    QWidget* target = ::field<QWidget>(*dialog, qPrintable(field));
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    // retype works only on line edits, so a spin box is typed into directly after selecting its
    // text.
    if (QSpinBox* spin = qobject_cast<QSpinBox*>(target)) {
        spin->selectAll();
        QTest::keyClicks(spin, text);
    } else {
        retype(*dialog, qPrintable(field), text);
    }
    // Checks that the typed text reached the field before Escape is pressed.
    QCOMPARE(target->property("text").toString(), text);
    QTest::keyClick(target, Qt::Key_Escape);

    QVERIFY(dialog->isHidden());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(storedSettings(), before);
    // Only the folder with both test plug-ins logs the page's reject.
    if (plugins == QLatin1String("both"))
        QCOMPARE(pageCalls(), QStringList { "reject" });

    if (!key.isEmpty()) {
        // Reopened and saved without edits, the dialog must store the setting it had before, so
        // the text typed before Escape did not survive.
        QCOMPARE(openOptions(program), dialog);
        toolBox->setCurrentWidget(::field<QWidget>(*dialog, qPrintable(page)));
        QTest::mouseClick(::field<QPushButton>(*dialog, "buttonSave"), Qt::LeftButton);
        QVERIFY(dialog->isHidden());
        QCOMPARE(storedValue(key), setting);
    }
}

QTEST_MAIN(TestPropertiesWindow)
#include "tst_propertieswindow.moc"
