#pragma once

#include "knownsearchsitecatalog.h"
#include "vehiclesearch.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <QUrl>

class CustomWebPage;
class EvaluationAnalogix;
class QLabel;
class QWebEngineView;
class Ui_SiteBrowser;

// A window with a web view in which the appraiser browses a known
// classified-ad site and has a recognised page parsed by the catalogue
// server into analogs, which are appended to the comparative approach's
// analog table. Closing the window only hides it.
//
// The web engine starts only when the window is first opened (shown or
// given a site), so that nothing of it runs for a user who never browses.
// Run as root, the engine's sandbox cannot work and the engine would end the
// whole program: unless the user has turned the sandbox off himself, the
// window then says so in place of the web view and the engine is never
// started.
class SiteBrowser : public QMainWindow
{
    Q_OBJECT

public:
    SiteBrowser(EvaluationAnalogix& approach, QWidget* parent = nullptr);
    ~SiteBrowser() override;

    void openUrl(const QUrl& url);
    void readSettings();
    void writeSettings();

    // Tells whether the process runs as root; tests answer it in place of
    // the system. Null puts the system's answer back.
    using RootCheck = bool (*)();
    static void setRootCheck(RootCheck check);

signals:
    void analogTable_changed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Shows a message box with an Ok button; tests answer it here.
    virtual void showMessage(QMessageBox::Icon icon, const QString& title, const QString& text);

    VehicleSearch src;

private slots:
    void then_webView_loadStarted();
    void then_webView_loadProgress(int progress);
    void then_webView_loadFinished(bool ok);
    void then_statusBarMessage(const QString& text);
    void on_buttonBack_clicked();
    void on_buttonForward_clicked();
    void on_buttonStop_clicked();
    void on_buttonRefresh_clicked();
    void on_buttonPageParse_clicked();
    void on_buttonCancel_clicked();
    void then_parseRequest_started();
    void then_parseRequest_processed(int persent);
    void then_parseRequest_success();
    void then_parseRequest_fail();
    void then_parseRequest_cancel();
    void then_urlChanged(const QUrl& url);

private:
    void startParse(const QString& url, const QString& html);
    void toNormalState();
    // Makes the web view and its page on the first opening, or the notice
    // when the engine cannot run here.
    void startEngine();
    static bool sandboxUnavailable();

    EvaluationAnalogix& approach;
    KnownSearchSiteCatalog knownSite;
    Ui_SiteBrowser* ui;
    // Made by startEngine: the view and its page, or the notice.
    QWebEngineView* webView = nullptr;
    CustomWebPage* wp = nullptr;
    QLabel* notice = nullptr;
};
