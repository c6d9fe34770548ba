/*
 * Shows the photo gallery of the current evaluation through a slider, an image view and an "n/m"
 * counter, and also loads and saves the analysis texts. The slider's value is the index of the
 * shown photo, and every change to it goes through on_photoSlider_valueChanged, which redraws the
 * view and the counter. The add, delete, title and prev/next buttons move the slider only through
 * showPhoto. fillPhotos and fillAnalysis load their pages and clear the modified flags,
 * readAnalysis writes the three texts back, and the isModified methods report edits made since the
 * last fill.
 */
#include "app/mainwindow.h"
#include "app/ui_mainwindow.h"

#include "app/filedialogs.h"

#include "fields/plaintexteditwidget.h"
#include "fields/qlabelfixaspect.h"

#include "evaluation/manualanalyze.h"
#include "evaluation/photogallery.h"
#include "evaluation/torvane.h"

#include <TorvaLog/logger.h>

#include <QLabel>
#include <QPixmap>
#include <QSlider>

void MainWindow::fillPhotos()
{
    PhotoGallery& gallery = TV()->getPhotoGallery();
    setPhotoCount(gallery.getCount());
    showPhoto(0);
    // The flag is cleared last, so loading the page leaves the gallery unmodified.
    gallery.setModified(false);
}

bool MainWindow::isModifiedPhotos()
{
    return TV()->getPhotoGallery().isModified();
}

void MainWindow::setPhotoCount(int count)
{
    // Indices run from 0 to count - 1, so 3 photos give 0..2; with no photos the range stays 0..0
    // and the slider is disabled.
    ui->photoSlider->setMaximum(count > 0 ? count - 1 : 0);
    ui->photoSlider->setEnabled(count > 0);
}

void MainWindow::showPhoto(int idx)
{
    // QSlider emits valueChanged only when the value actually changes, so when it already stands
    // at idx the handler is called directly to redraw a photo whose content may have changed.
    if (ui->photoSlider->value() == idx)
        on_photoSlider_valueChanged(idx);
    else
        ui->photoSlider->setValue(idx);
}

void MainWindow::on_photoSlider_valueChanged(int value)
{
    PhotoGallery& gallery = TV()->getPhotoGallery();
    QPixmap picture;
    ui->photoView->setPixmapFullsized(gallery.getPhoto(value, picture));
    // The counter is 1-based: value 0 with maximum 2 reads "1/3".
    if (gallery.getCount() > 0)
        ui->photoCount->setText(QString::asprintf(
            "%d/%d", ui->photoSlider->value() + 1, ui->photoSlider->maximum() + 1));
    else
        ui->photoCount->setText(QStringLiteral("0/0"));
}

void MainWindow::on_photoPrev_clicked()
{
    const int value = ui->photoSlider->value();
    if (value > 0)
        showPhoto(value - 1);
}

void MainWindow::on_photoNext_clicked()
{
    const int value = ui->photoSlider->value();
    // The slider's maximum is count - 1, so Next stops at the last photo.
    if (value < ui->photoSlider->maximum())
        showPhoto(value + 1);
}

void MainWindow::on_photoAddButton_clicked()
{
    const int shown = ui->photoSlider->value();
    const QStringList files = FileDialogs::openFileNames(
        this, tr("Open photo"), QString(), tr("Photo files (*.jpg *.png *.gif)"));
    LOG_DEBUG() << "photoAdd()" << files;
    // A cancelled dialog adds nothing and leaves the view as it was.
    if (files.isEmpty())
        return;
    PhotoGallery& gallery = TV()->getPhotoGallery();
    for (const QString& file : files)
        gallery.AddPhoto(file);
    const int count = gallery.getCount();
    if (count > 0) {
        setPhotoCount(count);
        // The shown index was below the old count and so is below the new one; the same photo
        // stays on screen.
        showPhoto(qMin(shown, count));
    }
}

void MainWindow::on_photoDelButton_clicked()
{
    PhotoGallery& gallery = TV()->getPhotoGallery();
    const int shown = ui->photoSlider->value();
    // There is nothing to delete in an empty gallery.
    if (gallery.getCount() == 0 || shown < 0)
        return;
    gallery.delPhoto(shown);
    const int count = gallery.getCount();
    setPhotoCount(count);
    // The same index now shows the photo that followed; deleting the last one steps back, so shown
    // 2 of 3 gives count 2 and index 1.
    showPhoto(count > 0 ? qMin(shown, count - 1) : 0);
}

void MainWindow::on_photoTitleButton_clicked()
{
    PhotoGallery& gallery = TV()->getPhotoGallery();
    const int shown = ui->photoSlider->value();
    // The first photo needs no promotion, and an empty gallery has none to promote.
    if (shown == 0 || gallery.getCount() == 0)
        return;
    gallery.setTitlePhoto(shown);
    showPhoto(0);
}

void MainWindow::on_photoView_linkActivated(const QString&)
{
    LOG_DEBUG() << "on_photoView_linkActivated(const QString &link)";
}

void MainWindow::fillAnalysis()
{
    ManualAnalyze& analysis = TV()->getManualAnalyze();
    QString text;
    // One buffer serves all three getters, so each text is set before the next getter fills it
    // again; the resets make filled text count as unedited for isModifiedAnalysis.
    ui->analyzeText->setPlainText(analysis.getText(text));
    ui->analyzeText->setModified(false);
    ui->analyzeSource->setPlainText(analysis.getSource(text));
    ui->analyzeSource->setModified(false);
    ui->analyzeResume->setPlainText(analysis.getResume(text));
    ui->analyzeResume->setModified(false);
}

void MainWindow::readAnalysis()
{
    ManualAnalyze& analysis = TV()->getManualAnalyze();
    // All three texts are written back whether or not they were edited.
    analysis.setText(ui->analyzeText->toPlainText());
    analysis.setSource(ui->analyzeSource->toPlainText());
    analysis.setResume(ui->analyzeResume->toPlainText());
}

bool MainWindow::isModifiedAnalysis()
{
    return ui->analyzeText->isModified() || ui->analyzeSource->isModified()
        || ui->analyzeResume->isModified();
}
