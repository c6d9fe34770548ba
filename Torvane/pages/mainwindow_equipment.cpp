// The equipment and repair page.
#include "app/mainwindow.h"
#include "app/ui_mainwindow.h"

#include "base/money.h"
#include "base/numbertext.h"
#include "fields/numberfield.h"
#include "pages/equipmenttablemodel.h"
#include "evaluation/torvane.h"
#include "records/equipment.h"
#include "records/equipmenttable.h"

#include <QTableView>

#include <utility>

void MainWindow::fillEquipment()
{
    Equipment& e = TV()->getEquipment();
    QString text;
    Money cost;
    // The repair cost is shown as money text; the one text buffer serves both string getters
    // below.
    ui->repairAmount->setText(NumberText::money(e.getRepairCost(cost)));
    ui->repairSoft->setText(e.getRepairSoft(text));
    ui->repairSoftSerial->setText(e.getRepairSoftSerial(text));
    // Each table model is paired with its view so all three get the same handling.
    const std::pair<EquipmentTableModel*, QTableView*> tables[] = { { eqAddM, ui->tableAppendEquipment },
        { eqDelM, ui->tableRemoveEquipment }, { eqReplM, ui->tableReplaceEquipment } };
    for (const auto& table : tables) {
        table.first->refresh();
        // Cleared after the refresh so loading does not count as an edit.
        table.first->setModified(false);
        table.second->resizeColumnsToContents();
    }
}

void MainWindow::readEquipment()
{
    Equipment& e = TV()->getEquipment();
    // Only the three repair fields are read. Table lines are changed directly in the models'
    // tables by the add and delete handlers.
    e.setRepairCost(NumberField::money(*ui->repairAmount));
    e.setRepairSoft(ui->repairSoft->text());
    e.setRepairSoftSerial(ui->repairSoftSerial->text());
}

bool MainWindow::isModifiedEquipment()
{
    return ui->repairAmount->isModified() || ui->repairSoft->isModified() || ui->repairSoftSerial->isModified()
        || eqAddM->isModified() || eqDelM->isModified() || eqReplM->isModified();
}

void MainWindow::addEquipmentLine(EquipmentTableModel* model)
{
    EquipmentTable& table = model->getTable();
    // Inserting at lineCount appends: with 3 lines, the new one goes to index 3.
    table.insertLine(table.lineCount());
    // Marked before the refresh, so the view shows the new line and isModifiedEquipment reports
    // it.
    model->setModified(true);
    model->refresh();
}

void MainWindow::delEquipmentLine(EquipmentTableModel* model, QTableView* view)
{
    EquipmentTable& table = model->getTable();
    // Nothing to delete in an empty table.
    if (table.lineCount() == 0)
        return;
    // A row outside the lines, such as that of no current cell, is ignored.
    table.removeLine(view->currentIndex().row());
    model->setModified(true);
    model->refresh();
}

void MainWindow::on_addAppendedEquipment_clicked()
{
    addEquipmentLine(eqAddM);
}

void MainWindow::on_delAppendedEquipment_clicked()
{
    delEquipmentLine(eqAddM, ui->tableAppendEquipment);
}

void MainWindow::on_addRemovedEquipment_clicked()
{
    addEquipmentLine(eqDelM);
}

void MainWindow::on_delRemovedEquipment_clicked()
{
    delEquipmentLine(eqDelM, ui->tableRemoveEquipment);
}

void MainWindow::on_addReplaceEquipment_clicked()
{
    addEquipmentLine(eqReplM);
}

void MainWindow::on_delReplaceEquipment_clicked()
{
    delEquipmentLine(eqReplM, ui->tableReplaceEquipment);
}
