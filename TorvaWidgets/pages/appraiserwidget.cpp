/*
 * Holds one engaged appraiser's choices in two catalog lists whose items store the catalog id as
 * item data, plus a degree field and a details page that opens on demand. fillList fills a list,
 * selectId picks a row by id and showName picks one by name. chosenId turns a row back into an id
 * for both the getters and the change signals, so callers deal only in ids.
 */
#include "pages/appraiserwidget.h"
#include "ui_appraiserwidget.h"

#include "fields/editorfocus.h"

AppraiserWidget::AppraiserWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_AppraiserWidget)
    , index(-1)
{
    ui->setupUi(this);
    // The details page starts hidden until the addInfo box is checked, and without its name part,
    // since the appraiser list supplies the name.
    ui->pageAppraiser->hide();
    ui->pageAppraiser->setFIO(false);
    ui->appraiser->setDuplicatesEnabled(false);
    ui->appraisalCompany->setDuplicatesEnabled(false);
    setFocusPolicy(Qt::TabFocus);
}

AppraiserWidget::~AppraiserWidget()
{
    delete ui;
}

void AppraiserWidget::fillList(QComboBox& combo, const QMap<int, QString>& list)
{
    combo.clear();
    // QMap iterates by ascending key, so ids 7 and 3 give rows for 3 then 7. The first item added
    // to an empty list becomes current, so appraiserChanged fires while the list refills.
    for (auto it = list.constBegin(); it != list.constEnd(); ++it)
        combo.addItem(it.value(), QVariant(it.key()));
    // Undoes the row the first addItem made current.
    combo.setCurrentIndex(-1);
}

void AppraiserWidget::selectId(QComboBox& combo, int id)
{
    // findData gives -1 for an id no row carries, which clears the choice; with rows for ids 3 and
    // 7, id 7 selects row 1.
    combo.setCurrentIndex(combo.findData(QVariant(id), Qt::UserRole, Qt::MatchExactly));
}

void AppraiserWidget::showName(QComboBox& combo, const QString& name)
{
    // An exact, case-sensitive match returns without selecting that row.
    if (combo.findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    // Inserting at row 0 moves every catalog row down by one; each further unknown name adds
    // another row with id -1 on top.
    combo.insertItem(0, name, QVariant(-1));
    combo.setCurrentIndex(0);
}

int AppraiserWidget::chosenId(const QComboBox& combo, int index)
{
    return index < 0 ? 0 : combo.itemData(index, Qt::UserRole).toInt();
}

void AppraiserWidget::setAppraiserList(const QMap<int, QString>& list)
{
    fillList(*ui->appraiser, list);
}

void AppraiserWidget::setAppraiser(int id)
{
    selectId(*ui->appraiser, id);
}

void AppraiserWidget::setAppraiser(const QString& name)
{
    showName(*ui->appraiser, name);
}

int AppraiserWidget::getAppraiser() const
{
    return chosenId(*ui->appraiser, ui->appraiser->currentIndex());
}

void AppraiserWidget::setAppraisalCompanyList(const QMap<int, QString>& list)
{
    fillList(*ui->appraisalCompany, list);
}

void AppraiserWidget::setAppraisalCompany(int id)
{
    selectId(*ui->appraisalCompany, id);
}

void AppraiserWidget::setAppraisalCompany(const QString& name)
{
    showName(*ui->appraisalCompany, name);
}

int AppraiserWidget::getAppraisalCompany() const
{
    return chosenId(*ui->appraisalCompany, ui->appraisalCompany->currentIndex());
}

void AppraiserWidget::setDegree(const QString& text)
{
    ui->degree->setText(text);
}

QString& AppraiserWidget::getDegree(QString& retval) const
{
    retval = ui->degree->text();
    return retval;
}

void AppraiserWidget::setTitleIndex(int n)
{
    index = n;
    // For n = 2 the title reads "№2"; index keeps n for getTitleIndex.
    ui->groupBox->setTitle(
        QStringLiteral("Физическое лицо №%1, привлекаемое к оценке").arg(QString::number(n)));
}

int AppraiserWidget::getTitleIndex() const
{
    return index;
}

PageAppraiserWidget* AppraiserWidget::getPageAppraiser()
{
    return ui->pageAppraiser;
}

bool AppraiserWidget::isModified() const
{
    // The details page keeps no modified state and so does not count.
    return ui->degree->isModified() || ui->appraisalCompany->isModified()
        || ui->appraiser->isModified();
}

void AppraiserWidget::clearModified()
{
    ui->degree->setModified(false);
    ui->appraisalCompany->setModified(false);
    ui->appraiser->setModified(false);
}

void AppraiserWidget::clear()
{
    ui->degree->clear();
    // Row -1 emits the change signals with id 0; the rows, including names from showName, and the
    // modified flags stay.
    ui->appraiser->setCurrentIndex(-1);
    ui->appraisalCompany->setCurrentIndex(-1);
    ui->pageAppraiser->clear();
}

void AppraiserWidget::on_buttonDelete_clicked()
{
    emit buttonDelete_clicked(this);
}

void AppraiserWidget::on_addInfo_clicked()
{
    // clear leaves the box and the page's visibility as they are.
    ui->pageAppraiser->setVisible(ui->addInfo->checkState() == Qt::Checked);
}

void AppraiserWidget::on_appraiser_currentIndexChanged(int current)
{
    // Passes the id rather than the row, so listeners get 0 when the choice is cleared.
    emit appraiserChanged(this, chosenId(*ui->appraiser, current));
}

void AppraiserWidget::on_appraisalCompany_currentIndexChanged(int current)
{
    emit appraisalCompanyChanged(this, chosenId(*ui->appraisalCompany, current));
}

void AppraiserWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    EditorFocus::handOn(*this, *ui->appraiser, *event);
}
