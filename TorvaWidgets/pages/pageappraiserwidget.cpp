/*
 * Edits one person taking part in a valuation through the generated form. Plain text fields get
 * setter and getter pairs from the macro below, dates go through the date fields' own setDate and
 * getDate, and the insurance limit and age go through FieldAccess and NumberField. setAppraiser
 * and setSpecialist change the isSpec flag and the appraiser part's visibility together, so
 * isSpecialist and isAppraiser match what the page shows. The getters write into the caller's
 * object and return it.
 */
#include "pages/pageappraiserwidget.h"
#include "ui_pageappraiserwidget.h"

#include "fields/editorfocus.h"
#include "fields/fieldaccess.h"
#include "fields/countvalidator.h"
#include "fields/moneyvalidator.h"
#include "fields/numberfield.h"

PageAppraiserWidget::PageAppraiserWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_PageAppraiserWidget)
    , isSpec(false)
{
    ui->setupUi(this);
    // The validators are installed once, before any value is set through setInsurLimit or
    // setAppraiserAge.
    MoneyValidator::install(*ui->insurLimit, MoneyValidator::Positive, MoneyValidator::WholeRubles);
    CountValidator::install(*ui->appraiserAge);
    setFocusPolicy(Qt::TabFocus);
    // isSpec is already false; this call shows the appraiser part to match.
    setAppraiser();
}

PageAppraiserWidget::~PageAppraiserWidget()
{
    delete ui;
}

void PageAppraiserWidget::setSpecialist()
{
    isSpec = true;
    // The part is only hidden: its fields keep their values and the getters still read them.
    ui->appraiserPart->hide();
}

void PageAppraiserWidget::setAppraiser()
{
    isSpec = false;
    ui->appraiserPart->show();
}

void PageAppraiserWidget::setAppraiser(bool appraiser)
{
    if (appraiser)
        setAppraiser();
    else
        setSpecialist();
}

bool PageAppraiserWidget::isSpecialist() const
{
    return isSpec;
}

bool PageAppraiserWidget::isAppraiser() const
{
    return !isSpec;
}

void PageAppraiserWidget::setFIO(bool visible)
{
    ui->fioPart->setVisible(visible);
}

bool PageAppraiserWidget::isFIO() const
{
    // Relative to the page, so the answer holds before the page is shown.
    return ui->firstname->isVisibleTo(this);
}

void PageAppraiserWidget::clear()
{
    ui->firstname->clear();
    ui->lastname->clear();
    ui->middlename->clear();
    ui->memberSRO->clear();
    ui->reestrSRO->clear();
    ui->diplomSerial->clear();
    ui->diplomNumber->clear();
    ui->diplomOrg->clear();
    ui->insurNumber->clear();
    ui->insurOrg->clear();
    ui->appraiserCategory->clear();
    ui->otherInfo->clear();
    ui->diplomDate->setDate(QDate());
    ui->insurDate->setDate(QDate());
    // -1 empties the number fields instead of writing a number.
    setInsurLimit(-1);
    setAppraiserAge(-1);
    // A new person inherits nothing of the one shown before.
    ui->location->clear();
    ui->locationSRO->clear();
}

// Defines one pair per plain text field: the setter replaces the text, and the getter fills the
// caller's string and returns it, so getLastName(s) can be used inside an expression.
#define KELMORA_TEXT_FIELD(setter, getter, field)                                                  \
    void PageAppraiserWidget::setter(const QString& value)                                         \
    {                                                                                              \
        ui->field->setText(value);                                                                 \
    }                                                                                              \
    QString& PageAppraiserWidget::getter(QString& retval) const                                    \
    {                                                                                              \
        retval = ui->field->text();                                                                \
        return retval;                                                                             \
    }

// The third argument names the form field, so setFirstName writes ui->firstname.
KELMORA_TEXT_FIELD(setFirstName, getFirstName, firstname)
KELMORA_TEXT_FIELD(setLastName, getLastName, lastname)
KELMORA_TEXT_FIELD(setMiddleName, getMiddleName, middlename)
KELMORA_TEXT_FIELD(setLocation, getLocation, location)
KELMORA_TEXT_FIELD(setMemberSRO, getMemberSRO, memberSRO)
KELMORA_TEXT_FIELD(setReestrSRO, getReestrSRO, reestrSRO)
KELMORA_TEXT_FIELD(setLocationSRO, getLocationSRO, locationSRO)
KELMORA_TEXT_FIELD(setDiplomSerial, getDiplomSerial, diplomSerial)
KELMORA_TEXT_FIELD(setDiplomNumber, getDiplomNumber, diplomNumber)
KELMORA_TEXT_FIELD(setDiplomOrg, getDiplomOrg, diplomOrg)
KELMORA_TEXT_FIELD(setInsurNumber, getInsurNumber, insurNumber)
KELMORA_TEXT_FIELD(setInsurOrg, getInsurOrg, insurOrg)
KELMORA_TEXT_FIELD(setAppraiserCategory, getAppraiserCategory, appraiserCategory)

#undef KELMORA_TEXT_FIELD

void PageAppraiserWidget::setDiplomDate(const QDate& value)
{
    ui->diplomDate->setDate(value);
}

QDate& PageAppraiserWidget::getDiplomDate(QDate& retval) const
{
    // The date field fills retval and returns it; this getter passes that along unchanged.
    return ui->diplomDate->getDate(retval);
}

void PageAppraiserWidget::setInsurDate(const QDate& value)
{
    ui->insurDate->setDate(value);
}

QDate& PageAppraiserWidget::getInsurDate(QDate& retval) const
{
    return ui->insurDate->getDate(retval);
}

void PageAppraiserWidget::setInsurLimit(int value)
{
    FieldAccess::setNumber(*ui->insurLimit, value);
}

int PageAppraiserWidget::getInsurLimit() const
{
    // Written through FieldAccess::setNumber but read through NumberField::rubles; the age field
    // uses FieldAccess both ways.
    return NumberField::rubles(*ui->insurLimit);
}

void PageAppraiserWidget::setAppraiserAge(int value)
{
    FieldAccess::setNumber(*ui->appraiserAge, value);
}

int PageAppraiserWidget::getAppraiserAge() const
{
    return FieldAccess::number(*ui->appraiserAge);
}

void PageAppraiserWidget::setOtherInfo(const QString& value)
{
    // Plain text both ways, so no formatting is stored or read back.
    ui->otherInfo->setPlainText(value);
}

QString& PageAppraiserWidget::getOtherInfo(QString& retval) const
{
    retval = ui->otherInfo->toPlainText();
    return retval;
}

void PageAppraiserWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // After the base handling, EditorFocus::handOn gets the last-name field as its target.
    EditorFocus::handOn(*this, *ui->lastname, *event);
}
