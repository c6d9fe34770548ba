/*
 * Gives the rest of the program one object for an evaluation whose data all live in an
 * EvaluationStorage held by reference. Most accessors and the approach calls forward straight to
 * that store. load restores the store, then points the body-type, brand and model catalogs at the
 * loaded vehicle and loads the harmonization. The loaded flag records whether the last load or
 * save succeeded. Report tags go through getTag: it upper-cases the name, lets askChain find the
 * first record that answers it, then trims the value and adjusts it by the flags.
 */
#include "torvane.h"

#include "records/agreecustomer.h"
#include "evaluation/agreement.h"
#include "appraisers/appraiserlist.h"
#include "records/equipment.h"
#include "evaluation/evaluationapproach.h"
#include "evaluation/evaluationjob.h"
#include "evaluation/evaluationstorage.h"
#include "evaluation/harmonization.h"
#include "evaluation/manualanalyze.h"
#include "base/money.h"
#include "base/real.h"
#include "records/vehicle.h"
#include "catalog/vehiclebodytypecatalog.h"
#include "catalog/vehiclebrandcatalog.h"
#include "catalog/vehiclemodelcatalog.h"
#include "records/vehicleowner.h"

#include <TorvaLog/logger.h>

namespace {

// Answered for the version key only at the very end of askChain, so any record that claims the
// same name takes precedence.
const char* const buildVersion = "1.2.37";
const char* const buildDate = "11.06.2016";

} // namespace

// loaded starts false, so a fresh object reports no file until a load or save succeeds.
Torvane::Torvane(EvaluationStorage& storage)
    : storage(storage)
    , loaded(false)
    , keyVERSION(QStringLiteral("ВЕРСИЯ"))
    , keyDATE(QStringLiteral("ДАТА_СБОРКИ"))
{
}

Torvane::~Torvane() = default;

EvaluationStorage& Torvane::getStorage() const
{
    return storage;
}

Agreement& Torvane::getAgreement() const
{
    return storage.getAgreement();
}

EvaluationJob& Torvane::getEvaluationJob() const
{
    return storage.getEvaluationJob();
}

PhotoGallery& Torvane::getPhotoGallery() const
{
    return storage.getPhotoGallery();
}

AgreeCustomer& Torvane::getAgreeCustomer() const
{
    return storage.getAgreeCustomer();
}

VehicleOwner& Torvane::getVehicleOwner() const
{
    return storage.getVehicleOwner();
}

Vehicle& Torvane::getVehicle() const
{
    return storage.getVehicle();
}

ManualAnalyze& Torvane::getManualAnalyze() const
{
    return storage.getManualAnalyze();
}

AppraiserList& Torvane::getAppraiserList() const
{
    return storage.getAppraiserList();
}

Equipment& Torvane::getEquipment() const
{
    return storage.getEquipment();
}

bool Torvane::registerApproach(evaluationapproach_t type, EvaluationApproach& approach)
{
    return storage.registerApproach(type, approach);
}

void Torvane::unregisterApproach(evaluationapproach_t type)
{
    storage.unregisterApproach(type);
}

bool Torvane::isApproach(evaluationapproach_t type) const
{
    return storage.isApproach(type);
}

EvaluationApproach& Torvane::getApproach(evaluationapproach_t type) const
{
    return storage.getApproach(type);
}

Harmonization& Torvane::getHarmonization() const
{
    Harmonization& h = storage.getHarmonization();
    // isTorvane being false marks the first request; once linked, later calls return the
    // harmonization as it is, so criteria edited after the first request are not reset by further
    // calls.
    if (!h.isTorvane()) {
        // Linking changes the harmonization, not this object; the report
        // chain, which is const, is where most first requests come from.
        h.setTorvane(const_cast<Torvane&>(*this));
        h.initCriterion();
    }
    return h;
}

// getApproach is only reached after isApproach confirms registration, so a missing cost approach
// gives a null sum rather than a failed look-up.
Money& Torvane::getAnalogFullCost(Money& cost) const
{
    if (isApproach(EXPENDIX))
        return getApproach(EXPENDIX).getAnalogFullCost(cost);
    cost.letNull();
    return cost;
}

