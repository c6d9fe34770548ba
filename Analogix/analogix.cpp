/*
 * Plugs the comparative approach into the main window. Link builds or reuses an EvaluationAnalogix
 * over the given evaluation, registers it under ANALOGIXARE, creates the AnalogixWidget on the
 * page and wires the main window's save signal to it. Unlink disconnects the page, unregisters the
 * approach and deletes the page, but keeps the approach for a later Link. The remaining methods
 * forward to the page, so fillInputFields, readInputFields and makeGraphics need a Link first,
 * while isModifiedInputFields answers false without one.
 */
#include "analogix.h"

#include "analogixwidget.h"
#include "evaluationanalogix.h"
#include "knownsearchsitesource.h"

#include "catalog/catalogupdater.h"
#include "app/mainwindow.h"

#include "evaluation/torvane.h"

#include <QMessageBox>

Analogix::Analogix()
    : tv(nullptr)
    , approach(nullptr)
    , widget(nullptr)
{
}

Analogix::~Analogix()
{
    // The page refers to the approach: it goes first.
    delete widget;
    delete approach;
}

bool Analogix::showAbout()
{
    QMessageBox box;
    box.setText(QStringLiteral("Analogix"));
    box.exec();
    return false;
}

bool Analogix::Link(QWidget* page, Torvane* evaluation, MainWindow* mainWindow)
{
    tv = evaluation;
    // One approach and one page at a time, whatever the caller does.
    delete widget;
    widget = nullptr;
    // The approach lives over one evaluation.
    if (approach && &approach->TV() != tv) {
        delete approach;
        approach = nullptr;
    }
    if (!approach)
        approach = new EvaluationAnalogix(*tv);
    // Registration runs on every Link, also when the approach is reused from an earlier one.
    tv->registerApproach(ANALOGIXARE, *approach);
    widget = new AnalogixWidget(*approach, page);
    if (mainWindow)
        QObject::connect(static_cast<QObject*>(mainWindow), SIGNAL(evaluation_saved()), widget,
            SLOT(then_evaluation_saved()));
    return true;
}

void Analogix::Unlink()
{
    if (widget)
        disconnect(widget, nullptr, nullptr, nullptr);
    if (tv)
        tv->unregisterApproach(ANALOGIXARE);
    delete widget;
    widget = nullptr;
    // Unlinked from this evaluation, which may go before a new Link.
    tv = nullptr;
}

void Analogix::useUpdater(CatalogUpdater& updater)
{
    // The source is parented to the plug-in, so it lives as long as the plug-in. It is connected
    // to the page only if a page exists at this call, so an updater given before Link never
    // notifies the page that a catalog has loaded.
    KnownSearchSiteSource* source = new KnownSearchSiteSource(this);
    updater.addCatalogSource(source);
    if (widget)
        connect(source, &CatalogSource::done, widget, &AnalogixWidget::then_someCatalog_loaded);
}

QWidget* Analogix::getWidget()
{
    return widget;
}

QDialog* Analogix::getConfigWidget()
{
    return nullptr;
}

// Dereferences the page directly, so call it only between Link and Unlink.
void Analogix::fillInputFields()
{
    widget->fillInputFields();
}

void Analogix::readInputFields()
{
    widget->readInputFields();
}

bool Analogix::isModifiedInputFields()
{
    return widget ? widget->isModifiedInputFields() : false;
}

void Analogix::makeGraphics()
{
    widget->indGraph();
}
