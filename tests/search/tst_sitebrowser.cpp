/*
 * Exercises SiteBrowser as a real window with a web view, against two stub servers. The first is
 * the catalogue, whose SearchVehiclesRoute records posted forms and answers commands from a queue.
 * The second is a site serving a root page, the /cars/1 listing and /news. initTestCase stores
 * that site as the only known site, with the single pattern /cars/[0-9]+$, so only /cars/1 allows
 * parsing. init builds a fresh chain of storage, Torvane, EvaluationAnalogix and Browser, each
 * from the one before, and the Browser subclass records message boxes as strings for comparison.
 */
#include "../catalog/downloadfixture.h"

#include "analogtable.h"
#include "customwebpage.h"
#include "evaluationanalogix.h"
#include "knownsearchsitesource.h"
#include "sitebrowser.h"

#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"
#include "settings/config.h"

#include <catalogfixture.h>
#include <searchvehiclesroute.h>
#include <stubserver.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <memory>

// Needed for the StubReply list column of parseEndsInFailure_data.
Q_DECLARE_METATYPE(StubReply)

using namespace CatalogFixture;
using namespace DownloadFixture;
using R = SearchVehiclesRoute;

namespace {

// The site browser with its message boxes answered by the test.
class Browser : public SiteBrowser
{
public:
    using SiteBrowser::SiteBrowser;

    // showMessage fills this instead of showing a dialog; the icon is kept as its integer value.
    QStringList messages; // "icon|title|text"

    // Forwards to src. init sets 5 ms so queued replies are consumed quickly, and cancel sets 500
    // ms to leave time for the click.
    void setPollInterval(int msecs) { src.setPollInterval(msecs); }

protected:
    void showMessage(QMessageBox::Icon icon, const QString& title, const QString& text) override
    {
        // The title and text go through one arg call, so a % sequence inside the title is not read
        // as a placeholder for the text.
        messages << QStringLiteral("%1|%2|%3").arg(int(icon)).arg(title, text);
    }
};

// The listing page; parseAppends checks that its offer paragraph reaches the catalogue unchanged
// inside the posted page.
const QByteArray listPage = "<html><head><title>Cars</title></head><body>"
                            "<p id=\"offer\">Лада Веста 2019</p>"
                            "<a id=\"news\" href=\"/news\">news</a></body></html>";

// info and warning build the same "icon|title|text" string as showMessage, so expected messages
// compare exactly.
QString info(const QString& title, const QString& text)
{
    return QStringLiteral("%1|%2|%3").arg(int(QMessageBox::Information)).arg(title, text);
}

QString warning(const QString& title, const QString& text)
{
    return QStringLiteral("%1|%2|%3").arg(int(QMessageBox::Warning)).arg(title, text);
}

} // namespace

class TestSiteBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void blankPageBeforeAnySite();
    void parseFollowsAddress();
    void parseAppends();
    void parseEndsInFailure_data();
    void parseEndsInFailure();
    void emptyList();
    void cancel();
    void closeStoresSettings();
    void engineStartsWhenFirstOpened();
    void openedAsRoot_data();
    void openedAsRoot();

private:
    QPushButton* button(const char* name) { return browser->findChild<QPushButton*>(name); }
    QWebEngineView* view() { return browser->findChild<QWebEngineView*>("webView"); }
    QToolButton* tool(const char* name) { return browser->findChild<QToolButton*>(name); }
    bool go(const QString& path);
    bool openSite();
    void parseAtCars();

    std::unique_ptr<StubServer> catalogue;
    std::unique_ptr<SearchVehiclesRoute> route;
    std::unique_ptr<StubServer> site;
    // Each of these is built from the one before it in init, and cleanup resets them from the last
    // to the first.
    std::unique_ptr<EvaluationTagStorage> store;
    std::unique_ptr<Torvane> tv;
    std::unique_ptr<EvaluationAnalogix> approach;
    std::unique_ptr<Browser> browser;
};

