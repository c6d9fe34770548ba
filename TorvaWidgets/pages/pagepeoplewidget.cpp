/*
 * Edits one person's details in line edits, a document-kind combo box, date fields, a check box
 * and a bank details widget. The businessVisible flag decides which group of fields is shown and
 * enabled, and which of the two address fields setAddress and getAddress use. A macro generates
 * the plain text setters and getters. Each getter fills the caller's variable and returns it.
 * Modified state is tracked per field, so a caller loads the page, resets the flags, and later
 * polls them.
 */
#include "pages/pagepeoplewidget.h"
#include "ui_pagepeoplewidget.h"

#include "fields/editorfocus.h"
#include "fields/widgetutils.h"

PagePeopleWidget::PagePeopleWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PagePeopleWidget)
    , businessVisible(false)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::TabFocus);
    // The initializer already set the flag to false; this call also brings the form's widgets into
    // the matching state, whatever the designer file left them in.
    setBusinessVisible(false);
}

PagePeopleWidget::~PagePeopleWidget()
{
    delete ui;
}

void PagePeopleWidget::setBusinessVisible(bool visible)
{
    businessVisible = visible;
    // Fields of the business group are hidden and disabled together, so a disabled field cannot be
    // reached by Tab while it is invisible; labels are only hidden.
    ui->bankAccount->setVisible(visible);
    ui->bankAccount->setEnabled(visible);
    ui->ogrn->setVisible(visible);
    ui->ogrn->setEnabled(visible);
    ui->ogrnLabel->setVisible(visible);
    ui->ogrnDate->setVisible(visible);
    ui->ogrnDate->setEnabled(visible);
    ui->ogrnDateLabel->setVisible(visible);
    ui->groupBux->setVisible(visible);
    ui->groupBux->setEnabled(visible);
    ui->usno->setVisible(visible);
    ui->usno->setEnabled(visible);
    ui->addressB->setVisible(visible);
    ui->addressBLabel->setVisible(visible);
    // The identity document group is the one part that works the opposite way: shown for a private
    // person, hidden for an entrepreneur.
    ui->groupIdentDoc->setVisible(!visible);
}

bool PagePeopleWidget::isBusinessVisible() const
{
    return businessVisible;
}

void PagePeopleWidget::setDocTypeList(const QMap<int, QString>& list)
{
    WidgetUtils::fillLookup(ui->docType, list);
}

// Expands into one setter and one getter per line edit. For example, KELMORA_TEXT_FIELD(setINN,
// getINN, inn) writes and reads ui->inn. The getter returns its argument, so a call can be used
// inside an expression.
#define KELMORA_TEXT_FIELD(setter, getter, field)                                                  \
    void PagePeopleWidget::setter(const QString& value)                                            \
    {                                                                                              \
        ui->field->setText(value);                                                                 \
    }                                                                                              \
    QString& PagePeopleWidget::getter(QString& retval) const                                       \
    {                                                                                              \
        retval = ui->field->text();                                                                \
        return retval;                                                                             \
    }

KELMORA_TEXT_FIELD(setFirstName, getFirstName, firstname)
KELMORA_TEXT_FIELD(setMiddleName, getMiddleName, middlename)
KELMORA_TEXT_FIELD(setLastName, getLastName, lastname)
KELMORA_TEXT_FIELD(setPhone, getPhone, phone)
KELMORA_TEXT_FIELD(setEmail, getEmail, email)
KELMORA_TEXT_FIELD(setINN, getINN, inn)
KELMORA_TEXT_FIELD(setDocSerial, getDocSerial, docSerial)
KELMORA_TEXT_FIELD(setDocNumber, getDocNumber, docNumber)
KELMORA_TEXT_FIELD(setDocGov, getDocGov, docGov)
KELMORA_TEXT_FIELD(setOGRN, getOGRN, ogrn)
KELMORA_TEXT_FIELD(setBux, getBux, bux)
KELMORA_TEXT_FIELD(setBuxPost, getBuxPost, buxPost)

#undef KELMORA_TEXT_FIELD

