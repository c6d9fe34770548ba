// The harmonization page.
#include "app/mainwindow.h"
#include "app/ui_mainwindow.h"

#include "base/money.h"
#include "base/numbertext.h"
#include "pages/criteriontablemodel.h"
#include "evaluation/evaluationjob.h"
#include "evaluation/harmonization.h"
#include "evaluation/torvane.h"
#include "pages/harmonizationtablemodel.h"

#include <QHeaderView>

namespace {

void fitColumns(QTableView* view)
{
    // Columns first fit their contents, then the first column takes up any width left.
    view->resizeColumnsToContents();
    view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

} // namespace

void MainWindow::fillHarmonization()
{
    QDate date;
    ui->evaluationReportDate->setDate(TV()->getEvaluationJob().getReportDate(date));
    // Each field's modified flag is cleared right after it is set, so loading does not count as an
    // edit.
    ui->evaluationReportDate->setModified(false);
    QString text;
    ui->assumptions->setPlainText(TV()->getHarmonization().getAssumptions(text));
    ui->assumptions->setModified(false);
    criterianM->refresh();
    criterianM->setModified(false);
    fitColumns(ui->tableCriterion);
    harmonizationM->refresh();
    fitColumns(ui->tableHarmonization);
    // Refreshes the harmonization table and shows the harmonized cost for the loaded data.
    on_harmonizedCost_changed();
}

void MainWindow::readHarmonization()
{
    QDate date;
    // Criteria are not read here, because the add and delete handlers change them in the
    // harmonization directly.
    TV()->getEvaluationJob().setReportDate(ui->evaluationReportDate->getDate(date));
    TV()->getHarmonization().setAssumptions(ui->assumptions->toPlainText());
}

bool MainWindow::isModifiedHarmonization()
{
    // The harmonization table is not checked, only the date, the assumptions and the criteria.
    return ui->evaluationReportDate->isModified() || ui->assumptions->isModified() || criterianM->isModified();
}

void MainWindow::on_buttonAddCriterion_clicked()
{
    Harmonization& h = TV()->getHarmonization();
    // Adding at countCriterion appends after the last criterion.
    h.addCriterion(h.countCriterion());
    criterianM->setModified(true);
    criterianM->refresh();
}

void MainWindow::on_buttonDelCriterion_clicked()
{
    Harmonization& h = TV()->getHarmonization();
    // The row is -1 when there is no current cell, which the check below rejects.
    const int row = ui->tableCriterion->currentIndex().row();
    // The last row holds the totals, not a criterion.
    if (row < 0 || row >= h.countCriterion())
        return;
    h.delCriterion(row);
    criterianM->setModified(true);
    criterianM->refresh();
}

void MainWindow::on_harmonizedCost_changed()
{
    // The table is refreshed before the cost label, so both show the same state.
    harmonizationM->refresh();
    fitColumns(ui->tableHarmonization);
    Money cost;
    ui->costHarmonized->setText(NumberText::money(TV()->getHarmonization().getCost(cost)));
}
