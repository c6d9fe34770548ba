/*
 * Edits one legal entity through plain text fields, the OGRN date, the simplified-taxation box and
 * an embedded bank-account widget. The macro below writes setter and getter pairs for the text
 * fields, and the getters fill the caller's string and return it. Modified tracking goes through
 * each field's own flag and leaves out the bank account. clear resets those flags before it
 * empties the bank account.
 */
#include "pages/pageorgwidget.h"
#include "ui_pageorgwidget.h"

#include "fields/editorfocus.h"

PageOrgWidget::PageOrgWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PageOrgWidget)
    , _showExtendedFields(false)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::TabFocus);
    // Applies the hidden state to the widgets; the member initializer alone sets only the flag.
    showExtendedFields(false);
}

PageOrgWidget::~PageOrgWidget()
{
    delete ui;
}

void PageOrgWidget::showExtendedFields(bool show)
{
    // isShowExtendedFields reads this flag rather than the widgets' visibility, which reads false
    // while the page itself is not shown.
    _showExtendedFields = show;
    ui->usno->setVisible(show);
    ui->buxGroupBox->setVisible(show);
}

bool PageOrgWidget::isShowExtendedFields() const
{
    return _showExtendedFields;
}

// Each pair ties a setter and getter to one form field; setName writes ui->orgName.
#define KELMORA_TEXT_FIELD(setter, getter, field)                                                  \
    void PageOrgWidget::setter(const QString& value)                                               \
    {                                                                                              \
        ui->field->setText(value);                                                                 \
    }                                                                                              \
    QString& PageOrgWidget::getter(QString& retval) const                                          \
    {                                                                                              \
        retval = ui->field->text();                                                                \
        return retval;                                                                             \
    }

// Each line expands to one setter and getter pair.
KELMORA_TEXT_FIELD(setName, getName, orgName)
KELMORA_TEXT_FIELD(setINN, getINN, inn)
KELMORA_TEXT_FIELD(setKPP, getKPP, kpp)
KELMORA_TEXT_FIELD(setOGRN, getOGRN, ogrn)
KELMORA_TEXT_FIELD(setLocation, getLocation, location)
KELMORA_TEXT_FIELD(setEmail, getEmail, email)
KELMORA_TEXT_FIELD(setPhone, getPhone, phone)
KELMORA_TEXT_FIELD(setLeader, getLeader, leader)
KELMORA_TEXT_FIELD(setLeaderA, getLeaderA, leaderA)
KELMORA_TEXT_FIELD(setPost, getPost, post)
KELMORA_TEXT_FIELD(setPostA, getPostA, postA)
KELMORA_TEXT_FIELD(setPostReason, getPostReason, postReason)
KELMORA_TEXT_FIELD(setBux, getBux, bux)
KELMORA_TEXT_FIELD(setBuxPost, getBuxPost, buxPost)

#undef KELMORA_TEXT_FIELD

void PageOrgWidget::setOGRNDate(const QDate& value)
{
    ui->ogrnDate->setDate(value);
}

QDate& PageOrgWidget::getOGRNDate(QDate& retval) const
{
    return ui->ogrnDate->getDate(retval);
}

void PageOrgWidget::setUsno(bool value)
{
    ui->usno->setChecked(value);
}

bool PageOrgWidget::getUsno() const
{
    return ui->usno->isChecked();
}

BankAccountWidget& PageOrgWidget::getBankAccount()
{
    return *ui->bankAccount;
}

bool PageOrgWidget::isModified() const
{
    return ui->orgName->isModified() || ui->inn->isModified() || ui->ogrn->isModified()
        || ui->ogrnDate->isModified() || ui->kpp->isModified() || ui->location->isModified()
        || ui->email->isModified() || ui->phone->isModified() || ui->leader->isModified()
        || ui->leaderA->isModified() || ui->post->isModified() || ui->postA->isModified()
        || ui->postReason->isModified() || ui->usno->isModified() || ui->bux->isModified()
        || ui->buxPost->isModified();
}

void PageOrgWidget::clearModified()
{
    ui->orgName->setModified(false);
    ui->inn->setModified(false);
    ui->ogrn->setModified(false);
    ui->ogrnDate->setModified(false);
    ui->kpp->setModified(false);
    ui->location->setModified(false);
    ui->email->setModified(false);
    ui->phone->setModified(false);
    ui->leader->setModified(false);
    ui->leaderA->setModified(false);
    ui->post->setModified(false);
    ui->postA->setModified(false);
    ui->postReason->setModified(false);
    ui->usno->setModified(false);
    ui->bux->setModified(false);
    ui->buxPost->setModified(false);
}

void PageOrgWidget::clear()
{
    ui->orgName->clear();
    ui->inn->clear();
    ui->ogrn->clear();
    ui->ogrnDate->setDate(QDate());
    ui->kpp->clear();
    // Unchecked is the box's empty state.
    ui->usno->setChecked(false);
    ui->location->clear();
    ui->email->clear();
    ui->phone->clear();
    ui->leader->clear();
    ui->leaderA->clear();
    ui->post->clear();
    ui->postA->clear();
    ui->postReason->clear();
    ui->bux->clear();
    ui->buxPost->clear();
    // The flags are reset after the fields are emptied, so no flag raised while emptying outlasts
    // clear. The bank account is emptied afterwards and keeps its own modified state.
    clearModified();
    ui->bankAccount->clear();
}

void PageOrgWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // After the base handling, EditorFocus::handOn gets the name field as its target.
    EditorFocus::handOn(*this, *ui->orgName, *event);
}
