/*
 * Combines the organization page, the logo widget and the company's insurance policy fields into
 * one company page. getOrg and getLogo return the organization page and the logo by reference, and
 * callers fill them directly. The policy fields have their own setters and getters here. clear
 * empties all three parts.
 */
#include "pages/pageorgappraiserwidget.h"
#include "ui_pageorgappraiserwidget.h"

#include "fields/editorfocus.h"
#include "fields/fieldaccess.h"
#include "fields/moneyvalidator.h"
#include "fields/numberfield.h"

PageOrgAppraiserWidget::PageOrgAppraiserWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_PageOrgAppraiserWidget)
{
    ui->setupUi(this);
    MoneyValidator::install(
        *ui->policeLimit, MoneyValidator::Positive, MoneyValidator::WholeRubles);
    // The additional-liability box stays hidden and disabled, and clear checks it, so the policy
    // fields stay enabled and its toggle slot does nothing.
    ui->policeAdditionalResponsibility->hide();
    ui->policeAdditionalResponsibility->setEnabled(false);
    setEnabledPolicyFields(true);
    setFocusPolicy(Qt::TabFocus);
    // Run last, so the hidden box starts checked and the policy date starts empty.
    clear();
}

PageOrgAppraiserWidget::~PageOrgAppraiserWidget()
{
    delete ui;
}

void PageOrgAppraiserWidget::clear()
{
    ui->pageOrg->clear();
    ui->logo->clear();
    ui->policeNumber->clear();
    ui->policeLimit->clear();
    ui->policeInsurer->clear();
    ui->policeAdditionalResponsibility->setChecked(true);
    // A new company inherits nothing of the one shown before.
    ui->policyDate->setDate(QDate());
}

PageOrgWidget& PageOrgAppraiserWidget::getOrg()
{
    return *ui->pageOrg;
}

LogoWidget& PageOrgAppraiserWidget::getLogo()
{
    return *ui->logo;
}

void PageOrgAppraiserWidget::setPolicyNumber(const QString& value)
{
    ui->policeNumber->setText(value);
}

QString& PageOrgAppraiserWidget::getPolicyNumber(QString& retval) const
{
    retval = ui->policeNumber->text();
    return retval;
}

void PageOrgAppraiserWidget::setPolicyDate(const QDate& value)
{
    ui->policyDate->setDate(value);
}

QDate& PageOrgAppraiserWidget::getPolicyDate(QDate& retval) const
{
    return ui->policyDate->getDate(retval);
}

void PageOrgAppraiserWidget::setPolicyInsurer(const QString& value)
{
    ui->policeInsurer->setText(value);
}

QString& PageOrgAppraiserWidget::getPolicyInsurer(QString& retval) const
{
    retval = ui->policeInsurer->text();
    return retval;
}

void PageOrgAppraiserWidget::setPolicyLimit(int value)
{
    FieldAccess::setNumber(*ui->policeLimit, value);
}

int PageOrgAppraiserWidget::getPolicyLimit() const
{
    // Written through FieldAccess::setNumber, read through NumberField::rubles.
    return NumberField::rubles(*ui->policeLimit);
}

void PageOrgAppraiserWidget::setPolicyAdditionalResponsibility(bool)
{
    // Whatever the argument, this also re-enables all four policy fields on each call.
    ui->policeAdditionalResponsibility->setChecked(true);
    setEnabledPolicyFields(true);
}

bool PageOrgAppraiserWidget::getPolicyAdditionalResponsibility() const
{
    return true;
}

void PageOrgAppraiserWidget::on_policeAdditionalResponsibility_toggled(bool) { }

void PageOrgAppraiserWidget::setEnabledPolicyFields(bool enabled)
{
    ui->policeInsurer->setEnabled(enabled);
    ui->policeLimit->setEnabled(enabled);
    ui->policeNumber->setEnabled(enabled);
    ui->policyDate->setEnabled(enabled);
}

void PageOrgAppraiserWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    EditorFocus::handOn(*this, *ui->pageOrg, *event);
}