void TestSiteBrowser::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    catalogue = startCatalogue(&error);
    QVERIFY2(catalogue, qPrintable(error));
    route.reset(new SearchVehiclesRoute(*catalogue));

    site.reset(new StubServer());
    QVERIFY(site->start());
    const QByteArray html = "text/html; charset=utf-8";
    site->addRoute(QStringLiteral("/"),
                   StubReply::ok("<html><body><a id=\"cars\" href=\"/cars/1\">cars</a>"
                                 "</body></html>",
                                 html));
    site->addRoute(QStringLiteral("/cars/1"), StubReply::ok(listPage, html));
    site->addRoute(QStringLiteral("/news"), StubReply::ok("<html><body>news</body></html>", html));

    // createTables makes the known-site tables, then their rows are replaced. The site's address
    // is known only after the server starts, so the insert is built here.
    KnownSearchSiteSource().createTables();
    QVERIFY(execAll({ "delete from analogix_url", "delete from analogix_site",
                      QStringLiteral("insert into analogix_site values (1,'%1')")
                          .arg(site->url(QStringLiteral("/")).toString()),
                      "insert into analogix_url values (1,1,'/cars/[0-9]+$')" }));
}

void TestSiteBrowser::init()
{
    // Clearing the route's queue and records and the site's request log keeps each test's command,
    // form and User-Agent checks to its own traffic.
    route->clear();
    site->clearRequests();
    store.reset(new EvaluationTagStorage);
    tv.reset(new Torvane(*store));
    approach.reset(new EvaluationAnalogix(*tv));
    browser.reset(new Browser(*approach));
    browser->setPollInterval(5);
    browser->show();
}

void TestSiteBrowser::cleanup()
{
    browser.reset();
    approach.reset();
    tv.reset();
    store.reset();
}

bool TestSiteBrowser::go(const QString& path)
{
    QSignalSpy loaded(view(), &QWebEngineView::loadFinished);
    view()->load(site->url(path));
    // True only if a load finished within 30 seconds and the first signal's ok argument is true.
    return loaded.wait(30000) && loaded.first().first().toBool();
}

bool TestSiteBrowser::openSite()
{
    QSignalSpy loaded(view(), &QWebEngineView::loadFinished);
    // Unlike go, this opens the address through openUrl, the browser's own entry point.
    browser->openUrl(site->url(QStringLiteral("/")));
    return loaded.wait(30000) && loaded.first().first().toBool();
}

void TestSiteBrowser::parseAtCars()
{
    QVERIFY(openSite());
    QVERIFY(go(QStringLiteral("/cars/1")));
    // The parse button turns on only once the address matches a known pattern, which can come
    // after loadFinished; that is why the wait polls.
    QTRY_VERIFY(button("buttonPageParse")->isEnabled());
    QTest::mouseClick(button("buttonPageParse"), Qt::LeftButton);
}

void TestSiteBrowser::form()
{
    QCOMPARE(browser->objectName(), QStringLiteral("SiteBrowser"));
    QCOMPARE(browser->windowTitle(), QStringLiteral("SiteBrowser"));
    for (const char* name : { "buttonBack", "buttonForward", "buttonRefresh", "buttonStop" })
        QVERIFY2(browser->findChild<QToolButton*>(name), name);
    QVERIFY(!browser->findChild<QToolButton*>("buttonBack")->icon().isNull());
    QCOMPARE(button("buttonPageParse")->text(), QStringLiteral("Copy data to analog's table"));
    QCOMPARE(button("buttonCancel")->text(), QStringLiteral("Cancel copying"));
    QVERIFY(view());
    // The page profile sends CustomWebPage's user agent, compared below with its placeholders left
    // in.
    QCOMPARE(view()->page()->profile()->httpUserAgent(), CustomWebPage::userAgent());
    QCOMPARE(CustomWebPage::userAgent(),
             QStringLiteral("Mozilla/5.0 (%Platform%%Security%%Subplatform%) AppleWebKit/"
                            "%WebKitVersion% (KHTML, like Gecko) %AppVersion Safari/"
                            "%WebKitVersion%"));
    // Idle: parse allowed, cancel and progress hidden.
    QVERIFY(button("buttonPageParse")->isEnabled());
    QVERIFY(!button("buttonCancel")->isVisible());
    QVERIFY(!button("buttonCancel")->isEnabled());
    QVERIFY(!browser->findChild<QProgressBar*>("progressBar")->isVisible());
}

void TestSiteBrowser::blankPageBeforeAnySite()
{
    // Clicking parse on the blank page, before any site is opened, gives the unsupported-page
    // warning and posts nothing to the catalogue.
    QTest::mouseClick(button("buttonPageParse"), Qt::LeftButton);
    QTRY_COMPARE(browser->messages,
                 QStringList{ warning(QStringLiteral("Unable to parse web page"),
                                      QStringLiteral("Sorry, the parsing of this page is "
                                                     "unsupported now")) });
    QVERIFY(route->forms().isEmpty());
}

