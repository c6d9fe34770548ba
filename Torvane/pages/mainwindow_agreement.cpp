/*
 * Moves agreement, bank guarantee and valuation job data between the evaluation returned by TV()
 * and the main window's fields. Each fill method raises the automated flag while it writes, then
 * clears each field's modified flag. Each read method copies field contents back into the
 * evaluation. Each isModified method ORs those flags, so together they tell whether the user
 * edited anything since the last fill. The date slots tie the finish date to the agreement date
 * and keep the report date between the valuation date and the finish date.
 */
#include "app/mainwindow.h"
#include "app/ui_mainwindow.h"

#include "dialogs/limitswindow.h"

#include "bank/bankguarantywidget.h"
#include "fields/dateeditwidget.h"
#include "fields/numberfield.h"
#include "fields/plaintexteditwidget.h"

#include "base/money.h"
#include "base/numbertext.h"
#include "evaluation/agreement.h"
#include "evaluation/evaluationjob.h"
#include "evaluation/torvane.h"
#include "records/bankguaranty.h"
#include "settings/config.h"

#include <QLineEdit>

namespace {

// Moves a date field as an edit would, so that the move counts as one.
void moveDate(DateEditWidget& field, const QDate& date)
{
    // The maximum is raised first, because a date past it would not be taken as given; the
    // qualified call goes straight to QDateTimeEdit and skips any DateEditWidget override.
    if (date > field.maximumDate())
        field.setMaximumDate(date);
    field.QDateTimeEdit::setDate(date);
}

} // namespace

void MainWindow::fillAgreement()
{
    // The previous value is restored at the end rather than cleared, so a fill run from inside
    // another automated step leaves the flag raised.
    const bool wasAutomated = automated;
    automated = true;
    Agreement& agreement = TV()->getAgreement();
    QString text;
    QDate date;
    Money amount;
    ui->agreeNumber->setText(agreement.getNumber(text));
    // Cleared after every write, so the fill itself never counts as a user change.
    ui->agreeNumber->setModified(false);
    ui->agreeDate->setDate(agreement.getDate(date));
    ui->agreeDate->setModified(false);
    ui->agreeLocation->setText(agreement.getLocation(text));
    ui->agreeLocation->setModified(false);
    ui->agreeAmount->setText(NumberText::money(agreement.getAmount(amount)));
    ui->agreeAmount->setModified(false);

    // The BIC first: a new BIC empties the bank name.
    BankGuaranty& guaranty = agreement.getBankGuaranty();
    ui->bankGuaranty->setBIC(guaranty.getBIC(text));
    ui->bankGuaranty->setName(guaranty.getBank(text));
    ui->bankGuaranty->setDate(guaranty.getDate(date));
    ui->bankGuaranty->setLimit(guaranty.getLimit(amount));
    ui->bankGuaranty->setNumber(guaranty.getNumber(text));
    // Kept as the baseline that isModifiedAgreement compares the check box against.
    guarantyResponsibilityFilled = guaranty.getResponsibility();
    ui->bankGuaranty->setAdditionalResponsibility(guarantyResponsibilityFilled);
    ui->bankGuaranty->clearModified();
    automated = wasAutomated;
}

void MainWindow::readAgreement()
{
    Agreement& agreement = TV()->getAgreement();
    QString text;
    QDate date;
    Money amount;
    agreement.setNumber(ui->agreeNumber->text());
    agreement.setDate(ui->agreeDate->getDate(date));
    agreement.setLocation(ui->agreeLocation->text());
    agreement.setAmount(NumberField::money(*ui->agreeAmount));

    BankGuaranty& guaranty = agreement.getBankGuaranty();
    guaranty.setBIC(ui->bankGuaranty->getBIC(text));
    guaranty.setBank(ui->bankGuaranty->getName(text));
    guaranty.setDate(ui->bankGuaranty->getDate(date));
    guaranty.setNumber(ui->bankGuaranty->getNumber(text));
    // Read as money, so a sum with kopecks keeps them.
    guaranty.setLimit(ui->bankGuaranty->getLimit(amount));
    guaranty.setResponsibility(ui->bankGuaranty->getAdditionalResponsibility());
}

bool MainWindow::isModifiedAgreement()
{
    // The guaranty editor leaves its check box out; a toggle alone is still
    // the user's change.
    return ui->agreeNumber->isModified() || ui->agreeDate->isModified()
        || ui->agreeLocation->isModified() || ui->agreeAmount->isModified()
        || ui->bankGuaranty->isModified()
        || ui->bankGuaranty->getAdditionalResponsibility() != guarantyResponsibilityFilled;
}

