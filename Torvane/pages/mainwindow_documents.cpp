/*
 * Runs the documents page. It loads the template list into the model tlM, lets the user tick
 * templates and pick and open the target folder, and makes documents from the ticked templates as
 * one batch. templatesRefreshAsked ties the refresh button to the load callback, so load failures
 * are shown only after a refresh the user asked for. on_buttonBatchGenerate_clicked starts a batch
 * and disables its button; progress arrives in on_batchGenerate_progressed, and
 * on_batchGenerate_done reports any error and enables the button again.
 */
#include "app/mainwindow.h"
#include "app/ui_mainwindow.h"

#include "app/filedialogs.h"
#include "pages/templateslistmodel.h"

#include <TorvaLog/logger.h>

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

void MainWindow::fillTemplatesList()
{
    // A load at fill time was not asked for, so its failure is not shown.
    templatesRefreshAsked = false;
    tlM->loadTemplatesList(templatesDir);
    ui->progressBatchGenerate->hide();
}

void MainWindow::on_refreshTemplates_clicked()
{
    templatesRefreshAsked = true;
    tlM->loadTemplatesList(templatesDir);
}

void MainWindow::then_templatesList_loaded(const QString& failure)
{
    // The flag is reset on every load, so one request reports at most one failure.
    const bool asked = templatesRefreshAsked;
    templatesRefreshAsked = false;
    if (asked && !failure.isEmpty())
        QMessageBox::warning(this, tr("Error"), failure, QMessageBox::Ok);
}

void MainWindow::on_selTemplates_clicked()
{
    tlM->selectAll();
}

void MainWindow::on_unselTemplates_clicked()
{
    tlM->unselectAll();
}

void MainWindow::on_openDocDirectory_clicked()
{
    const QString folder = ui->targetDocDirectory->text();
    // Created with any missing parents so there is a folder to open.
    QDir().mkpath(folder);
    // A local path as a URL of its own: "#", "%" and blanks stay part of it.
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void MainWindow::on_changeDocDirectory_clicked()
{
    const QString folder = FileDialogs::existingDirectory(
        this, tr("Select target directory"), ui->targetDocDirectory->text());
    // An empty result, as on cancel, keeps the current folder.
    if (!folder.isEmpty())
        ui->targetDocDirectory->setText(folder);
}

void MainWindow::on_buttonBatchGenerate_clicked()
{
    bool anyTicked = false;
    // Stops at the first ticked template.
    for (int row = 0; row < tlM->countTemplates() && !anyTicked; ++row)
        anyTicked = tlM->getTemplateList()->isSelected(row);
    if (!anyTicked) {
        QMessageBox::warning(this, tr("Warning"),
            tr("No template is ticked: tick the templates to make the documents from."),
            QMessageBox::Ok);
        return;
    }
    // Stays disabled until the batch ends, so a second batch cannot start meanwhile.
    ui->buttonBatchGenerate->setEnabled(false);
    // Field values go into the records before the documents are made from them.
    readInputFields();
    makeGraphics();
    ui->progressBatchGenerate->show();
    ui->progressBatchGenerate->setValue(0);
    batch.setOpen(ui->autoOpenDocuments->isChecked());
    batch.setAsk(ui->askOverrideDocument->isChecked());
    batch.setOverride(true);
    // A batch that cannot even create its folder has reported that through
    // done() already.
    if (!batch.make(*torvane, *tlM->getTemplateList(), ui->targetDocDirectory->text())) {
        // When make returns false, the bar and button are restored here as well.
        ui->progressBatchGenerate->hide();
        ui->buttonBatchGenerate->setEnabled(true);
    }
}

void MainWindow::on_batchGenerate_progressed(QString& partName, int partPercent, int totalPercent)
{
    Q_UNUSED(partName)
    Q_UNUSED(partPercent)
    ui->progressBatchGenerate->setValue(qBound(0, totalPercent, 100));
}

void MainWindow::on_batchGenerate_done()
{
    LOG_DEBUG() << "on_batchGenerate_done";
    if (batch.err.code() != ErrorInfo::NO_ERROR) {
        QMessageBox::warning(this, tr("Error"), batch.err.message(), QMessageBox::Ok);
        // Cleared so the next batch does not show the same error again.
        batch.err.clear();
    }
    ui->progressBatchGenerate->hide();
    ui->buttonBatchGenerate->setEnabled(true);
}

void MainWindow::on_buttonTemplate_clicked() { }

void MainWindow::on_buttonTarget_clicked() { }

void MainWindow::on_buttonGenerate_clicked() { }