void TestSiteBrowser::parseFollowsAddress()
{
    const QString base = site->url(QStringLiteral("/")).toString();
    QVERIFY(openSite());
    QCOMPARE(browser->windowTitle(), base);
    // The root page matches no pattern, so parsing turns off there.
    QTRY_VERIFY(!button("buttonPageParse")->isEnabled());
    QCOMPARE(browser->findChild<QToolButton*>("buttonRefresh")->toolTip(), base);
    QCOMPARE(site->requests().first().header("User-Agent"), CustomWebPage::userAgent().toUtf8());

    // The user follows the link to a listing page.
    QSignalSpy loaded(view(), &QWebEngineView::loadFinished);
    // The link is clicked from inside the page, so the address changes without openUrl or load.
    view()->page()->runJavaScript(QStringLiteral("document.getElementById('cars').click()"));
    QVERIFY(loaded.wait(30000));
    QTRY_VERIFY(button("buttonPageParse")->isEnabled());
    QCOMPARE(browser->findChild<QToolButton*>("buttonRefresh")->toolTip(),
             site->url(QStringLiteral("/cars/1")).toString());
    QCOMPARE(browser->statusTip(), QStringLiteral("Loaded done"));

    QVERIFY(go(QStringLiteral("/news")));
    // Leaving for /news, which matches no pattern, turns parsing off again.
    QTRY_VERIFY(!button("buttonPageParse")->isEnabled());
    for (const StubRequest& r : site->requests())
        QCOMPARE(r.header("User-Agent"), CustomWebPage::userAgent().toUtf8());
}

void TestSiteBrowser::parseAppends()
{
    // accepted answers the parse command, running the first vehicles poll and finished the second,
    // as commands checks below. The finished reply reports 5 found and carries three vehicles.
    route->enqueue({ R::accepted(21), R::running(21),
                     R::finished(5, { R::vehicle({ { "brand", "Лада" }, { "cost", "650000" } }),
                                      R::vehicle({ { "brand", "Лада" }, { "cost", "650000" } }),
                                      R::vehicle({ { "brand", "Kia" }, { "year", "2018" } }) }) });
    QSignalSpy changed(browser.get(), &SiteBrowser::analogTable_changed);
    parseAtCars();
    // While a parse runs, the parse button is off and both cancel and the progress bar are shown.
    QTRY_VERIFY(!button("buttonPageParse")->isEnabled());
    QVERIFY(button("buttonCancel")->isVisible());
    QVERIFY(browser->findChild<QProgressBar*>("progressBar")->isVisible());
    QTRY_COMPARE(browser->messages.size(), 1);
    QCOMPARE(browser->messages.first(),
             info(QStringLiteral("Web page parsing result"),
                  QStringLiteral("Found 5 vehicle(s), loaded into table - 3")));
    QCOMPARE(changed.count(), 1);
    // The message counts 3 vehicles loaded, yet the table ends with 2 lines; two of the three
    // vehicles carry identical fields.
    QCOMPARE(approach->getAnalogTable().lineCount(), 2);

    const MultipartForm& form = route->forms().first();
    // The parse request is a multipart form holding the command, the page address and the page's
    // HTML.
    QCOMPARE(form.value("cmd"), QByteArray("parse"));
    QCOMPARE(form.value("url"), site->url(QStringLiteral("/cars/1")).toString().toUtf8());
    QVERIFY(form.value("page").contains("<p id=\"offer\">Лада Веста 2019</p>"));
    QCOMPARE(route->commands(), QList<QByteArray>({ "parse", "vehicles", "vehicles" }));

    // Back to idle.
    QVERIFY(button("buttonPageParse")->isEnabled());
    QVERIFY(!button("buttonCancel")->isVisible());
    QVERIFY(!browser->findChild<QProgressBar*>("progressBar")->isVisible());
}

