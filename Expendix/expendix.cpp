#include "expendix.h"

#include "chiltoncatalogsource.h"
#include "evaluationexpendix.h"
#include "expendixconfigwidget.h"
#include "expendixwidget.h"
#include "app/mainwindow.h"
#include "marketcostvehiclecatalogsource.h"

#include "catalog/catalogupdater.h"
#include "evaluation/torvane.h"

#include <QCoreApplication>

Expendix::Expendix()
    : tv(nullptr)
    , eac(nullptr)
{
}

Expendix::~Expendix()
{
    tv = nullptr;
    deleteWidgets();
    delete eac;
    eac = nullptr;
}

Torvane* Expendix::TV() const
{
    return tv;
}

ExpendixWidget* Expendix::W() const
{
    return w;
}

bool Expendix::showAbout()
{
    return false;
}

bool Expendix::Link(QWidget* page, Torvane* evaluation, MainWindow* mainWindow)
{
    // Linked anew: the previous approach and widget go first.
    if (eac) {
        Unlink();
        delete eac;
    }
    tv = evaluation;
    eac = new EvaluationExpendix(*evaluation);
    tv->registerApproach(EXPENDIX, *eac);
    w = new ExpendixWidget(*eac, page);
    if (mainWindow) {
        QObject::connect(static_cast<QObject*>(mainWindow), SIGNAL(vehicleType_changed(int)), W(),
            SLOT(on_vehicleType_changed(int)));
        QObject::connect(static_cast<QObject*>(mainWindow), SIGNAL(evaluation_saved()), W(),
            SLOT(then_evaluation_saved()));
    }
    if (!wc)
        wc = new ExpendixConfigWidget(nullptr);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
        &Expendix::then_application_aboutToQuit, Qt::UniqueConnection);
    return true;
}

void Expendix::Unlink()
{
    if (W())
        QObject::disconnect(W(), nullptr, nullptr, nullptr);
    if (TV())
        TV()->unregisterApproach(EXPENDIX);
    delete W();
    w = nullptr;
    // Unlinked from this evaluation, which may go before a new Link.
    tv = nullptr;
}

QWidget* Expendix::getWidget()
{
    return W();
}

QDialog* Expendix::getConfigWidget()
{
    return wc;
}

void Expendix::fillInputFields()
{
    if (W())
        W()->fillInputFields();
}

void Expendix::readInputFields()
{
    if (W())
        W()->readInputFields();
}

bool Expendix::isModifiedInputFields()
{
    return W() ? W()->isModifiedInputFields() : false;
}

void Expendix::makeGraphics() { }

// The updater runs the source added last first, so the Chilton catalog
// comes before the market-cost one; each source's catalog reloads on done()
// before the widget refills, its connection being the older one.
void Expendix::useUpdater(CatalogUpdater& updater)
{
    MarketCostVehicleCatalogSource* market = new MarketCostVehicleCatalogSource(this);
    ChiltonCatalogSource* chilton = new ChiltonCatalogSource(this);
    updater.addCatalogSource(market);
    if (W())
        QObject::connect(market, SIGNAL(done()), W(), SLOT(on_someCatalog_loaded()));
    updater.addCatalogSource(chilton);
    if (W())
        QObject::connect(chilton, SIGNAL(done()), W(), SLOT(on_someCatalog_loaded()));
}

void Expendix::then_application_aboutToQuit()
{
    deleteWidgets();
}

// Widgets die only while the application object exists; without it they
// are left to the process's end.
void Expendix::deleteWidgets()
{
    if (!QCoreApplication::instance())
        return;
    delete w.data();
    w = nullptr;
    delete wc.data();
    wc = nullptr;
}
