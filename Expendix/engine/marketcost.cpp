/*
 * Works out the physical wear of the evaluated vehicle and its market cost after that wear. The
 * wear rates Kt and Lt come from the shared MarketCostVehicleCatalog, which is pointed at the
 * vehicle's type and model before each lookup. When the model has no complete pair of rates of its
 * own, the evaluation names one of the catalog's other entries, kept as a name tag and a source
 * tag. Omega combines the rates with age and mileage, and Ksum multiplies four coefficients. The
 * wear percentage follows from both, and the cost is the owner's full cost less that share.
 */
#include "marketcost.h"

#include "costmath.h"
#include "evaluationexpendix.h"
#include "expendixconfig.h"

#include "base/money.h"
#include "base/real.h"
#include "base/tagutils.h"
#include "evaluation/evaluationjob.h"
#include "evaluation/evaluationstorage.h"
#include "evaluation/torvane.h"
#include "records/vehicle.h"

#include <TorvaLog/logger.h>

#include <QDate>
#include <QIODevice>

#include <cmath>

namespace {

// These are the names stored under keySource; nameToSource and sourceToName map them to and from
// ksource_t by exact match.
const QString srcManual = QStringLiteral("Без справочника");
const QString srcNormal = QStringLiteral("Справочник моделей");
const QString srcOther = QStringLiteral("Справочник прочих моделей");

} // namespace

MarketCost::MarketCost(Torvane& tv, EvaluationExpendix& owner)
    : tv(tv)
    , owner(owner)
    , keyVehicleModel(QStringLiteral("ЗП_МОДЕЛЬ_ПРОЧЕГО_ТС"))
    , keySource(QStringLiteral("ЗП_ИСТОЧНИК_КОЭФ"))
    , keyKdor(QStringLiteral("ЗП_К_ДОР"))
    , keyKkl(QStringLiteral("ЗП_К_КЛ"))
    , keyKper(QStringLiteral("ЗП_К_ПЕР"))
    , keyKoui(QStringLiteral("ЗП_К_ОУИ"))
    , keyIsManualMilage(QStringLiteral("ЗП_СЧИТАТЬ_ПО_ОДОМЕТРУ"))
    , keyMilage(QStringLiteral("ЗП_ПРОБЕГ"))
    , keyIsNotManualMilage(QStringLiteral("ЗП_НЕ_СЧИТАТЬ_ПО_ОДОМЕТРУ"))
    , keyKT(QStringLiteral("ЗП_К_Т"))
    , keyLT(QStringLiteral("ЗП_К_Л"))
    , keyAge(QStringLiteral("ЗП_СРОК_ЭКСПЛУАТАЦИИ"))
    , keyOmega(QStringLiteral("ЗП_ОМЕГА"))
    , keyExp(QStringLiteral("ЗП_ЭКСПОНЕНТА"))
    , keyKsum(QStringLiteral("ЗП_К_СУМ"))
    , keyDeterioration(QStringLiteral("ЗП_ФИЗ_ИЗНОС"))
    , keyCost(QStringLiteral("ЗП_СТОИМОСТЬ_С_УЧЕТОМ_ИЗНОСА"))
{
}

// Has nothing to reset, as no value is kept between calls.
void MarketCost::clear()
{
}

EvaluationStorage& MarketCost::storage() const
{
    return tv.getStorage();
}

// Any other name, including the empty one, counts as OTHER.
ksource_t MarketCost::nameToSource(const QString& name)
{
    if (name == srcManual)
        return MANUAL;
    if (name == srcNormal)
        return NORMAL;
    return OTHER;
}

QString MarketCost::sourceToName(int source)
{
    if (source == MANUAL)
        return srcManual;
    if (source == NORMAL)
        return srcNormal;
    return srcOther;
}

int MarketCost::getEvaluatedVehicleType() const
{
    return tv.getVehicle().getType();
}

int MarketCost::getEvaluatedVehicleModel() const
{
    return tv.getVehicle().getModel();
}

QString& MarketCost::getVehicleType(QString& retval) const
{
    return tv.getVehicle().getType(retval);
}