void TestSiteBrowser::parseEndsInFailure_data()
{
    QTest::addColumn<QList<StubReply>>("replies");
    QTest::addColumn<QString>("message");

    const QString communication = warning(
        QStringLiteral("Unable to parse web page"),
        QStringLiteral("Error detected while communicate, please repeating later"));
    QTest::newRow("no usable reply") << QList<StubReply>{ StubReply::serverError() }
                                     << communication;
    // A reply the server marks as failed gives the same communication warning as a reply that
    // cannot be used.
    QTest::newRow("server failed the request")
        << QList<StubReply>{ R::reply(2, 1, 1, "denied") } << communication;
    // The parse is accepted, then the final document's searchresult and searchmsg appear in the
    // warning as its code and text.
    QTest::newRow("the parse failed")
        << QList<StubReply>{ R::accepted(3),
                             StubReply::xml(R::document(0, 4, 3, {},
                                                        "<vehicles searchresult=\"7\" "
                                                        "searchmsg=\"нет объявлений\"/>")) }
        << warning(QStringLiteral("Web page parse result"),
                   QStringLiteral("Result code=7, нет объявлений"));
}

void TestSiteBrowser::parseEndsInFailure()
{
    QFETCH(QList<StubReply>, replies);
    QFETCH(QString, message);
    route->enqueue(replies);
    QSignalSpy changed(browser.get(), &SiteBrowser::analogTable_changed);
    parseAtCars();
    QTRY_COMPARE(browser->messages, QStringList{ message });
    // On any failure the table is left untouched and no change signal is sent.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(approach->getAnalogTable().lineCount(), 0);
    QVERIFY(button("buttonPageParse")->isEnabled());
    QVERIFY(!button("buttonCancel")->isVisible());
}

void TestSiteBrowser::emptyList()
{
    // 140 found but none carried: the message still reports the count, and no change signal
    // follows.
    route->enqueue(R::finished(140, {}));
    QSignalSpy changed(browser.get(), &SiteBrowser::analogTable_changed);
    parseAtCars();
    QTRY_COMPARE(browser->messages,
                 QStringList{ info(QStringLiteral("Web page parsing result"),
                                   QStringLiteral("Found 140 vehicle(s), loaded into table - 0")) });
    QCOMPARE(changed.count(), 0);
}

void TestSiteBrowser::cancel()
{
    // With polls 500 ms apart, the click lands before the first vehicles poll, so the commands are
    // only parse and cancel.
    browser->setPollInterval(500);
    route->enqueue({ R::accepted(8), R::stopped(8) });
    parseAtCars();
    QTRY_VERIFY(button("buttonCancel")->isVisible());
    QTRY_VERIFY(button("buttonCancel")->isEnabled());
    QTest::mouseClick(button("buttonCancel"), Qt::LeftButton);
    // The cancel button turns off at once, before the catalogue answers.
    QVERIFY(!button("buttonCancel")->isEnabled());
    QVERIFY(browser->messages.isEmpty());
    // The cancellation message comes only once the queued stopped reply answers the cancel
    // command.
    QTRY_COMPARE(browser->messages,
                 QStringList{ info(QStringLiteral("Web page parse result"),
                                   QStringLiteral("Process is canceled")) });
    QCOMPARE(route->commands(), QList<QByteArray>({ "parse", "cancel" }));
}

void TestSiteBrowser::closeStoresSettings()
{
    QVariant state, geometry;
    browser->resize(500, 300);
    // close writes the window state and geometry under the name SiteBrowser in Config; a second
    // browser reads them back below and takes the saved size.
    browser->close();
    QVERIFY(!browser->isVisible());
    QVERIFY(Config::getInstance().getWindowSettings(QStringLiteral("SiteBrowser"), state,
                                                    geometry));
    QVERIFY(!geometry.toByteArray().isEmpty());
    QVERIFY(!state.toByteArray().isEmpty());

    Browser again(*approach);
    again.readSettings();
    QCOMPARE(again.size(), QSize(500, 300));
}

// The browser made and kept hidden starts no engine; it starts on the first
// opening, with a blank page.
void TestSiteBrowser::engineStartsWhenFirstOpened()
{
    Browser hidden(*approach);
    hidden.readSettings();
    // Reading settings alone creates neither the web view nor the sandbox notice.
    QVERIFY(!hidden.findChild<QWebEngineView*>());
    QVERIFY(!hidden.findChild<QLabel*>("sandboxNotice"));

    Browser opened(*approach);
    QSignalSpy changed(&opened, &SiteBrowser::analogTable_changed);
    // openUrl creates the view, with the custom user agent, before the window is shown, and loads
    // the page.
    opened.openUrl(site->url(QStringLiteral("/")));
    QWebEngineView* web = opened.findChild<QWebEngineView*>("webView");
    QVERIFY(web);
    QCOMPARE(web->page()->profile()->httpUserAgent(), CustomWebPage::userAgent());
    QSignalSpy loaded(web, &QWebEngineView::loadFinished);
    QVERIFY(loaded.wait(30000));
    QCOMPARE(opened.windowTitle(), site->url(QStringLiteral("/")).toString());
    QTRY_COMPARE(opened.statusTip(), QStringLiteral("Loaded done"));
    opened.show();
    // Showing the window afterwards adds no second view.
    QCOMPARE(opened.findChildren<QWebEngineView*>().size(), 1);
}

