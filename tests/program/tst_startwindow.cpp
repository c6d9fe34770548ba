/*
 * Widget tests for StartWindow, each built over a CatalogUpdater that holds two FakeSource objects
 * writing "start X" into the shared log. initTestCase turns on QStandardPaths test mode and clears
 * the stored settings before Config loads; init rebuilds the updater and sources for every test
 * and resets the recent-file list and warning flag in the Config singleton. Tests find child
 * widgets by object name, read rich-text labels back through QTextDocument, and drive the window
 * with mouse and keyboard events. Most checks compare which sources started, which page shows, and
 * what reaches the settings store.
 */
#include "app/startwindow.h"

#include "catalog/catalogupdater.h"
#include "settings/config.h"

#include <catalogfixture.h>
#include <fakecatalogsource.h>
#include <widgettesting.h>

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// Returns null with a warning naming the widget, so a renamed child shows up in the output before
// the null is used.
template <class T> T* child(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

void click(QWidget& parent, const char* button)
{
    QTest::mouseClick(child<QPushButton>(parent, button), Qt::LeftButton);
}

// The recent entries in the order they stand in the list.
QList<QLabel*> entries(StartWindow& window)
{
    QList<QLabel*> labels;
    // Spacers have no widget, and qobject_cast of null gives null, so only the labels are
    // collected.
    QLayout* layout = child<QWidget>(window, "lastLoadedScrollArea")->layout();
    for (int i = 0; i < layout->count(); ++i) {
        if (QLabel* label = qobject_cast<QLabel*>(layout->itemAt(i)->widget()))
            labels << label;
    }
    return labels;
}

// What the label shows and where its one link leads, read the way the label
// reads its rich text.
struct Shown {
    QString text;
    QString linkText;
    QString href;
};

// Parses the label's HTML as a QTextDocument; toRawText keeps non-breaking spaces as U+00A0, which
// is why comparisons use nbsp().
Shown shown(const QLabel* label)
{
    QTextDocument document;
    document.setHtml(label->text());
    Shown result;
    result.text = document.toRawText();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isAnchor()) {
                // Text of every anchor fragment is joined; href keeps the last anchor's target,
                // which is the only one for these labels.
                result.linkText += fragment.text();
                result.href = fragment.charFormat().anchorHref();
            }
        }
    }
    return result;
}

// Follows the entry's link from the keyboard, as a user without a mouse
// does: focus the label, step onto its link, press Return.
void follow(QLabel* entry)
{
    entry->setFocus(Qt::TabFocusReason);
    QTest::keyClick(entry, Qt::Key_Tab);
    QTest::keyClick(entry, Qt::Key_Return);
}

void setRecentFiles(const QStringList& files)
{
    // Writes straight into the list Config returns by reference; nothing is saved.
    Config::getInstance().getLastLoadedFiles() = files;
}

QString nbsp()
{
    return QString(QChar(0x00a0));
}

// How startupSourcesRun dismisses the window; Q_DECLARE_METATYPE below lets it travel through a
// data column.
enum closeway_t { CLOSE_BUTTON, ESCAPE, CLOSE_BOX, RECENT_ENTRY };

} // namespace

Q_DECLARE_METATYPE(closeway_t)

class TestStartWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void recentEntriesLineUp();
    void recentEntryNamesAreText_data();
    void recentEntryNamesAreText();
    void recentEntryHandsItsPathOver();
    void emptyListGivesEmptyColumn();

    void disclaimer_data();
    void disclaimer();
    void disclaimerFlagReachesStoreOnSave();

    void checkCountsSources();
    void startupSourcesRun_data();
    void startupSourcesRun();
    void newWindowTakesUpdaterOver();

private:
    // Shared by both fake sources, so its order shows which source started first.
    QStringList log;
    std::unique_ptr<FakeSource> atStart;
    std::unique_ptr<FakeSource> onDemand;
    // Destroyed before the sources, which are declared earlier, so the updater never outlives the
    // sources it holds.
    std::unique_ptr<CatalogUpdater> updater;
};

void TestStartWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    CatalogFixture::fresh();
    QSettings(Config::organizationName(), Config::applicationName()).clear();
    Config::getInstance().load();
}

void TestStartWindow::init()
{
    log.clear();
    // Replacing the updater first destroys the old one while its old sources still exist.
    updater = std::make_unique<CatalogUpdater>();
    // The boolean differs between the two sources; at start-up only A is started, as
    // startupSourcesRun expects.
    atStart = std::make_unique<FakeSource>(QStringLiteral("A"), true, log);
    onDemand = std::make_unique<FakeSource>(QStringLiteral("B"), false, log);
    updater->addCatalogSource(atStart.get());
    updater->addCatalogSource(onDemand.get());
    setRecentFiles({});
    // Reset after each test because Config is shared by all of them.
    Config::getInstance().setWarningMessageFlag(true);
}

