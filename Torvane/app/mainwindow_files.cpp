/*
 * Carries the file commands: New, Load, Save, Save As, a recent file picked in a start window, and
 * closing the window. Loading fills the pages from the evaluation through fillInputFields; saving
 * reads the pages back through readInputFields, writes the evaluation, and then
 * clearModifiedInputFields marks every page, model and plug-in as matching the file.
 * askForSaveAndContinue stands before each command that would drop input, and it asks only when a
 * page, a plug-in or the photo gallery reports a change. The saving flag covers the read and the
 * write, so closeEvent refuses to close during a save.
 */
#include "app/mainwindow.h"
#include "app/ui_mainwindow.h"

#include "bank/bankguarantywidget.h"
#include "pages/criteriontablemodel.h"
#include "pages/equipmenttablemodel.h"
#include "app/filedialogs.h"
#include "app/pluginapproach.h"
#include "app/startwindow.h"
#include "fields/widgetutils.h"

#include "appraisers/appraiserlist.h"
#include "evaluation/evaluationstorage.h"
#include "evaluation/photogallery.h"
#include "evaluation/torvane.h"
#include "settings/config.h"

#include <TorvaLog/logger.h>

#include <QCloseEvent>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>

namespace {

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The folder of a file name, which uses "/" whatever the platform.
QString folderOf(const QString& fileName)
{
    // With no "/" the index is -1, and left(-1) returns the whole name; "C:/ev/car.kmd" gives
    // "C:/ev".
    return fileName.left(fileName.lastIndexOf(QLatin1Char('/')));
}

} // namespace

void MainWindow::fillInputFields()
{
    // The earlier flag is restored rather than cleared, so a fill that runs while the flag is
    // already set leaves it set.
    const bool wasAutomated = automated;
    automated = true;
    fillAgreement();
    fillEvaluationJob();
    fillCustomer();
    fillOwner();
    fillVehicle();
    fillEquipment();
    fillAppraisers();
    fillPhotos();
    fillAnalysis();
    // Each plug-in is filled only when it is registered, because getApproach throws for a missing
    // one.
    if (isApproach(EXPENDIX))
        getApproach(EXPENDIX).fillInputFields();
    if (isApproach(ANALOGIXARE))
        getApproach(ANALOGIXARE).fillInputFields();
    // Harmonization after the plug-ins.
    fillHarmonization();
    automated = wasAutomated;
}

void MainWindow::readInputFields()
{
    readAgreement();
    readEvaluationJob();
    readCustomer();
    readOwner();
    readVehicle();
    readEquipment();
    readAppraisers();
    // Photographs enter the evaluation when they are added or removed.
    readAnalysis();
    if (isApproach(EXPENDIX))
        getApproach(EXPENDIX).readInputFields();
    if (isApproach(ANALOGIXARE))
        getApproach(ANALOGIXARE).readInputFields();
    // Harmonization last.
    readHarmonization();
}

bool MainWindow::isModifiedInputFields()
{
    // Photographs have no field to read, so the gallery's own mark stands for them.
    if (isModifiedAgreement() || isModifiedEvaluationJob() || isModifiedCustomer()
        || isModifiedOwner() || isModifiedVehicle() || isModifiedEquipment()
        || isModifiedAppraisers() || torvane->getPhotoGallery().isModified()
        || isModifiedAnalysis() || isModifiedHarmonization())
        return true;
    if (isApproach(EXPENDIX) && getApproach(EXPENDIX).isModifiedInputFields())
        return true;
    if (isApproach(ANALOGIXARE) && getApproach(ANALOGIXARE).isModifiedInputFields())
        return true;
    return false;
}

void MainWindow::clearModifiedInputFields()
{
    // The widget pass reaches only the page fields, so the models, lists and baselines below are
    // reset one by one.
    WidgetUtils::clearModifiedFields(*ui->stackedWidget);
    // This becomes the new baseline for the guaranty check box, so it stops counting as modified
    // once saved.
    guarantyResponsibilityFilled = ui->bankGuaranty->getAdditionalResponsibility();
    customerKindSwitched = false;
    ownerKindSwitched = false;
    for (EquipmentTableModel* model : { eqAddM, eqDelM, eqReplM })
        model->setModified(false);
    torvane->getAppraiserList().setModified(false);
    torvane->getPhotoGallery().setModified(false);
    criterianM->setModified(false);
    // The plug-ins clear their own marks on this signal.
    emit evaluation_saved();
}

