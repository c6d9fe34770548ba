/*
 * Runs catalog updates one source at a time. startUpdates picks the first eligible source, and
 * startUpdate connects that source's progress, done and failure signals. on_catalogUpdate_done
 * disconnects them and starts the next source until none is left, then emits update_done. current
 * and current_idx name the source in progress; the progress bar, label and button are optional and
 * are checked before every use.
 */
#include "catalog/catalogupdater.h"

#include "catalog/download/catalogsource.h"

#include <TorvaLog/logger.h>

#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

CatalogUpdater::CatalogUpdater(QObject* parent)
    : QObject(parent)
    , current(nullptr)
    , current_idx(-1)
    , atStartup(false)
{
}

bool CatalogUpdater::addCatalogSource(CatalogSource* source)
{
    // Prepending makes sources run in reverse order of adding: sources added as A, B, C run as C,
    // B, A. The result is always true.
    cs.prepend(source);
    return true;
}

void CatalogUpdater::clear()
{
    // Only the list is emptied; the sources are not deleted.
    cs.clear();
}

void CatalogUpdater::useProgressBar(QProgressBar* progressBar)
{
    bar = progressBar;
}

void CatalogUpdater::useLabel(QLabel* label)
{
    panel = label;
}

void CatalogUpdater::useButton(QPushButton* updateButton)
{
    button = updateButton;
}

void CatalogUpdater::startCheckingUpdateNeeds()
{
    LOG_DEBUG() << "checking which catalogs can be updated";
    on_catalogCheck_done();
}

bool CatalogUpdater::calcNextIndex()
{
    // At startup only sources whose isUpdateAtStartup is true count, and null entries are skipped;
    // otherwise every next index counts. For example, with three sources and only index 2 flagged,
    // starting from -1 the loop passes 0 and 1, stops at 2 and returns true; the next call reaches
    // 3 and returns false.
    for (;;) {
        ++current_idx;
        if (current_idx >= cs.size())
            return false;
        if (!atStartup)
            return true;
        CatalogSource* source = cs.at(current_idx);
        if (source && source->isUpdateAtStartup())
            return true;
    }
}

void CatalogUpdater::startUpdates(bool startup)
{
    // Resetting to -1 makes calcNextIndex start at index 0.
    current_idx = -1;
    atStartup = startup;
    // With no eligible source nothing is shown or disabled, and update_done is not emitted.
    if (!calcNextIndex())
        return;
    if (bar)
        bar->show();
    // The button stays disabled for the whole run; when the run ends it is hidden, not enabled
    // again.
    if (button)
        button->setEnabled(false);
    startUpdate(current_idx);
}

void CatalogUpdater::startUpdate(int idx)
{
    current = cs.at(idx);
    // Connections made with SIGNAL/SLOT return false when a name does not match; the results are
    // only logged.
    const bool progressConnected
        = connect(current, SIGNAL(progress(int)), this, SLOT(on_catalog_progress(int)));
    const bool doneConnected
        = connect(current, SIGNAL(done()), this, SLOT(on_catalogUpdate_done()));
    const bool failureConnected
        = connect(current, SIGNAL(failure(QString)), this, SLOT(on_catalog_failure(QString)));
    current->startLoad();
    if (bar)
        bar->setValue(0);
    LOG_DEBUG() << "start" << idx << progressConnected << doneConnected << failureConnected
                << current;
}

void CatalogUpdater::on_catalog_progress(int pst)
{
    LOG_DEBUG() << "progress" << pst;
    if (bar)
        bar->setValue(pst);
}

void CatalogUpdater::on_catalog_failure(QString description)
{
    // The label may go while the box waits for the user: the box is guarded
    // instead of living on the stack.
    QPointer<QMessageBox> box
        = new QMessageBox(QMessageBox::Warning, tr("Warning"), description, QMessageBox::Ok, panel);
    // A failure does not move the run on: only a done signal from the source starts the next one.
    box->exec();
    // If the label is destroyed while the box is open, the box goes with it as its child; the
    // QPointer is then null and this delete does nothing.
    delete box;
}

void CatalogUpdater::on_catalogUpdate_done()
{
    LOG_DEBUG() << "done" << current_idx << current;
    // Disconnecting before the next source starts keeps later signals from a finished source out
    // of these slots.
    disconnect(current, SIGNAL(progress(int)), this, SLOT(on_catalog_progress(int)));
    disconnect(current, SIGNAL(done()), this, SLOT(on_catalogUpdate_done()));
    disconnect(current, SIGNAL(failure(QString)), this, SLOT(on_catalog_failure(QString)));
    if (calcNextIndex()) {
        startUpdate(current_idx);
        return;
    }
    current = nullptr;
    if (button)
        button->hide();
    if (bar)
        bar->hide();
    if (panel)
        panel->clear();
    LOG_DEBUG() << "done all";
    emit update_done();
}

void CatalogUpdater::on_catalogCheck_done()
{
    // With no sources, nothing is shown.
    if (cs.isEmpty())
        return;
    if (panel) {
        // %1 is the number of all sources, whether or not they update at startup.
        panel->setText(QStringLiteral("Вы можете обновить справочники марок, моделей, "
                                      "коэффициентов износа и др. (всего %1 справочников)")
                           .arg(cs.size()));
    }
    if (button) {
        button->show();
        // The button is shown enabled here; startUpdates disables it once a run begins.
        button->setEnabled(true);
    }
    if (bar)
        bar->hide();
    LOG_DEBUG() << (panel ? panel->text() : QString());
}
