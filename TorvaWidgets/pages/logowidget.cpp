/*
 * Shows a logo picture in a label and its description in a plain-text editor. The picture comes
 * either from setImage or from a file the user picks, and a failed load is reported through an
 * error dialog the widget owns.
 */
#include "pages/logowidget.h"
#include "ui_logowidget.h"

#include "fields/editorfocus.h"

#include <QErrorMessage>
#include <QFileDialog>

LogoWidget::LogoWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_LogoWidget)
{
    ui->setupUi(this);
    // Parented to the widget, so Qt deletes it along with the widget.
    errorDialog = new QErrorMessage(this);
    setFocusPolicy(Qt::TabFocus);
    clear();
}

LogoWidget::~LogoWidget()
{
    delete ui;
}

void LogoWidget::clear()
{
    ui->logo->clear();
    ui->logoDesc->clear();
}

void LogoWidget::setImage(const QPixmap& image)
{
    if (image.isNull())
        ui->logo->clear();
    else
        ui->logo->setPixmap(image);
}

QPixmap& LogoWidget::getImage(QPixmap& retval) const
{
    // ReturnByValue hands back a copy of the label's pixmap.
    retval = ui->logo->pixmap(Qt::ReturnByValue);
    return retval;
}

void LogoWidget::setDescription(const QString& text)
{
    ui->logoDesc->setPlainText(text);
}

QString& LogoWidget::getDescription(QString& retval) const
{
    retval = ui->logoDesc->toPlainText();
    return retval;
}

void LogoWidget::on_buttonLogoLoad_clicked()
{
    const QString fileName = chooseLogoFile();
    // An empty name means the dialog was cancelled, and the picture stays.
    if (fileName.isEmpty())
        return;
    QPixmap picture;
    // A failed load keeps the previous picture and shows the message.
    if (picture.load(fileName))
        ui->logo->setPixmap(picture);
    else
        errorDialog->showMessage(tr("Failed to loading logo from file"));
}

QString LogoWidget::chooseLogoFile()
{
    return QFileDialog::getOpenFileName(
        this, tr("Open logo"), QString(), tr("Logo image files (*.jpg *.png)"));
}

void LogoWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    EditorFocus::handOn(*this, *ui->buttonLogoLoad, *event);
}
