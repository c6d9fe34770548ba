/*
 * Bank details editor that implements BankAccountInterface, so that a BankAccountListener can look
 * up the bank by BIC and write the name and correspondent account back. The bic flag links the two
 * BIC slots: a user edit sets it and empties the name, and the end of editing passes it to
 * BankEditorSupport::takeBicChange, which decides whether the listener is called. setBIC instead
 * calls the listener directly.
 */
#include "bank/bankaccountwidget.h"
#include "ui_bankaccountwidget.h"

#include "bank/bankeditorsupport.h"
#include "fields/editorfocus.h"

BankAccountWidget::BankAccountWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::BankAccountWidget)
    , action(nullptr)
    , bic(false)
    , nextFocusWidget(nullptr)
{
    ui->setupUi(this);
    // The block takes focus only by Tab, and focusInEvent passes it on to the BIC field.
    setFocusPolicy(Qt::TabFocus);
}

BankAccountWidget::~BankAccountWidget()
{
    delete ui;
}

void BankAccountWidget::registerListener(BankAccountListener& listener)
{
    // Only one listener is kept; a second call replaces the first.
    action = &listener;
}

void BankAccountWidget::setBIC(const QString& value)
{
    ui->bic->setText(value);
    // The listener is called even when the value is unchanged or empty.
    if (action)
        action->doAction(BankAccountListener::changeBIC, *this);
}

QString& BankAccountWidget::getBIC(QString& retval)
{
    retval = ui->bic->text();
    return retval;
}

void BankAccountWidget::setName(const QString& value)
{
    ui->bank->setText(value);
}

QString& BankAccountWidget::getName(QString& retval) const
{
    retval = ui->bank->text();
    return retval;
}

void BankAccountWidget::setAccount(const QString& value)
{
    ui->account->setText(value);
}

QString& BankAccountWidget::getAccount(QString& retval) const
{
    retval = ui->account->text();
    return retval;
}

void BankAccountWidget::setRAccount(const QString& value)
{
    ui->raccount->setText(value);
}

QString& BankAccountWidget::getRAccount(QString& retval) const
{
    retval = ui->raccount->text();
    return retval;
}

bool BankAccountWidget::isModified() const
{
    return ui->bic->isModified() || ui->account->isModified() || ui->raccount->isModified();
}

void BankAccountWidget::clearModified()
{
    ui->bic->setModified(false);
    ui->account->setModified(false);
    ui->raccount->setModified(false);
}

void BankAccountWidget::clear()
{
    // setBIC tells the listener about the empty BIC first; clearing the name and correspondent
    // account next overwrites anything it filled in.
    setBIC(QString());
    setName(QString());
    setRAccount(QString());
    ui->account->clear();
    // Clearing is done by the program, so the modified flags are reset after it.
    clearModified();
}

void BankAccountWidget::setNextFocusWidget(QWidget* widget)
{
    nextFocusWidget = widget;
    // A null widget leaves the tab order as it was.
    if (widget)
        QWidget::setTabOrder(ui->account, widget);
}

void BankAccountWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    EditorFocus::handOn(*this, *ui->bic, *event);
}

void BankAccountWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
}

// textEdited fires only for user edits, not for setText, so a BIC set by the program never raises
// the flag.
void BankAccountWidget::on_bic_textEdited(const QString&)
{
    bic = true;
    BankEditorSupport::emptyBankName(*ui->bank);
}

void BankAccountWidget::on_bic_editingFinished()
{
    // Ending an edit with no user change since the last end, for example when focus merely passes
    // through the field, does not call the listener.
    if (BankEditorSupport::takeBicChange(bic, ui->bic->text()) && action)
        action->doAction(BankAccountListener::changeBIC, *this);
}