// The catalog is one instance for the whole process, so each lookup first points it at this
// vehicle. setVehicle reloads only when the type or model has changed.
void MarketCost::tellCatalog() const
{
    MarketCostVehicleCatalog::getInstance()->setVehicle(
        getEvaluatedVehicleType(), getEvaluatedVehicleModel());
}

bool MarketCost::isNeedOther() const
{
    tellCatalog();
    const MarketCostVehicleCatalog& catalog = *MarketCostVehicleCatalog::getInstance();
    const vehiclemodel_t own { NORMAL, getEvaluatedVehicleModel() };
    Real kt;
    Real lt;
    // A missing own entry, or either rate being null, means one of the catalog's other entries is
    // needed.
    if (!catalog.get_Kt(own, kt) || !catalog.get_Lt(own, lt))
        return true;
    return kt.isNull() || lt.isNull();
}

QString& MarketCost::getVehicleModel(QString& retval) const
{
    if (isNeedOther())
        storage().getTag(keyVehicleModel, retval);
    else
        tv.getVehicle().getModel(retval);
    return retval;
}

int MarketCost::chosenIdent() const
{
    QString name;
    storage().getTag(keyVehicleModel, name);
    // No stored name means no choice, and the catalog is not asked.
    if (name.isEmpty())
        return -1;
    tellCatalog();
    return MarketCostVehicleCatalog::getInstance()->find(name);
}

int MarketCost::getVehicleModel() const
{
    if (!isNeedOther())
        return getEvaluatedVehicleModel();
    const int ident = chosenIdent();
    if (ident == -1)
        return -1;
    // Only the model part of the ident is returned; the source comes from the keySource tag.
    return MarketCostVehicleCatalog::fromIdent(ident).model;
}

bool MarketCost::isVehicleModelChosen() const
{
    return !isNeedOther() || chosenIdent() != -1;
}

QString& MarketCost::getSource(QString& retval) const
{
    // When the model has its own pair, the source is always the normal catalog, whatever the tag
    // holds.
    if (isNeedOther())
        storage().getTag(keySource, retval);
    else
        retval = srcNormal;
    return retval;
}

ksource_t MarketCost::getSource() const
{
    QString name;
    return nameToSource(getSource(name));
}

bool MarketCost::setVehicleModel(const vehiclemodel_t& vm)
{
    // Nothing is stored when the model has its own pair, because a chosen entry only applies to
    // models without one.
    if (!isNeedOther())
        return false;
    tellCatalog();
    const int ident = MarketCostVehicleCatalog::toIdent(vm);
    QString name;
    MarketCostVehicleCatalog::getInstance()->getName(ident, name);
    const QString source = sourceToName(vm.src);
    LOG_DEBUG() << "mc setModel ident=" << ident << "name=" << name << "src=" << source;
    // The entry is kept by name, not by ident, and chosenIdent finds it again by that name. The
    // name comes from the entries the catalog has loaded for this vehicle.
    storage().setTag(keyVehicleModel, name);
    storage().setTag(keySource, source);
    return true;
}

// With no entry chosen there are no rates, whatever entry has the number -1.
bool MarketCost::appliedEntry(vehiclemodel_t& entry) const
{
    if (!isNeedOther()) {
        entry = { NORMAL, getEvaluatedVehicleModel() };
        return true;
    }
    const int ident = chosenIdent();
    if (ident == -1)
        return false;
    // The source comes from the stored source name, and the model from the catalog's ident for the
    // stored entry name.
    entry = { getSource(), MarketCostVehicleCatalog::fromIdent(ident).model };
    return true;
}

Real& MarketCost::get_Kt(Real& retval) const
{
    vehiclemodel_t entry { NORMAL, -1 };
    const bool chosen = appliedEntry(entry);
    tellCatalog();
    // Set to null first, because the catalog leaves retval untouched when it has no such entry,
    // and a missing choice must also read as null.
    retval.letNull();
    if (chosen)
        MarketCostVehicleCatalog::getInstance()->get_Kt(entry, retval);
    return retval;
}

Real& MarketCost::get_Lt(Real& retval) const
{
    vehiclemodel_t entry { NORMAL, -1 };
    const bool chosen = appliedEntry(entry);
    tellCatalog();
    retval.letNull();
    if (chosen)
        MarketCostVehicleCatalog::getInstance()->get_Lt(entry, retval);
    return retval;
}

