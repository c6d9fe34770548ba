#include "sitebrowser.h"

#include "customwebpage.h"
#include "ui_sitebrowser.h"

#include "analogtable.h"
#include "evaluationanalogix.h"

#include "settings/config.h"

#include <TorvaLog/logger.h>

#include <QCloseEvent>
#include <QPointer>
#include <QVariant>

// Resources of a static library are registered by hand, outside any namespace.
static void initBrowserResources()
{
    Q_INIT_RESOURCE(analogixbrowser);
}

SiteBrowser::SiteBrowser(EvaluationAnalogix& approach, QWidget* parent)
    : QMainWindow(parent)
    , approach(approach)
    , ui(new Ui_SiteBrowser)
    , wp(new CustomWebPage())
{
    initBrowserResources();
    ui->setupUi(this);
    toNormalState();
    connect(&src, &VehicleSearch::start, this, &SiteBrowser::then_parseRequest_started);
    connect(&src, &VehicleSearch::progress, this, &SiteBrowser::then_parseRequest_processed);
    connect(&src, &VehicleSearch::done_success, this, &SiteBrowser::then_parseRequest_success);
    connect(&src, &VehicleSearch::done_fail, this, &SiteBrowser::then_parseRequest_fail);
    connect(&src, &VehicleSearch::done_cancel, this, &SiteBrowser::then_parseRequest_cancel);
    ui->webView->setPage(wp);
    connect(ui->webView, &QWebEngineView::urlChanged, this, &SiteBrowser::then_urlChanged);
    // The web engine has no status text of the page; the link under the
    // pointer is what it shows there.
    connect(wp, &QWebEnginePage::linkHovered, this, &SiteBrowser::then_statusBarMessage);
}

SiteBrowser::~SiteBrowser()
{
    // The view goes before the page it shows, the page before its profile.
    delete ui->webView;
    delete wp;
    delete ui;
}

void SiteBrowser::openUrl(const QUrl& url)
{
    const QString address = url.toString();
    setWindowTitle(address);
    ui->webView->load(url);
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
    writeSettings();
    event->accept();
}

void SiteBrowser::showMessage(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.exec();
}

void SiteBrowser::on_webView_loadStarted()
{
    setStatusTip(tr("Load site starting ..."));
}

void SiteBrowser::on_webView_loadProgress(int progress)
{
    setStatusTip(tr("Loading %1").arg(progress));
}

void SiteBrowser::on_webView_loadFinished(bool ok)
{
    setStatusTip(ok ? tr("Loaded done") : tr("Failed to load"));
}

void SiteBrowser::then_statusBarMessage(const QString& text)
{
    setStatusTip(text);
}

void SiteBrowser::on_buttonBack_clicked()
{
    ui->webView->back();
}

void SiteBrowser::on_buttonForward_clicked()
{
    ui->webView->forward();
}

void SiteBrowser::on_buttonStop_clicked()
{
    ui->webView->stop();
}

void SiteBrowser::on_buttonRefresh_clicked()
{
    ui->webView->reload();
}

void SiteBrowser::on_buttonPageParse_clicked()
{
    const QString url = ui->webView->url().toString();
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
    if (html.isEmpty())
        return;
    if (!knownSite.isParseable(url)) {
        showMessage(QMessageBox::Warning, tr("Unable to parse web page"),
                    tr("Sorry, the parsing of this page is unsupported now"));
        return;
    }
    // A second click whose HTML arrives while the first parse runs.
    if (src.isRunning())
        return;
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
    ui->buttonPageParse->setEnabled(parseable && !src.isRunning());
    ui->buttonRefresh->setToolTip(address);
}

void SiteBrowser::toNormalState()
{
    ui->buttonPageParse->setEnabled(true);
    ui->buttonCancel->setEnabled(false);
    ui->buttonCancel->setVisible(false);
    ui->progressBar->setVisible(false);
}
