/*
 * Runs the site browser window. startEngine creates the web view and its page lazily, on the first
 * show or openUrl, or puts a notice in their place when the process runs as root with the sandbox
 * still on. A parse takes the page's HTML, which arrives asynchronously, and hands it to the
 * VehicleSearch member src, whose signals drive the cancel button and the progress bar. On success
 * the vehicles found are appended to the approach's analog table and analogTable_changed is
 * emitted; each outcome ends in toNormalState. The navigation buttons do nothing while no view
 * exists.
 */
#include "sitebrowser.h"

#include "customwebpage.h"
#include "ui_sitebrowser.h"

#include "analogtable.h"
#include "evaluationanalogix.h"

#include "settings/config.h"

#include <TorvaLog/logger.h>

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <QWebEngineView>

#include <unistd.h>

// Resources of a static library are registered by hand, outside any namespace.
static void initBrowserResources()
{
    Q_INIT_RESOURCE(analogixbrowser);
}

namespace {

bool systemRunsAsRoot()
{
    return ::getuid() == 0;
}

// The check used by every window in the process; setRootCheck replaces it for all of them until it
// is reset.
SiteBrowser::RootCheck runsAsRoot = systemRunsAsRoot;

} // namespace

SiteBrowser::SiteBrowser(EvaluationAnalogix& approach, QWidget* parent)
    : QMainWindow(parent)
    , approach(approach)
    , ui(new Ui_SiteBrowser)
{
    initBrowserResources();
    ui->setupUi(this);
    // Starts with the cancel button and progress bar hidden and the parse button enabled;
    // then_urlChanged narrows the parse button once a page address is known.
    toNormalState();
    // src is a member, so these connections live exactly as long as the window and are made once.
    connect(&src, &VehicleSearch::start, this, &SiteBrowser::then_parseRequest_started);
    connect(&src, &VehicleSearch::progress, this, &SiteBrowser::then_parseRequest_processed);
    connect(&src, &VehicleSearch::done_success, this, &SiteBrowser::then_parseRequest_success);
    connect(&src, &VehicleSearch::done_fail, this, &SiteBrowser::then_parseRequest_fail);
    connect(&src, &VehicleSearch::done_cancel, this, &SiteBrowser::then_parseRequest_cancel);
}

SiteBrowser::~SiteBrowser()
{
    // The view goes before the page it shows, the page before its profile.
    delete webView;
    delete wp;
    delete ui;
}

void SiteBrowser::setRootCheck(RootCheck check)
{
    // Example: setRootCheck(nullptr) puts systemRunsAsRoot back.
    runsAsRoot = check ? check : systemRunsAsRoot;
}