void TestStartWindow::recentEntriesLineUp()
{
    QStringList files;
    for (int i = 1; i <= 12; ++i)
        files << QStringLiteral("/home/appraiser/evals/car%1.kmd").arg(i);
    // A path with forward slashes and a drive letter: the shown name is still the text after the
    // last slash.
    files[0] = QStringLiteral("C:/evals/car.kmd");
    setRecentFiles(files);

    StartWindow window(*updater, nullptr, false);
    const QList<QLabel*> labels = entries(window);
    QCOMPARE(labels.size(), 12);
    for (int i = 1; i <= 12; ++i) {
        QLabel* label = labels.at(i - 1);
        const QString name
            = i == 1 ? QStringLiteral("car.kmd") : QStringLiteral("car%1.kmd").arg(i);
        // One-digit numbers get an extra non-breaking lead so numbers line up, e.g. entry 3 starts
        // "&nbsp; 3." and entry 10 starts " 10.".
        const QString lead = i < 10 ? QStringLiteral("&nbsp; ") : QStringLiteral(" ");
        QCOMPARE(label->text(),
            lead + QString::number(i) + QStringLiteral(".&nbsp;<a href='") + files.at(i - 1)
                + QStringLiteral("'>") + name + QStringLiteral("</a>"));
        QCOMPARE(label->toolTip(), files.at(i - 1));
        QCOMPARE(label->textFormat(), Qt::RichText);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->textInteractionFlags(),
            Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        QCOMPARE(label->parentWidget(), child<QWidget>(window, "lastLoadedScrollArea"));
    }
    const Shown first = shown(labels.first());
    QCOMPARE(first.text, nbsp() + QStringLiteral(" 1.") + nbsp() + QStringLiteral("car.kmd"));
    QCOMPARE(first.linkText, QStringLiteral("car.kmd"));
    QCOMPARE(first.href, QStringLiteral("C:/evals/car.kmd"));
    // The spacer stays last, below the entries.
    QLayout* layout = child<QWidget>(window, "lastLoadedScrollArea")->layout();
    // Twelve labels plus the trailing spacer give 13 items.
    QCOMPARE(layout->count(), 13);
    QVERIFY(layout->itemAt(12)->spacerItem());
}

void TestStartWindow::recentEntryNamesAreText_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");

    // Each name holds characters that mean something in HTML or in QString::arg; the label must
    // show them literally.
    QTest::newRow("apostrophe") << "/data/o'neil/car's.kmd"
                                << "car's.kmd";
    QTest::newRow("markup") << "/data/<b>/a<b>c.kmd"
                            << "a<b>c.kmd";
    QTest::newRow("ampersand") << "/data/a&b/x&amp;y.kmd"
                               << "x&amp;y.kmd";
    QTest::newRow("hash and percent") << "/data/#1/№ 5 #2 %3.kmd"
                                      << "№ 5 #2 %3.kmd";
    QTest::newRow("both quotes") << "/data/\"a\"/b'&c.kmd"
                                 << "b'&c.kmd";
    // Checks that a %N in the path is not replaced by a placeholder substitution.
    QTest::newRow("placeholder-like name") << "/data/%1 %2/%4.kmd"
                                           << "%4.kmd";
}

void TestStartWindow::recentEntryNamesAreText()
{
    QFETCH(QString, path);
    QFETCH(QString, name);

    setRecentFiles({ path });
    StartWindow window(*updater, nullptr, false);
    const QList<QLabel*> labels = entries(window);
    QCOMPARE(labels.size(), 1);
    const Shown seen = shown(labels.first());
    QCOMPARE(seen.text, nbsp() + QStringLiteral(" 1.") + nbsp() + name);
    QCOMPARE(seen.linkText, name);
    QCOMPARE(seen.href, path);
    QCOMPARE(labels.first()->toolTip(), path);
}