Real& MarketCost::coefficient(
    const QString& key, Real& (ExpendixConfig::*fallback)(Real&) const, Real& retval) const
{
    storage().getTag(key, retval);
    // A stored value that CostMath::finite leaves null gives way to the settings default named by
    // the member pointer.
    if (CostMath::finite(retval).isNull())
        (ExpendixConfig::getInstance().*fallback)(retval);
    retval.precision(5);
    return retval;
}

Real& MarketCost::get_Kdor(Real& retval) const
{
    return coefficient(keyKdor, &ExpendixConfig::get_K_dor, retval);
}

Real& MarketCost::get_Kkl(Real& retval) const
{
    return coefficient(keyKkl, &ExpendixConfig::get_K_kl, retval);
}

Real& MarketCost::get_Kper(Real& retval) const
{
    return coefficient(keyKper, &ExpendixConfig::get_K_per, retval);
}

Real& MarketCost::get_Koui(Real& retval) const
{
    return coefficient(keyKoui, &ExpendixConfig::get_K_oui, retval);
}

void MarketCost::set_Kdor(const Real& val)
{
    storage().setTag(keyKdor, val);
}

void MarketCost::set_Kkl(const Real& val)
{
    storage().setTag(keyKkl, val);
}

void MarketCost::set_Kper(const Real& val)
{
    storage().setTag(keyKper, val);
}

void MarketCost::set_Koui(const Real& val)
{
    storage().setTag(keyKoui, val);
}

bool MarketCost::isManualMilage() const
{
    bool manual = false;
    storage().getTag(keyIsManualMilage, manual);
    return manual;
}

void MarketCost::setIsManualMilage(bool val)
{
    storage().setTag(keyIsManualMilage, val);
}

int MarketCost::getManualMilage() const
{
    // -1 stands for no typed-in mileage; getOmega then treats the mileage as missing.
    int milage = -1;
    storage().getTag(keyMilage, milage);
    return milage;
}

void MarketCost::setManualMilage(int val)
{
    storage().setTag(keyMilage, val);
}

int MarketCost::getMilage() const
{
    // The manual flag chooses between the typed-in mileage and the vehicle record's mileage.
    return isManualMilage() ? getManualMilage() : tv.getVehicle().getMileage();
}

Real& MarketCost::getAge(Real& retval) const
{
    QDate built;
    QDate valued;
    tv.getVehicle().getBuildDate(built);
    tv.getEvaluationJob().getDate(valued);
    // Counts the years between the vehicle's build date and the evaluation job's date.
    return CostMath::years(built, valued, retval);
}

Real& MarketCost::getOmega(Real& retval) const
{
    Real kt;
    Real lt;
    Real age;
    get_Kt(kt);
    get_Lt(lt);
    getAge(age);
    const int milage = getMilage();
    // Omega = Kt × age + Lt × mileage in thousands. For example, Kt 0.05, age 4, Lt 0.002 and a
    // mileage of 100 000 give 0.2 + 0.2 = 0.4. Any missing input makes omega null.
    if (kt.isNull() || lt.isNull() || milage == -1 || age.isNull())
        retval.letNull();
    else
        retval = kt.getVal() * age.getVal() + lt.getVal() * milage / 1000.0;
    CostMath::finite(retval).precision(4);
    return retval;
}

Real& MarketCost::getE(Real& retval) const
{
    retval.letE();
    retval.precision(2);
    return retval;
}

Real& MarketCost::getKsum(Real& retval) const
{
    Real kdor;
    Real kkl;
    Real kper;
    Real koui;
    // Ksum is the plain product of the four coefficients; for example, 1.1 × 1 × 0.9 × 1 = 0.99.
    retval = get_Kdor(kdor) * get_Kkl(kkl) * get_Kper(kper) * get_Koui(koui);
    CostMath::finite(retval).precision(5);
    return retval;
}

Real& MarketCost::getDeterioration(Real& retval) const
{
    Real omega;
    Real ksum;
    getOmega(omega);
    getKsum(ksum);
    // Wear in percent is (1 − e^(−omega × Ksum)) × 100, so omega 0.4 with Ksum 1 gives about
    // 32.97.
    if (omega.isNull() || ksum.isNull())
        retval.letNull();
    else
        retval = (1 - std::exp(-omega.getVal() * ksum.getVal())) * 100;
    CostMath::finite(retval).precision(1);
    return retval;
}