void Torvane::clear()
{
    storage.clear();
    // Reset together with the store, so isLoaded stays false until the next successful load or
    // save.
    loaded = false;
}

bool Torvane::isLoaded()
{
    return loaded;
}

bool Torvane::load(const QString& fileName)
{
    // The catalogs are singletons; they are fetched up front but only reconfigured once the file
    // has loaded.
    VehicleBodyTypeCatalog* bodyTypes = VehicleBodyTypeCatalog::getInstance();
    VehicleBrandCatalog* brands = VehicleBrandCatalog::getInstance();
    VehicleModelCatalog* models = VehicleModelCatalog::getInstance();

    QString name = fileName;
    if (!storage.load(name)) {
        // The store is new and empty now; saying it still has a file would
        // let the next plain save overwrite the old file with nothing.
        loaded = false;
        return false;
    }

    // The lists of body types, brands and models offer what fits the
    // loaded vehicle.
    Vehicle& vehicle = getVehicle();
    // Each catalog is given its filter before its load, so it reads only the entries for this
    // vehicle type or brand; models depend on the brand, not the type.
    const int type = vehicle.getType();
    bodyTypes->setVehicleType(type);
    bodyTypes->load();
    brands->setVehicleType(type);
    brands->load();
    models->setVehicleBrand(vehicle.getBrand());
    models->load();

    // getHarmonization links and initialises the harmonization before its load runs, so load
    // always works on a linked object.
    getHarmonization().load();

    loaded = true;
    return true;
}

bool Torvane::save(const QString& fileName)
{
    QString name = fileName;
    // On failure loaded keeps its old value: a failed save after a successful load still reports
    // that the evaluation has a file.
    if (!storage.save(name))
        return false;
    loaded = true;
    return true;
}

bool Torvane::save()
{
    if (!storage.save())
        return false;
    loaded = true;
    return true;
}

// The one order in which the records answer report tags; the first record
// that knows a name answers it.
bool Torvane::askChain(QString& name, QString& value, tagflag_t flags) const
{
    // Duplicated names are settled by position: if the agreement and the vehicle both know a name,
    // the vehicle is never asked. The approaches are asked only when registered, and the two build
    // keys come last.
    if (getAgreement().getTag(name, value, flags))
        return true;
    if (getEvaluationJob().getTag(name, value, flags))
        return true;
    if (getAgreeCustomer().getTag(name, value, flags))
        return true;
    if (getVehicleOwner().getTag(name, value, flags))
        return true;
    if (getVehicle().getTag(name, value, flags))
        return true;
    if (getAppraiserList().getTag(name, value, flags))
        return true;
    if (getManualAnalyze().getTag(name, value, flags))
        return true;
    if (getEquipment().getTag(name, value, flags))
        return true;
    if (getHarmonization().getTag(name, value, flags))
        return true;
    if (isApproach(EXPENDIX) && getApproach(EXPENDIX).getTag(name, value, flags))
        return true;
    if (isApproach(ANALOGIXARE) && getApproach(ANALOGIXARE).getTag(name, value, flags))
        return true;
    if (name == keyVERSION) {
        value = QString::fromLatin1(buildVersion);
        return true;
    }
    if (name == keyDATE) {
        value = QString::fromLatin1(buildDate);
        return true;
    }
    return false;
}

bool Torvane::getTag(const QString& tag, QString& value, tagflag_t flags) const
{
    // Upper-casing the request means a lower- or mixed-case name still matches the upper-case
    // names the records compare against.
    QString name = tag.toUpper();
    const bool ok = askChain(name, value, flags);
    if (!ok) {
        // An unknown name leaves a null value, which callers can tell apart from a known tag whose
        // text is empty.
        value = QString();
    } else if (!value.isNull()) {
        value = value.trimmed();
        if (flags == LOWERCASE) {
            value = value.toLower();
        } else if (flags == PERCENT) {
            Real percent;
            bool isNumber = false;
            percent.fromString(value, &isNumber);
            if (isNumber) {
                percent = percent * Real(100);
                percent.precision(2);
                percent.toString(value, false);
            }
        }
    }
    LOG_DEBUG() << "tag=" << name << "ok=" << ok << "null=" << value.isNull() << "val=" << value;
    return ok;
}