void TestStartWindow::recentEntryHandsItsPathOver()
{
    const QString path = QStringLiteral("/data/a'b #1/x.kmd");
    setRecentFiles({ QStringLiteral("/data/other.kmd"), path });
    StartWindow window(*updater, nullptr, false);
    QVERIFY(WidgetTesting::showActive(window));
    QWidget* list = child<QWidget>(window, "lastLoadedScrollArea");

    QStringList selected;
    bool listDisabled = false;
    // Records at the moment of emission whether the list was disabled, since afterwards it is
    // enabled again.
    connect(&window, &StartWindow::fileToLoad_selected, this, [&](const QString& file) {
        selected << file;
        listDisabled = !list->isEnabled();
    });
    follow(entries(window).at(1));

    QCOMPARE(selected, QStringList { path });
    QVERIFY(listDisabled);
    QVERIFY(list->isEnabled());
    QVERIFY(window.isHidden());
}

void TestStartWindow::emptyListGivesEmptyColumn()
{
    StartWindow window(*updater, nullptr, false);
    QVERIFY(entries(window).isEmpty());
    // The one remaining item is the spacer.
    QCOMPARE(child<QWidget>(window, "lastLoadedScrollArea")->layout()->count(), 1);
}

void TestStartWindow::disclaimer_data()
{
    QTest::addColumn<bool>("isStartup");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("page");

    // The warning page shows only at start-up while the hide flag is false.
    QTest::newRow("first start") << true << false << "pageWarning";
    QTest::newRow("start, hidden by the user") << true << true << "pageNormal";
    QTest::newRow("menu, never shown") << false << false << "pageNormal";
    QTest::newRow("menu, hidden") << false << true << "pageNormal";
}

void TestStartWindow::disclaimer()
{
    QFETCH(bool, isStartup);
    QFETCH(bool, hidden);
    QFETCH(QString, page);

    Config::getInstance().setWarningMessageFlag(hidden);
    StartWindow window(*updater, nullptr, isStartup);
    QStackedWidget* pages = child<QStackedWidget>(window, "stackedWidget");
    QCOMPARE(pages->currentWidget()->objectName(), page);
    QVERIFY(!child<QCheckBox>(window, "hideWarning")->isChecked());
    // The progress bar and update button stay hidden until a check runs.
    QVERIFY(child<QProgressBar>(window, "progressBar")->isHidden());
    QVERIFY(child<QPushButton>(window, "buttonUpdate")->isHidden());
}