void TestSiteBrowser::openedAsRoot_data()
{
    QTest::addColumn<QByteArray>("disableSandbox");
    QTest::addColumn<QByteArray>("chromiumFlags");
    QTest::addColumn<bool>("browses");

    // A null QByteArray means the variable is unset. --disable-gpu stays in every row because main
    // sets it.
    QTest::newRow("sandbox left on") << QByteArray() << QByteArray("--disable-gpu") << false;
    QTest::newRow("QTWEBENGINE_DISABLE_SANDBOX set by the user")
        << QByteArray("1") << QByteArray("--disable-gpu") << true;
    QTest::newRow("--no-sandbox among the engine's flags")
        << QByteArray() << QByteArray("--disable-gpu --no-sandbox") << true;
}

// Run as root, the engine cannot keep its sandbox: unless the user turned
// it off, the window says so and how to browse, and starts nothing.
void TestSiteBrowser::openedAsRoot()
{
    QFETCH(QByteArray, disableSandbox);
    QFETCH(QByteArray, chromiumFlags);
    QFETCH(bool, browses);

    const QByteArray keptDisable = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    const QByteArray keptFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // Restores both variables and clears the root check whenever the test returns, early returns
    // from a failed QVERIFY included, so later tests run with main's settings.
    struct Restore {
        QByteArray disable, flags;
        ~Restore()
        {
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", disable);
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
            SiteBrowser::setRootCheck(nullptr);
        }
    } restore { keptDisable, keptFlags };
    // isNull, not isEmpty, decides whether to unset, matching the null entry in the first data
    // row.
    if (disableSandbox.isNull())
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    else
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", disableSandbox);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", chromiumFlags);
    // From here on the browser believes it runs as root.
    SiteBrowser::setRootCheck([] { return true; });

    // Replaces init's browser so it is built under these variables; cleanup still destroys it.
    browser.reset(new Browser(*approach));
    const QUrl address = site->url(QStringLiteral("/"));
    browser->openUrl(address);
    browser->show();
    QVERIFY(QTest::qWaitForWindowExposed(browser.get()));
    QCOMPARE(browser->windowTitle(), address.toString());
    QLabel* notice = browser->findChild<QLabel*>("sandboxNotice");
    // With the sandbox already off, the browser starts the engine and loads the address with no
    // notice.
    if (browses) {
        QVERIFY(!notice);
        QVERIFY(view());
        QTRY_COMPARE(view()->url(), address);
        return;
    }
    QVERIFY(!view());
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    QVERIFY2(notice->text().contains(QStringLiteral("(root)"))
            && notice->text().contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=1")),
        qPrintable(notice->text()));
    // All navigation buttons and parsing stay off, and no message box is raised.
    for (const char* name : { "buttonBack", "buttonForward", "buttonRefresh", "buttonStop" })
        QVERIFY2(!tool(name)->isEnabled(), name);
    QVERIFY(!button("buttonPageParse")->isEnabled());
    QVERIFY(browser->messages.isEmpty());
    // The sandbox is the user's to turn off, never the program's.
    QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));

    // Closed and opened again: the same notice, still nothing started.
    browser->close();
    browser->openUrl(address);
    browser->show();
    // Reopening reuses the existing notice rather than adding another.
    QCOMPARE(browser->findChildren<QLabel*>("sandboxNotice").size(), 1);
    QVERIFY(!view());
}

int main(int argc, char** argv)
{
    // The web engine's sandbox needs privileges a test run does not have:
    // this test opens browsers, so it turns the sandbox off for itself.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The offscreen platform has no OpenGL: pages are drawn in software.
    qputenv("QT_QUICK_BACKEND", "software");
    // Disabling the GPU matches the software drawing, and openedAsRoot's data rows keep this flag.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    // Qt WebEngine needs this attribute set before the QApplication is constructed, so the order
    // of these lines matters.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestSiteBrowser test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sitebrowser.moc"