void MainWindow::fillEvaluationJob()
{
    const bool wasAutomated = automated;
    automated = true;
    EvaluationJob& job = TV()->getEvaluationJob();
    QString text;
    QDate date;
    ui->evaluationDate->setDate(job.getDate(date));
    ui->evaluationDate->setModified(false);
    // A stored deadline is shown, capped at evaluationFinishCeiling; without one, a default is
    // proposed from the agreement date. Both branches read agreeDate, so fillAgreement must have
    // filled it first.
    if (job.getFinishDate(date).isValid()) {
        // The agreement date is the floor: a stored deadline before it is
        // raised to it.
        ui->agreeDate->getDate(evaluationFinishFloor);
        ui->evaluationFinish->setFloor(evaluationFinishFloor);
        ui->evaluationFinish->setDate(qMin(date, evaluationFinishCeiling));
    } else {
        defaultEvaluationDays();
    }
    ui->evaluationFinish->setModified(false);
    ui->evaluationGoal->setText(job.getGoal(text));
    ui->evaluationGoal->setModified(false);
    ui->evaluationEstimationAndLimits->setPlainText(job.getInputLimits(text));
    ui->evaluationEstimationAndLimits->setModified(false);
    ui->evaluationResultLimits->setText(job.getResultLimits(text));
    ui->evaluationResultLimits->setModified(false);
    ui->evaluationUsage->setText(job.getUsage(text));
    ui->evaluationUsage->setModified(false);
    automated = wasAutomated;
}

void MainWindow::readEvaluationJob()
{
    EvaluationJob& job = TV()->getEvaluationJob();
    QDate date;
    job.setDate(ui->evaluationDate->getDate(date));
    job.setFinishDate(ui->evaluationFinish->getDate(date));
    job.setGoal(ui->evaluationGoal->text());
    job.setInputLimits(ui->evaluationEstimationAndLimits->toPlainText());
    job.setResultLimits(ui->evaluationResultLimits->text());
    job.setUsage(ui->evaluationUsage->text());
}

bool MainWindow::isModifiedEvaluationJob()
{
    return ui->evaluationDate->isModified() || ui->evaluationFinish->isModified()
        || ui->evaluationGoal->isModified() || ui->evaluationEstimationAndLimits->isModified()
        || ui->evaluationResultLimits->isModified() || ui->evaluationUsage->isModified();
}

void MainWindow::defaultEvaluationDays()
{
    // For example, with 10 configured days the proposed deadline is the agreement date plus 10
    // days, unless evaluationFinishCeiling is earlier, in which case the ceiling wins.
    // evaluationFinishFloor is refreshed along the way.
    const int days = Config::getInstance().getEvaluationDays();
    ui->agreeDate->getDate(evaluationFinishFloor);
    ui->evaluationFinish->setFloor(evaluationFinishFloor);
    const QDate proposed = evaluationFinishFloor.addDays(days);
    ui->evaluationFinish->setDate(qMin(proposed, evaluationFinishCeiling));
}

void MainWindow::on_agreeDate_dateChanged(const QDate&)
{
    // Skipped during fills, so loading an agreement does not overwrite the stored deadline with a
    // default.
    if (automated)
        return;
    defaultEvaluationDays();
}

// The report date stays between the valuation date and the deadline. An empty
// field signals a stand-in date, so the fields are asked, not the signals.
void MainWindow::on_evaluationDate_dateChanged(const QDate&)
{
    QDate date;
    QDate report;
    // Only raises the report date; a report date already on or after the valuation date is left
    // alone.
    if (ui->evaluationDate->getDate(date).isValid()
        && ui->evaluationReportDate->getDate(report).isValid() && report < date)
        moveDate(*ui->evaluationReportDate, date);
}

void MainWindow::on_evaluationFinish_dateChanged(const QDate&)
{
    QDate date;
    QDate report;
    // Only lowers the report date, and only when it lies past the deadline.
    if (ui->evaluationFinish->getDate(date).isValid()
        && ui->evaluationReportDate->getDate(report).isValid() && report > date)
        moveDate(*ui->evaluationReportDate, date);
}

void MainWindow::on_evaluationReportToday_clicked()
{
    QDate today = QDate::currentDate();
    QDate floor;
    QDate ceiling;
    // Clamped to the deadline first and then to the valuation date, so if the valuation date lies
    // after the deadline, the valuation date wins.
    if (ui->evaluationFinish->getDate(ceiling).isValid())
        today = qMin(today, ceiling);
    if (ui->evaluationDate->getDate(floor).isValid())
        today = qMax(today, floor);
    moveDate(*ui->evaluationReportDate, today);
}

void MainWindow::on_buttonStdAssumption_clicked()
{
    // Freed with the window.
    LimitsWindow* picker = new LimitsWindow(ui->assumptions, this);
    // The picker is non-modal, so each click opens another picker bound to the assumptions field.
    picker->show();
}
