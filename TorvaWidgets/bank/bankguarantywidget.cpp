/*
 * Guaranty block editor made of line edits, a date field, a sum field with MoneyValidator
 * installed and read back through NumberField, and a check box that enables or disables every
 * other field. Like BankAccountWidget, it implements BankAccountInterface and uses the same bic
 * flag with BankEditorSupport. Unlike it, setBIC never calls the listener and setRAccount does
 * nothing, so a lookup can change only the bank name.
 */
#include "bank/bankguarantywidget.h"
#include "ui_bankguarantywidget.h"

#include "bank/bankeditorsupport.h"
#include "fields/editorfocus.h"
#include "fields/fieldaccess.h"
#include "fields/moneyvalidator.h"
#include "fields/numberfield.h"

#include "base/money.h"
#include "base/numbertext.h"

BankGuarantyWidget::BankGuarantyWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::BankGuarantyWidget)
    , action(nullptr)
    , bic(false)
{
    ui->setupUi(this);
    MoneyValidator::install(*ui->guarantyLimit);
    setFocusPolicy(Qt::TabFocus);
}

BankGuarantyWidget::~BankGuarantyWidget()
{
    delete ui;
}

void BankGuarantyWidget::registerListener(BankAccountListener& listener)
{
    // Only one listener is kept; a second call replaces the first.
    action = &listener;
}

void BankGuarantyWidget::setBIC(const QString& value)
{
    ui->guarantyBIC->setText(value);
}

QString& BankGuarantyWidget::getBIC(QString& retval)
{
    retval = ui->guarantyBIC->text();
    return retval;
}

void BankGuarantyWidget::setName(const QString& value)
{
    ui->guarantyBankName->setText(value);
}

QString& BankGuarantyWidget::getName(QString& retval) const
{
    retval = ui->guarantyBankName->text();
    return retval;
}

void BankGuarantyWidget::setRAccount(const QString&) { }

void BankGuarantyWidget::setNumber(const QString& value)
{
    ui->guarantyNumber->setText(value);
}

QString& BankGuarantyWidget::getNumber(QString& retval) const
{
    retval = ui->guarantyNumber->text();
    return retval;
}

void BankGuarantyWidget::setDate(const QDate& value)
{
    ui->guarantyDate->setDate(value);
}

QDate& BankGuarantyWidget::getDate(QDate& retval) const
{
    // The date field fills retval itself and returns it.
    return ui->guarantyDate->getDate(retval);
}

void BankGuarantyWidget::setLimit(int value)
{
    FieldAccess::setNumber(*ui->guarantyLimit, value);
}

int BankGuarantyWidget::getLimit() const
{
    return NumberField::rubles(*ui->guarantyLimit);
}

void BankGuarantyWidget::setLimit(const Money& value)
{
    ui->guarantyLimit->setText(NumberText::money(value));
}

Money& BankGuarantyWidget::getLimit(Money& retval) const
{
    retval = NumberField::money(*ui->guarantyLimit);
    return retval;
}

void BankGuarantyWidget::setAdditionalResponsibility(bool flag)
{
    ui->guarantyAdditionalResponsibility->setChecked(flag);
    // setChecked emits toggled only when the state changes, so this call sets the enabled state
    // even when the box already had this value.
    setEnabledGuarancyFields(flag);
}

bool BankGuarantyWidget::getAdditionalResponsibility() const
{
    return ui->guarantyAdditionalResponsibility->isChecked();
}

bool BankGuarantyWidget::isModified() const
{
    // The check box is not counted as a modification.
    return ui->guarantyBIC->isModified() || ui->guarantyBankName->isModified()
        || ui->guarantyLimit->isModified() || ui->guarantyNumber->isModified()
        || ui->guarantyDate->isModified();
}

void BankGuarantyWidget::clearModified()
{
    ui->guarantyBIC->setModified(false);
    ui->guarantyBankName->setModified(false);
    ui->guarantyDate->setModified(false);
    ui->guarantyLimit->setModified(false);
    ui->guarantyNumber->setModified(false);
}

void BankGuarantyWidget::clear()
{
    // The BIC is cleared directly: clear() emits no textEdited, so the flag stays down and the
    // listener is not asked.
    ui->guarantyBIC->clear();
    setName(QString());
    setRAccount(QString());
    ui->guarantyNumber->clear();
    // An absent guaranty has no issue date.
    ui->guarantyDate->setDate(QDate());
    ui->guarantyLimit->clear();
    // Clearing is done by the program, so the modified flags are reset after it.
    clearModified();
}

void BankGuarantyWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Focus arriving on the block goes to the guaranty number, not to the BIC field.
    EditorFocus::handOn(*this, *ui->guarantyNumber, *event);
}

void BankGuarantyWidget::on_guarantyBIC_textEdited(const QString&)
{
    // textEdited fires only for user edits, so a BIC shown through setBIC never raises the flag.
    bic = true;
    BankEditorSupport::emptyBankName(*ui->guarantyBankName);
}

void BankGuarantyWidget::on_guarantyBIC_editingFinished()
{
    // The listener may write the bank name back through setName; any setRAccount call it makes is
    // ignored.
    if (BankEditorSupport::takeBicChange(bic, ui->guarantyBIC->text()) && action)
        action->doAction(BankAccountListener::changeBIC, *this);
}

void BankGuarantyWidget::on_guarantyAdditionalResponsibility_toggled(bool checked)
{
    // Runs for clicks and for setChecked calls that change the state alike.
    setEnabledGuarancyFields(checked);
}

void BankGuarantyWidget::setEnabledGuarancyFields(bool enabled)
{
    // The check box itself is not disabled, so the block can always be switched back on.
    ui->guarantyBankName->setEnabled(enabled);
    ui->guarantyBIC->setEnabled(enabled);
    ui->guarantyDate->setEnabled(enabled);
    ui->guarantyLimit->setEnabled(enabled);
    ui->guarantyNumber->setEnabled(enabled);
}
