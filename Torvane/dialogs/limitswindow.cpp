/*
 * Lets the user pick a standard text from a section and insert it into the editor given at
 * construction. The section combo drives LimitsModel::section, and the list shows that section's
 * texts. A double click or Insert puts the chosen text at the editor's cursor. Only the window
 * geometry is kept between sessions, under the key LimitsWindow.
 */
#include "dialogs/limitswindow.h"
#include "ui_limitswindow.h"

#include "dialogs/dialogresources.h"
#include "dialogs/limitsectionsmodel.h"
#include "dialogs/limitsmodel.h"
#include "settings/config.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

namespace {

const QString windowName = QStringLiteral("LimitsWindow");

} // namespace

LimitsWindow::LimitsWindow(QPlainTextEdit* dest, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_LimitsWindow)
    , dest(dest)
    , model(new LimitsModel())
    , modelS(new LimitSectionsModel())
{
    initDialogResources();
    ui->setupUi(this);
    QVariant state;
    QVariant geometry;
    Config::getInstance().getWindowSettings(windowName, state, geometry);
    restoreGeometry(geometry.toByteArray());
    ui->listView->setModel(model);
    ui->section->setModel(modelS);
    // Opens on the first section, which matches the combo's first row.
    model->section(0);
}

LimitsWindow::~LimitsWindow()
{
    delete ui;
    delete model;
    delete modelS;
}

void LimitsWindow::on_section_currentIndexChanged(int index)
{
    model->section(index);
    // Clearing the current item keeps Insert from using a row of the previous section.
    ui->listView->setCurrentIndex(QModelIndex());
}

void LimitsWindow::on_listView_doubleClicked(const QModelIndex& index)
{
    insert(index);
}

void LimitsWindow::on_buttonInsert_clicked()
{
    insert(ui->listView->currentIndex());
}

void LimitsWindow::on_buttonClose_clicked()
{
    close();
}

void LimitsWindow::insert(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString text = model->data(index, Qt::DisplayRole).toString();
    dest->insertPlainText(QStringLiteral("%1\n\n").arg(text));
}

void LimitsWindow::closeEvent(QCloseEvent* event)
{
    // Saves an empty state, since this dialog restores only its geometry.
    Config::getInstance().setWindowSettings(windowName, QVariant(), saveGeometry());
    QDialog::closeEvent(event);
}
