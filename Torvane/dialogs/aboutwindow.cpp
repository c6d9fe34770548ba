/*
 * Builds the about box from its form after loading the dialog resources, fills the version label,
 * and passes an activated site link to the overridable openLink.
 */
#include "dialogs/aboutwindow.h"
#include "ui_aboutwindow.h"

#include "dialogs/dialogresources.h"
#include <QDesktopServices>
#include <QUrl>

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_AboutWindow)
{
    initDialogResources();
    ui->setupUi(this);
    ui->version->setText(QStringLiteral("v1.2.37 от 11.06.2016"));
}

AboutWindow::~AboutWindow()
{
    delete ui;
}

void AboutWindow::on_site_linkActivated(const QString& link)
{
    openLink(QUrl(link));
}

void AboutWindow::openLink(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}