bool MainWindow::askForSaveAndContinue()
{
    // Nothing changed: no prompt, and the caller goes on.
    if (!isModifiedInputFields())
        return true;
    QMessageBox box(QMessageBox::Question, tr("Data was modified"),
        tr("Would you like to save them?"), QMessageBox::NoButton);
    QPushButton* save = box.addButton(tr("Save"), QMessageBox::AcceptRole);
    QPushButton* notSave = box.addButton(tr("Not save"), QMessageBox::DestructiveRole);
    QPushButton* abort = box.addButton(tr("Abort"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape and the close box choose Abort.
    box.setEscapeButton(abort);
    box.exec();
    // Not save gives true and Save gives what the save gives, so a failed or cancelled Save As
    // keeps the input; Abort, Escape and the close box give false.
    if (box.clickedButton() == notSave)
        return true;
    if (box.clickedButton() == save)
        return saveDataFile();
    return false;
}

void MainWindow::on_actionNew_triggered()
{
    blank();
}

void MainWindow::blank()
{
    if (!askForSaveAndContinue())
        return;
    // The title drops the file name, because the cleared evaluation has none.
    torvane->clear();
    fillInputFields();
    setWindowTitle(appTitle);
    LOG_DEBUG() << "isLoaded=" << (torvane->isLoaded() ? "true" : "false");
}

void MainWindow::on_actionLoad_triggered()
{
    if (!askForSaveAndContinue())
        return;
    // The folder exists before the dialog opens in it.
    prepareEvaluationsDir();
    const QString fileName = FileDialogs::openFileName(
        this, tr("Open file"), evaluationsDir, tr("Kelmora Files (*.zip *.kmd)"));
    if (fileName.isEmpty())
        return;
    // The folder is remembered only for a file that opened.
    if (openEvaluation(fileName))
        evaluationsDir = folderOf(fileName);
}

void MainWindow::loadFile(const QString& fileName)
{
    // No save prompt here; then_recentFile_selected asks before calling.
    openEvaluation(fileName);
}

bool MainWindow::openEvaluation(const QString& fileName)
{
    LOG_DEBUG() << quoted(fileName);
    // An empty name fails without a message.
    if (fileName.isEmpty())
        return false;
    if (!torvane->load(fileName)) {
        // The pages show a new evaluation, and nothing names the file that
        // did not open.
        torvane->clear();
        fillInputFields();
        setWindowTitle(appTitle);
        QMessageBox::warning(this, tr("Error"),
            tr("Unable to open the evaluation file %1").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    // Only a file that opened joins the recent files.
    Config::getInstance().appendLastLoadedFile(fileName);
    fillInputFields();
    showFileInTitle(fileName);
    return true;
}

void MainWindow::on_actionSave_triggered()
{
    saveDataFile();
}

void MainWindow::on_actionSave_as_triggered()
{
    saveAsDataFile();
}

bool MainWindow::saveDataFile()
{
    // An evaluation never written has no file yet, so Save acts as Save As.
    if (!torvane->isLoaded())
        return saveAsDataFile();
    saving = true;
    readInputFields();
    const bool saved = torvane->save();
    saving = false;
    // On failure the modified marks stay, so the next prompt still asks.
    if (!saved) {
        showSaveError(torvane->getStorage().getFileName());
        return false;
    }
    clearModifiedInputFields();
    return true;
}

bool MainWindow::saveAsDataFile()
{
    prepareEvaluationsDir();
    QString fileName = FileDialogs::saveFileName(
        this, tr("Close file"), evaluationsDir, tr("Kelmora Files (*.kmd)"));
    LOG_DEBUG() << "actionSave()" << quoted(fileName);
    if (fileName.isEmpty())
        return false;
    // "car" and "car." both become "car.kmd", "car.KMD" stays as it is, and "car.txt" becomes
    // "car.txt.kmd".
    if (fileName.right(4).compare(QLatin1String(".kmd"), Qt::CaseInsensitive) != 0) {
        if (!fileName.endsWith(QLatin1Char('.')))
            fileName += QLatin1Char('.');
        fileName += QLatin1String("kmd");
    }
    saving = true;
    readInputFields();
    const bool saved = torvane->save(fileName);
    saving = false;
    if (!saved) {
        showSaveError(fileName);
        return false;
    }
    clearModifiedInputFields();
    Config::getInstance().appendLastLoadedFile(fileName);
    showFileInTitle(fileName);
    evaluationsDir = folderOf(fileName);
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A close that arrives during a save, for example from a dialog's event loop, is refused
    // outright.
    if (saving) {
        event->ignore();
        return;
    }
    if (!askForSaveAndContinue()) {
        event->ignore();
        return;
    }
    // Settings are written only when the close goes ahead.
    writeSettings();
    event->accept();
}

void MainWindow::showStartWindow(bool isStartup)
{
    StartWindow* start = new StartWindow(*catalogUpdater, this, isStartup);
    start->show();
    // The start window is not modal; the main window handles a file it picks in
    // then_recentFile_selected.
    connect(start, &StartWindow::fileToLoad_selected, this, &MainWindow::then_recentFile_selected);
}

void MainWindow::then_recentFile_selected(const QString& fileName)
{
    // The start window hands over a recent file as Load does a chosen one:
    // unsaved input is not dropped without a question.
    if (askForSaveAndContinue())
        loadFile(fileName);
}

void MainWindow::prepareEvaluationsDir()
{
    // Only a null folder is taken from the configuration; mkpath then creates it and any missing
    // parents.
    if (evaluationsDir.isNull())
        Config::getInstance().getEvaluationDir(evaluationsDir);
    QDir().mkpath(evaluationsDir);
}

void MainWindow::showFileInTitle(const QString& fileName)
{
    // "/ev/car.kmd" shows as "<appTitle>: car.kmd"; a name without "/" shows whole.
    setWindowTitle(QStringLiteral("%1: %2").arg(
        appTitle, fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1)));
}

void MainWindow::showSaveError(const QString& fileName)
{
    const QString file = QDir::toNativeSeparators(fileName);
    // When the storage gives no reason, the message leaves the reason out.
    const QString reason = torvane->getStorage().getFileError();
    QMessageBox::warning(this, tr("Error"),
        reason.isEmpty() ? tr("Unable to save the evaluation file %1").arg(file)
                         : tr("Unable to save the evaluation file %1: %2").arg(file, reason));
}