Money& MarketCost::getCost(Money& retval) const
{
    // Comes before the missing() reports below, so those reports are made on a freshly cleared
    // COST_APPROACH_MARKET record.
    CostMath::clear(Informer::COST_APPROACH_MARKET);
    Money full;
    Real wear;
    owner.getFullCost().getResultCost(full);
    getDeterioration(wear);
    if (full.isNull())
        CostMath::missing(Informer::COST_APPROACH_MARKET, Informer::FULL_COST);
    if (wear.isNull())
        CostMath::missing(Informer::COST_APPROACH_MARKET, Informer::COST_APPROACH_MARKET_DET);
    // Both inputs are reported before giving up, so every missing one is recorded.
    if (full.isNull() || wear.isNull()) {
        retval.letNull();
        return retval;
    }
    // The full cost is multiplied by the unworn share: 1 000 000 with wear 33 gives 670 000, and
    // the cents are then dropped.
    retval = CostMath::times(full, (100 - wear) / Real(100));
    retval.truncateCentsPart();
    return retval;
}

bool MarketCost::getTag(const QString& tag, QString& out, tagflag_t flags) const
{
    if (tag == keyVehicleModel) {
        getVehicleModel(out);
        return true;
    }
    if (tag == keySource) {
        getSource(out);
        return true;
    }
    // Both flag tags come from one stored flag. The second is its negation, so it reads true when
    // the odometer is used.
    if (tag == keyIsManualMilage || tag == keyIsNotManualMilage) {
        TagUtils::processBool(isManualMilage() == (tag == keyIsManualMilage), out);
        return true;
    }
    // Reports the mileage in use, whether odometer or typed-in, not only the typed-in one.
    if (tag == keyMilage) {
        TagUtils::processInt(getMilage(), out);
        return true;
    }
    if (tag == keyCost) {
        Money cost;
        TagUtils::condProcessFlagMONEY(flags, getCost(cost), out);
        return true;
    }
    // Each numeric tag maps to its getter through a member pointer, so a new numeric tag needs
    // only a row here.
    const struct {
        const QString& key;
        Real& (MarketCost::*get)(Real&) const;
    } reals[] = { { keyKT, &MarketCost::get_Kt }, { keyLT, &MarketCost::get_Lt },
        { keyAge, &MarketCost::getAge }, { keyOmega, &MarketCost::getOmega },
        { keyKsum, &MarketCost::getKsum }, { keyKdor, &MarketCost::get_Kdor },
        { keyKkl, &MarketCost::get_Kkl }, { keyKper, &MarketCost::get_Kper },
        { keyKoui, &MarketCost::get_Koui }, { keyExp, &MarketCost::getE },
        { keyDeterioration, &MarketCost::getDeterioration } };
    for (const auto& r : reals) {
        if (tag == r.key) {
            Real value;
            TagUtils::processReal((this->*r.get)(value), out);
            return true;
        }
    }
    return false;
}

bool MarketCost::save(QIODevice& out) const
{
    QByteArray line;
    QString text;
    Real value;
    // Only inputs are written, never derived values. The model and source lines are written even
    // for a model with its own pair, and then hold the vehicle's own model and the normal source.
    out.write(TagUtils::mkTagLine(keyVehicleModel, getVehicleModel(text), line));
    out.write(TagUtils::mkTagLine(keySource, getSource(text), line));
    // The coefficients written are the effective ones, so a settings default in use is saved as a
    // stored value.
    out.write(TagUtils::mkTagLine(keyKdor, get_Kdor(value), line));
    out.write(TagUtils::mkTagLine(keyKkl, get_Kkl(value), line));
    out.write(TagUtils::mkTagLine(keyKper, get_Kper(value), line));
    out.write(TagUtils::mkTagLine(keyKoui, get_Koui(value), line));
    const bool manual = isManualMilage();
    out.write(TagUtils::mkTagLine(keyIsManualMilage, manual, line));
    // The typed-in mileage is written only while the manual flag is set.
    if (manual)
        out.write(TagUtils::mkTagLine(keyMilage, getManualMilage(), line));
    return true;
}
