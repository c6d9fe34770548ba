#pragma once

#include "knownsearchsitecatalog.h"
#include "vehiclesearch.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <QUrl>

class CustomWebPage;
class EvaluationAnalogix;
class Ui_SiteBrowser;

// A window with a web view in which the appraiser browses a known
// classified-ad site and has a recognised page parsed by the catalogue
// server into analogs, which are appended to the comparative approach's
// analog table. Closing the window only hides it.
class SiteBrowser : public QMainWindow
{
    Q_OBJECT

public:
    SiteBrowser(EvaluationAnalogix& approach, QWidget* parent = nullptr);
    ~SiteBrowser() override;

    void openUrl(const QUrl& url);
    void readSettings();
    void writeSettings();

signals:
    void analogTable_changed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Shows a message box with an Ok button; tests answer it here.
    virtual void showMessage(QMessageBox::Icon icon, const QString& title, const QString& text);

    VehicleSearch src;

private slots:
    void on_webView_loadStarted();
    void on_webView_loadProgress(int progress);
    void on_webView_loadFinished(bool ok);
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

    EvaluationAnalogix& approach;
    KnownSearchSiteCatalog knownSite;
    Ui_SiteBrowser* ui;
    CustomWebPage* wp;
};
