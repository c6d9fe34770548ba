/*
 * Edits the Config settings in a dialog and, when the main window has the EXPENDIX approach, hosts
 * that approach's config dialog as one of its pages. The fields are read from Config when the
 * program shows the dialog, and they are written back only by Save. Save also tells the embedded
 * page to accept and then saves Config. Cancel, Escape and the close box all pass through reject,
 * so the embedded page is told to reject as well.
 */
#include "app/propertieswindow.h"
#include "app/ui_propertieswindow.h"

#include "app/filedialogs.h"
#include "app/mainwindow.h"
#include "app/pluginapproach.h"

#include "settings/config.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QToolBox>
#include <QVBoxLayout>

PropertiesWindow::PropertiesWindow(MainWindow* parent)
    : QDialog(parent)
    , ui(new Ui_PropertiesWindow)
    , w(nullptr)
{
    ui->setupUi(this);
    // Region is hidden together with its label but is still filled and saved, so its stored value
    // passes through unchanged.
    ui->regionName->hide();
    ui->label_region->hide();

    if (parent && parent->isApproach(EXPENDIX)) {
        w = parent->getApproach(EXPENDIX).getConfigWidget();
        if (w) {
            w->setParent(ui->pageExpendix);
            ui->pageExpendixLayout->addWidget(w, 0);
            // Once reparented into the page, the config dialog is a child widget and is destroyed
            // together with this dialog.
            w->installEventFilter(this);
        }
    }
    ui->toolBox->setCurrentWidget(ui->pageGeneral);
}

PropertiesWindow::~PropertiesWindow()
{
    delete ui;
}

void PropertiesWindow::fillFields()
{
    const Config& config = Config::getInstance();
    QString value;
    ui->cityName->setText(config.getCity(value));
    ui->regionName->setText(config.getRegion(value));
    ui->evalDays->setValue(config.getEvaluationDays());
    ui->pathDocument->setText(config.getDocumentDir(value));
    ui->pathEvaluation->setText(config.getEvaluationDir(value));
}

void PropertiesWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when the window is restored,
    // and refilling then would overwrite edits that are not yet saved.
    if (!event->spontaneous())
        fillFields();
}

bool PropertiesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == w && event->type() == QEvent::KeyPress) {
        const QKeyEvent* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad flag is masked off so that Enter from the number pad counts as unmodified,
        // while Shift or Ctrl with Enter falls through to the page.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (enter && modifiers == Qt::NoModifier) {
            ui->buttonSave->click();
            return true;
        }
        if (key->matches(QKeySequence::Cancel)) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PropertiesWindow::on_buttonSave_clicked()
{
    Config& config = Config::getInstance();
    config.setCity(ui->cityName->text());
    config.setRegion(ui->regionName->text());
    config.setEvaluationDays(ui->evalDays->value());
    QString stored;
    // The paths are compared before storing, so documentPath_changed fires only when the folder
    // really differs; typing the same path back sends nothing.
    if (ui->pathDocument->text() != config.getDocumentDir(stored)) {
        config.setDocumentDir(ui->pathDocument->text());
        emit documentPath_changed();
    }
    config.setEvaluationDir(ui->pathEvaluation->text());
    // The embedded page accepts its edits before Config is written out.
    if (w)
        w->accept();
    config.save();
    accept();
}

void PropertiesWindow::on_buttonCancel_clicked()
{
    reject();
}

void PropertiesWindow::reject()
{
    if (w)
        w->reject();
    QDialog::reject();
}

void PropertiesWindow::on_buttonPathDocument_clicked()
{
    const QString folder = FileDialogs::existingDirectory(
        this, tr("Select target directory"), ui->pathDocument->text());
    // A null result leaves the field as it was, while an empty but non-null result would clear it.
    if (!folder.isNull())
        ui->pathDocument->setText(folder);
}

void PropertiesWindow::on_buttonPathEvaluation_clicked()
{
    const QString folder = FileDialogs::existingDirectory(
        this, tr("Select evaluations directory"), ui->pathEvaluation->text());
    if (!folder.isNull())
        ui->pathEvaluation->setText(folder);
}