void TestStartWindow::disclaimerFlagReachesStoreOnSave()
{
    Config& config = Config::getInstance();
    QSettings store(Config::organizationName(), Config::applicationName());
    // Stores false first so both the store and Config start from a known value.
    config.setWarningMessageFlag(false);
    config.save();

    // Without the box ticked the disclaimer comes back.
    {
        StartWindow window(*updater, nullptr, true);
        QVERIFY(WidgetTesting::showActive(window));
        click(window, "buttonAccept");
        QCOMPARE(child<QStackedWidget>(window, "stackedWidget")->currentWidget()->objectName(),
            QStringLiteral("pageNormal"));
        // Accepting without the box ticked leaves the flag unset.
        QVERIFY(!config.getWarningMessageFlag());
    }
    {
        StartWindow window(*updater, nullptr, true);
        QVERIFY(WidgetTesting::showActive(window));
        QCOMPARE(child<QStackedWidget>(window, "stackedWidget")->currentWidget()->objectName(),
            QStringLiteral("pageWarning"));
        QTest::mouseClick(
            child<QCheckBox>(window, "hideWarning"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        click(window, "buttonAccept");
        QCOMPARE(child<QStackedWidget>(window, "stackedWidget")->currentWidget()->objectName(),
            QStringLiteral("pageNormal"));
        // Ticking the box and accepting sets the flag in Config only.
        QVERIFY(config.getWarningMessageFlag());
    }
    store.sync();
    // The store still holds false until Config saves.
    QVERIFY(!store.value(QStringLiteral("app/warningHide")).toBool());
    config.save();
    store.sync();
    QVERIFY(store.value(QStringLiteral("app/warningHide")).toBool());
    // Reloading from the store, a new start-up window now skips the warning.
    config.load();
    StartWindow later(*updater, nullptr, true);
    QCOMPARE(child<QStackedWidget>(later, "stackedWidget")->currentWidget()->objectName(),
        QStringLiteral("pageNormal"));
}

void TestStartWindow::checkCountsSources()
{
    StartWindow window(*updater, nullptr, false);
    QVERIFY(WidgetTesting::showActive(window));
    const QString message = QStringLiteral(
        "Вы можете обновить справочники марок, моделей, коэффициентов износа и др. (всего 2 "
        "справочников)");

    // Checking twice shows the same count of 2 sources and starts none, as the empty log shows.
    for (int round = 0; round < 2; ++round) {
        click(window, "buttonCheck");
        QCOMPARE(child<QLabel>(window, "label")->text(), message);
        QVERIFY(child<QPushButton>(window, "buttonUpdate")->isVisible());
        QVERIFY(child<QPushButton>(window, "buttonUpdate")->isEnabled());
        QVERIFY(child<QProgressBar>(window, "progressBar")->isHidden());
    }
    QVERIFY(log.isEmpty());

    // Update runs every source, the newest registered first.
    QSignalSpy done(updater.get(), &CatalogUpdater::update_done);
    click(window, "buttonUpdate");
    // The update button is disabled while sources run.
    QVERIFY(!child<QPushButton>(window, "buttonUpdate")->isEnabled());
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(log, QStringList({ "start B", "start A" }));
    // The label is empty once the update is done.
    QCOMPARE(child<QLabel>(window, "label")->text(), QString());
}

void TestStartWindow::startupSourcesRun_data()
{
    QTest::addColumn<bool>("isStartup");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<closeway_t>("closeway");
    QTest::addColumn<QStringList>("starts");

    const QStringList none;
    const QStringList check { "buttonCheck" };
    const QStringList update { "buttonCheck", "buttonUpdate" };
    // At start-up, leaving with Close runs only the at-start source A, unless an update already
    // ran both.
    QTest::newRow("start-up, Close") << true << none << CLOSE_BUTTON << QStringList { "start A" };
    QTest::newRow("start-up, Check, Close")
        << true << check << CLOSE_BUTTON << QStringList { "start A" };
    QTest::newRow("start-up, Update, Close")
        << true << update << CLOSE_BUTTON << QStringList { "start B", "start A" };
    // Escape, the close box and a recent entry end without running any source, as does Close from
    // the menu.
    QTest::newRow("start-up, Escape") << true << check << ESCAPE << none;
    QTest::newRow("start-up, close box") << true << none << CLOSE_BOX << none;
    QTest::newRow("start-up, recent entry") << true << none << RECENT_ENTRY << none;
    QTest::newRow("menu, Close") << false << check << CLOSE_BUTTON << none;
    QTest::newRow("menu, Update, Close")
        << false << update << CLOSE_BUTTON << QStringList { "start B", "start A" };
}

void TestStartWindow::startupSourcesRun()
{
    QFETCH(bool, isStartup);
    QFETCH(QStringList, before);
    QFETCH(closeway_t, closeway);
    QFETCH(QStringList, starts);

    setRecentFiles({ QStringLiteral("/data/x.kmd") });
    StartWindow window(*updater, nullptr, isStartup);
    QVERIFY(WidgetTesting::showActive(window));
    QSignalSpy done(updater.get(), &CatalogUpdater::update_done);
    for (const QString& button : before)
        click(window, button.toLatin1().constData());

    switch (closeway) {
    case CLOSE_BUTTON:
        click(window, "buttonClose");
        break;
    case ESCAPE:
        QTest::keyClick(&window, Qt::Key_Escape);
        break;
    case CLOSE_BOX:
        QVERIFY(window.close());
        break;
    case RECENT_ENTRY:
        follow(entries(window).first());
        break;
    }
    QVERIFY(window.isHidden());
    if (!starts.isEmpty())
        QTRY_COMPARE(done.count(), 1);
    // Gives late starts time to land in the log, so unexpected runs are caught too.
    QTest::qWait(50);
    QCOMPARE(log, starts);
    // An update never signals completion more than once.
    QVERIFY(done.count() <= 1);

    // A start-up run after Close shows nothing in the hidden window.
    if (isStartup && closeway == CLOSE_BUTTON && !before.contains(QStringLiteral("buttonUpdate"))) {
        const QString text = child<QLabel>(window, "label")->text();
        // A check started after the window is hidden leaves its label as it was.
        updater->startCheckingUpdateNeeds();
        QCOMPARE(child<QLabel>(window, "label")->text(), text);
    }
}

void TestStartWindow::newWindowTakesUpdaterOver()
{
    StartWindow first(*updater, nullptr, false);
    const QString firstText = child<QLabel>(first, "label")->text();
    StartWindow second(*updater, nullptr, false);

    // Only the window built last reacts to the updater's result; the first keeps its text and
    // hidden button.
    updater->startCheckingUpdateNeeds();
    QCOMPARE(child<QLabel>(first, "label")->text(), firstText);
    QVERIFY(child<QLabel>(second, "label")->text().contains(QStringLiteral("всего 2")));
    QVERIFY(child<QPushButton>(first, "buttonUpdate")->isHidden());
    QVERIFY(!child<QPushButton>(second, "buttonUpdate")->isHidden());
}

QTEST_MAIN(TestStartWindow)
#include "tst_startwindow.moc"