bool SiteBrowser::sandboxUnavailable()
{
    // A process that is not root always gets the engine.
    if (!runsAsRoot())
        return false;
    // The user's own ways of running the engine without its sandbox, the
    // ones the engine itself reads.
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return false;
    // Example: QTWEBENGINE_CHROMIUM_FLAGS set to "--disable-gpu --no-sandbox" splits into two
    // flags, the second matches, and the engine starts; "--no-sandbox=1" would not match exactly.
    const QStringList flags = QString::fromLocal8Bit(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"))
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return !flags.contains(QStringLiteral("--no-sandbox"));
}

void SiteBrowser::startEngine()
{
    // Runs at most once per window: after either branch below has run, a later call returns here.
    if (webView || notice)
        return;
    if (sandboxUnavailable()) {
        LOG_DEBUG() << "site browser: running as root, the web engine is not started";
        notice = new QLabel(tr("The site browser cannot work while Kelmora runs as the "
                               "administrator (root): the web engine's sandbox does not "
                               "run for root. Start Kelmora as an ordinary user, or, to "
                               "browse without the sandbox, set the environment variable "
                               "QTWEBENGINE_DISABLE_SANDBOX=1 before starting Kelmora."),
            ui->centralwidget);
        notice->setObjectName(QStringLiteral("sandboxNotice"));
        notice->setWordWrap(true);
        notice->setAlignment(Qt::AlignCenter);
        notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
        notice->setMargin(24);
        ui->verticalLayout->addWidget(notice, 1);
        // With the notice shown, these buttons stay disabled for good, because a parse can never
        // start without a view and so nothing re-enables them.
        for (QWidget* control : std::initializer_list<QWidget*> { ui->buttonBack, ui->buttonForward,
                 ui->buttonRefresh, ui->buttonStop, ui->buttonPageParse })
            control->setEnabled(false);
        return;
    }
    // The page has no parent; the destructor deletes it explicitly, after the view.
    wp = new CustomWebPage();
    webView = new QWebEngineView(ui->centralwidget);
    webView->setObjectName(QStringLiteral("webView"));
    ui->verticalLayout->addWidget(webView, 1);
    webView->setPage(wp);
    connect(webView, &QWebEngineView::loadStarted, this, &SiteBrowser::then_webView_loadStarted);
    connect(webView, &QWebEngineView::loadProgress, this, &SiteBrowser::then_webView_loadProgress);
    connect(webView, &QWebEngineView::loadFinished, this, &SiteBrowser::then_webView_loadFinished);
    connect(webView, &QWebEngineView::urlChanged, this, &SiteBrowser::then_urlChanged);
    // The web engine has no status text of the page; the link under the
    // pointer is what it shows there.
    connect(wp, &QWebEnginePage::linkHovered, this, &SiteBrowser::then_statusBarMessage);
}

void SiteBrowser::openUrl(const QUrl& url)
{
    startEngine();
    const QString address = url.toString();
    // Title, recorded address and status tip are set even when the notice replaced the view, so
    // the address shows although nothing loads.
    setWindowTitle(address);
    if (webView)
        webView->load(url);
    knownSite.setCurrent(address);
    setStatusTip(tr("Go to site %1").arg(address));
}

void SiteBrowser::readSettings()
{
    QVariant state, geometry;
    Config::getInstance().getWindowSettings(QStringLiteral("SiteBrowser"), state, geometry);
    restoreGeometry(geometry.toByteArray());
    restoreState(state.toByteArray());
}

void SiteBrowser::writeSettings()
{
    Config::getInstance().setWindowSettings(QStringLiteral("SiteBrowser"), saveState(),
                                            saveGeometry());
}

void SiteBrowser::closeEvent(QCloseEvent* event)
{
    // Geometry and state are saved on every close; the owner has to call readSettings to restore
    // them.
    writeSettings();
    event->accept();
}

void SiteBrowser::showEvent(QShowEvent* event)
{
    // Starting the engine before the base show handling puts the view in the layout before the
    // window first appears.
    startEngine();
    QMainWindow::showEvent(event);
}

void SiteBrowser::showMessage(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.exec();
}

void SiteBrowser::then_webView_loadStarted()
{
    setStatusTip(tr("Load site starting ..."));
}

void SiteBrowser::then_webView_loadProgress(int progress)
{
    setStatusTip(tr("Loading %1").arg(progress));
}

void SiteBrowser::then_webView_loadFinished(bool ok)
{
    setStatusTip(ok ? tr("Loaded done") : tr("Failed to load"));
}

void SiteBrowser::then_statusBarMessage(const QString& text)
{
    setStatusTip(text);
}

void SiteBrowser::on_buttonBack_clicked()
{
    if (webView)
        webView->back();
}

void SiteBrowser::on_buttonForward_clicked()
{
    if (webView)
        webView->forward();
}

void SiteBrowser::on_buttonStop_clicked()
{
    if (webView)
        webView->stop();
}

void SiteBrowser::on_buttonRefresh_clicked()
{
    if (webView)
        webView->reload();
}

void SiteBrowser::on_buttonPageParse_clicked()
{
    if (!webView)
        return;
    // The address is taken at the click, before the HTML arrives, so the parse uses the page that
    // was clicked even if navigation happens meanwhile.
    const QString url = webView->url().toString();
    // The engine hands the page's HTML over asynchronously; the window may
    // be gone by then.
    QPointer<SiteBrowser> self(this);
    wp->toHtml([self, url](const QString& html) {
        if (self)
            self->startParse(url, html);
    });
}

void SiteBrowser::startParse(const QString& url, const QString& html)
{
    // Empty HTML is ignored without a message.
    if (html.isEmpty())
        return;
    // toNormalState enables the parse button whatever the address is, so parseability is checked
    // again here.
    if (!knownSite.isParseable(url)) {
        showMessage(QMessageBox::Warning, tr("Unable to parse web page"),
                    tr("Sorry, the parsing of this page is unsupported now"));
        return;
    }
    // A second click whose HTML arrives while the first parse runs.
    if (src.isRunning())
        return;
    // Cancel is shown but stays disabled until src signals that the parse has started.
    ui->buttonPageParse->setEnabled(false);
    ui->buttonCancel->setEnabled(false);
    ui->buttonCancel->setVisible(true);
    ui->progressBar->setValue(0);
    ui->progressBar->setVisible(true);
    QString address = url;
    QString page = html;
    src.reqParse(address, page);
}

void SiteBrowser::on_buttonCancel_clicked()
{
    src.reqCancel();
    // This only disables Cancel; the window goes back to normal when src reports done_cancel.
    ui->buttonCancel->setEnabled(false);
}

void SiteBrowser::then_parseRequest_started()
{
    ui->buttonCancel->setEnabled(true);
}

void SiteBrowser::then_parseRequest_processed(int persent)
{
    ui->progressBar->setValue(persent);
}

void SiteBrowser::then_parseRequest_success()
{
    ui->progressBar->setValue(100);
    // The table changes and the signal is emitted only when at least one vehicle made it into the
    // list. Example: 12 found, 0 in the list gives the message "Found 12 …, loaded into table - 0"
    // and leaves the table untouched.
    if (src.respInListVehicles() > 0) {
        src.respAppend(approach.getAnalogTable());
        emit analogTable_changed();
    }
    showMessage(QMessageBox::Information, tr("Web page parsing result"),
                tr("Found %1 vehicle(s), loaded into table - %2")
                    .arg(src.respTotalFoundVehicles())
                    .arg(src.respInListVehicles()));
    toNormalState();
}

void SiteBrowser::then_parseRequest_fail()
{
    // A nonzero respCode is reported as a communication error; with zero, the search's own code
    // and message are shown.
    if (src.respCode() != 0)
        showMessage(QMessageBox::Warning, tr("Unable to parse web page"),
                    tr("Error detected while communicate, please repeating later"));
    else
        showMessage(QMessageBox::Warning, tr("Web page parse result"),
                    tr("Result code=%1, %2")
                        .arg(src.respSearchCode())
                        .arg(src.respSearchMessage()));
    toNormalState();
}

void SiteBrowser::then_parseRequest_cancel()
{
    showMessage(QMessageBox::Information, tr("Web page parse result"), tr("Process is canceled"));
    toNormalState();
}

void SiteBrowser::then_urlChanged(const QUrl& url)
{
    const QString address = url.toString();
    const bool parseable = knownSite.isParseable(address);
    LOG_DEBUG() << "open" << address;
    // Parsing is allowed only on a recognised address and while no parse is running.
    ui->buttonPageParse->setEnabled(parseable && !src.isRunning());
    ui->buttonRefresh->setToolTip(address);
}

void SiteBrowser::toNormalState()
{
    // Enables parsing whatever page is shown; the next then_urlChanged narrows it again.
    ui->buttonPageParse->setEnabled(true);
    ui->buttonCancel->setEnabled(false);
    ui->buttonCancel->setVisible(false);
    ui->progressBar->setVisible(false);
}
