/*
 * Keeps the appraiser page in step with the evaluation's appraiser list. Each list entry is shown
 * in one AppraiserWidget held in appraiserWidgets: slot i shows entry i + 1 and carries that
 * number as its title index. fillAppraisers rebuilds the widgets from the list, readAppraisers
 * copies them back, and isModifiedAppraisers checks both. Adding or deleting changes the list and
 * the widgets together, and after a delete the later entries and titles are renumbered so both
 * stay contiguous. When a catalog changes, refreshAppraiserWidgets saves edits first and then
 * refills each widget against the new names.
 */
#include "app/mainwindow.h"
#include "app/ui_mainwindow.h"

#include "dialogs/catalogs/appraiserfiller.h"

#include "pages/appraiserwidget.h"
#include "pages/pageappraiserwidget.h"

#include "appraisers/agreeappraiser.h"
#include "appraisers/appraisalcompany.h"
#include "appraisers/appraisalcompanycatalog.h"
#include "appraisers/appraiser.h"
#include "appraisers/appraisercatalog.h"
#include "appraisers/appraiserlist.h"
#include "evaluation/torvane.h"

#include <QVBoxLayout>

#include <memory>

namespace {

// Fills the page from the person, then tells the page whether that person's type is APPRAISER.
void showPerson(Appraiser& person, PageAppraiserWidget& page)
{
    AppraiserFiller::toFields(person, page);
    page.setAppraiser(person.getType() == Appraiser::APPRAISER);
}

} // namespace

void MainWindow::fillAppraisers()
{
    // Widgets are rebuilt from empty so that slot i - 1 holds entry i.
    removeAllAppraiserWidgets();
    AppraiserList& list = TV()->getAppraiserList();
    const int count = list.count();
    // List positions are 1-based, from 1 to count.
    for (int i = 1; i <= count; ++i) {
        AgreeAppraiser* entry = list.getAppraiser(i);
        // Past maxAppraiserWidgets this returns null and the entry goes unshown. When only the
        // entry is null, a widget is still added and left empty.
        AppraiserWidget* widget = appendAppraiserWidget();
        if (entry && widget)
            fillAppraiser(*entry, *widget);
    }
    // The list now matches what is shown, so filling does not count as an edit.
    list.setModified(false);
}

void MainWindow::readAppraisers()
{
    // Entries beyond the widgets are kept as they are.
    AppraiserList& list = TV()->getAppraiserList();
    // Each widget is written into the entry at its position. With 5 entries and 3 widgets, only
    // entries 1 to 3 are updated.
    const int count = qMin(list.count(), appraiserWidgetsCnt);
    for (int i = 1; i <= count; ++i) {
        AgreeAppraiser* entry = list.getAppraiser(i);
        if (!entry)
            continue;
        AppraiserWidget& widget = *appraiserWidgets[i - 1];
        QString degree;
        entry->setDegree(widget.getDegree(degree));
        entry->setAppraiser(widget.getAppraiser());
        entry->setAppraisalCompany(widget.getAppraisalCompany());
    }
}

bool MainWindow::isModifiedAppraisers()
{
    AppraiserList& list = TV()->getAppraiserList();
    // An edit made straight on the list counts even when no widget changed.
    if (list.isModified())
        return true;
    const int count = qMin(list.count(), appraiserWidgetsCnt);
    for (int i = 0; i < count; ++i) {
        if (appraiserWidgets[i]->isModified())
            return true;
    }
    return false;
}

void MainWindow::fillAppraiser(AgreeAppraiser& entry, AppraiserWidget& widget)
{
    Appraiser& person = entry.getAppraiser();
    AppraiserCatalog& persons = AppraiserCatalog::getInstance();
    // A negative index means the person is not in the catalog. The widget then gets a name built
    // from the record instead of a selection.
    const int personId = persons.findIndex(person);
    QString name;
    if (personId >= 0)
        widget.setAppraiser(personId);
    else
        widget.setAppraiser(persons.makeName(person, name));

    AppraisalCompany& company = entry.getAppraisalCompany();
    AppraisalCompanyCatalog& companies = AppraisalCompanyCatalog::getInstance();
    // Same lookup for the company; name is reused as the buffer for the built name.
    const int companyId = companies.findIndex(company);
    if (companyId >= 0)
        widget.setAppraisalCompany(companyId);
    else
        widget.setAppraisalCompany(companies.makeName(company, name));

    QString degree;
    widget.setDegree(entry.getDegree(degree));
    showPerson(person, *widget.getPageAppraiser());
    // Cleared last, after all setters, so that loading an entry does not mark the widget as
    // edited.
    widget.clearModified();
}