void PagePeopleWidget::setAddress(const QString& value)
{
    (businessVisible ? ui->addressB : ui->address)->setText(value);
}

QString& PagePeopleWidget::getAddress(QString& retval) const
{
    // The field is chosen on every call, so text set in one mode is not read back after the mode
    // changes.
    retval = (businessVisible ? ui->addressB : ui->address)->text();
    return retval;
}

void PagePeopleWidget::setDocType(const QString& value)
{
    ui->docType->setEditText(value);
}

QString& PagePeopleWidget::getDocType(QString& retval) const
{
    // On an editable combo box currentText is the edit text, so this returns whatever setDocType
    // put there or what the user typed.
    retval = ui->docType->currentText();
    return retval;
}

void PagePeopleWidget::setDocDate(const QDate& value)
{
    ui->docDate->setDate(value);
}

QDate& PagePeopleWidget::getDocDate(QDate& retval) const
{
    return ui->docDate->getDate(retval);
}

void PagePeopleWidget::setOGRNDate(const QDate& value)
{
    ui->ogrnDate->setDate(value);
}

QDate& PagePeopleWidget::getOGRNDate(QDate& retval) const
{
    return ui->ogrnDate->getDate(retval);
}

void PagePeopleWidget::setUsno(bool value)
{
    ui->usno->setChecked(value);
}

bool PagePeopleWidget::getUsno() const
{
    return ui->usno->isChecked();
}

BankAccountWidget& PagePeopleWidget::getBankAccount()
{
    return *ui->bankAccount;
}

bool PagePeopleWidget::isModified() const
{
    // The || chain stops at the first modified field; the order has no other effect.
    return ui->firstname->isModified() || ui->middlename->isModified() || ui->lastname->isModified()
        || ui->phone->isModified() || ui->email->isModified() || ui->inn->isModified()
        || ui->docNumber->isModified() || ui->docType->isModified() || ui->docSerial->isModified()
        || ui->docDate->isModified() || ui->docGov->isModified() || ui->address->isModified()
        || ui->addressB->isModified() || ui->ogrn->isModified() || ui->ogrnDate->isModified()
        || ui->usno->isModified() || ui->bux->isModified() || ui->buxPost->isModified();
}

void PagePeopleWidget::clearModified()
{
    ui->firstname->setModified(false);
    ui->middlename->setModified(false);
    ui->lastname->setModified(false);
    ui->phone->setModified(false);
    ui->email->setModified(false);
    ui->inn->setModified(false);
    ui->docNumber->setModified(false);
    ui->docType->setModified(false);
    ui->docSerial->setModified(false);
    ui->docDate->setModified(false);
    ui->docGov->setModified(false);
    ui->address->setModified(false);
    ui->addressB->setModified(false);
    ui->ogrn->setModified(false);
    ui->ogrnDate->setModified(false);
    ui->usno->setModified(false);
    ui->bux->setModified(false);
    ui->buxPost->setModified(false);
}

void PagePeopleWidget::clear()
{
    ui->firstname->clear();
    ui->middlename->clear();
    ui->lastname->clear();
    // Goes through setAddress, so only the address field of the current mode is emptied.
    setAddress(QString());
    ui->phone->clear();
    ui->email->clear();
    ui->inn->clear();
    ui->docNumber->clear();
    ui->docSerial->clear();
    ui->docDate->setDate(QDate());
    ui->docGov->clear();
    ui->ogrn->clear();
    ui->ogrnDate->setDate(QDate());
    ui->docType->setEditText(QString());
    ui->usno->setChecked(false);
    ui->bux->clear();
    ui->buxPost->clear();
    // Runs after all fields are emptied, so the emptied page reads as unmodified.
    clearModified();
    // The bank details are emptied last and on their own, because their modified state is kept
    // apart from the page's.
    ui->bankAccount->clear();
}

void PagePeopleWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The base handler runs first; the event is then given to EditorFocus::handOn with the last
    // name field.
    EditorFocus::handOn(*this, *ui->lastname, *event);
}