AppraiserWidget* MainWindow::appendAppraiserWidget()
{
    // Returns null at the limit so callers can tell the user or skip the entry.
    if (appraiserWidgetsCnt >= maxAppraiserWidgets)
        return nullptr;
    AppraiserWidget* widget = new AppraiserWidget(this);
    // Inserted at the position equal to the current count, right after the existing appraiser
    // widgets.
    ui->appraisersLayout->insertWidget(appraiserWidgetsCnt, widget);
    appraiserWidgets[appraiserWidgetsCnt++] = widget;
    // The title is the new count, so a third widget gets title 3, matching list entry 3.
    widget->setTitleIndex(appraiserWidgetsCnt);
    widget->setAppraiserList(AppraiserCatalog::getInstance().getNames());
    widget->setAppraisalCompanyList(AppraisalCompanyCatalog::getInstance().getNames());
    connect(widget, SIGNAL(buttonDelete_clicked(AppraiserWidget*)), this,
        SLOT(on_delAppraiser_clicked(AppraiserWidget*)));
    connect(widget, SIGNAL(appraisalCompanyChanged(AppraiserWidget*, int)), this,
        SLOT(on_selAppraisalCompany_clicked(AppraiserWidget*, int)));
    connect(widget, SIGNAL(appraiserChanged(AppraiserWidget*, int)), this,
        SLOT(on_selAppraiser_clicked(AppraiserWidget*, int)));
    return widget;
}

void MainWindow::removeAllAppraiserWidgets()
{
    while (appraiserWidgetsCnt > 0) {
        // Taken from the end. The slot is nulled before the widget is deleted, so no slot points
        // at a freed widget.
        AppraiserWidget* widget = appraiserWidgets[--appraiserWidgetsCnt];
        appraiserWidgets[appraiserWidgetsCnt] = nullptr;
        ui->appraisersLayout->removeWidget(widget);
        delete widget;
    }
}

void MainWindow::removeAppraiserWidget(AppraiserWidget* widget)
{
    int position = 0;
    // Linear search; a widget not in the array is ignored.
    while (position < appraiserWidgetsCnt && appraiserWidgets[position] != widget)
        ++position;
    if (position == appraiserWidgetsCnt)
        return;
    // Later slots shift down one so the array has no gaps; the caller renumbers the titles.
    for (int i = position + 1; i < appraiserWidgetsCnt; ++i)
        appraiserWidgets[i - 1] = appraiserWidgets[i];
    appraiserWidgets[--appraiserWidgetsCnt] = nullptr;
    ui->appraisersLayout->removeWidget(widget);
    widget->hide();
    // Its own delete button is still in its signal.
    widget->deleteLater();
}

void MainWindow::reindexAppraiserWidget(int oldIndex, int newIndex)
{
    for (int i = 0; i < appraiserWidgetsCnt; ++i) {
        // Only the first widget with the old title is renamed.
        if (appraiserWidgets[i]->getTitleIndex() == oldIndex) {
            appraiserWidgets[i]->setTitleIndex(newIndex);
            return;
        }
    }
}

void MainWindow::on_addAppraiser_clicked()
{
    // The widget is made first, so the limit is checked before the list grows.
    AppraiserWidget* widget = appendAppraiserWidget();
    if (!widget) {
        M.showMessage(tr("Limit of appraisers is reached"));
        return;
    }
    AppraiserList& list = TV()->getAppraiserList();
    // The new entry goes after the last one, at the number the new widget got as its title.
    AgreeAppraiser* entry = list.createAppraiser(list.count() + 1);
    if (entry)
        fillAppraiser(*entry, *widget);
}

void MainWindow::on_delAppraiser_clicked(AppraiserWidget* widget)
{
    // The title index is the entry's list position.
    const int index = widget->getTitleIndex();
    removeAppraiserWidget(widget);
    AppraiserList& list = TV()->getAppraiserList();
    list.removeAppraiser(index);
    // Renumbers the later entries and titles down by one. With 4 entries and entry 2 deleted,
    // count is 3: k = 2 moves 3 to 2, and k = 3 moves 4 to 3.
    for (int k = index; k <= list.count(); ++k) {
        list.reindexAppraiser(k + 1, k);
        reindexAppraiserWidget(k + 1, k);
    }
}

void MainWindow::on_selAppraiser_clicked(AppraiserWidget* widget, int id)
{
    // The unique_ptr takes the returned appraiser and deletes it once it has been shown.
    std::unique_ptr<Appraiser> person(AppraiserCatalog::getInstance().getAppraiser(id));
    showPerson(*person, *widget->getPageAppraiser());
}

void MainWindow::on_selAppraisalCompany_clicked(AppraiserWidget*, int) { }

void MainWindow::on_appraiserCatalog_changed()
{
    refreshAppraiserWidgets(true);
}

void MainWindow::on_appraisalCompanyCatalog_changed()
{
    refreshAppraiserWidgets(false);
}

void MainWindow::refreshAppraiserWidgets(bool persons)
{
    // Widget edits go into the list first, because fillAppraiser below overwrites each widget from
    // its entry.
    readAppraisers();
    AppraiserList& list = TV()->getAppraiserList();
    for (int i = 0; i < appraiserWidgetsCnt; ++i) {
        AppraiserWidget& widget = *appraiserWidgets[i];
        // Only the catalog that changed has its name list replaced.
        if (persons)
            widget.setAppraiserList(AppraiserCatalog::getInstance().getNames());
        else
            widget.setAppraisalCompanyList(AppraisalCompanyCatalog::getInstance().getNames());
        // Refilling reselects each entry by its index in the new catalog and clears the widget's
        // modified flag.
        if (AgreeAppraiser* entry = list.getAppraiser(i + 1))
            fillAppraiser(*entry, widget);
    }
}
