/*
 * Computes the vehicle's external wear in per cent from four inputs. The inputs are held in the
 * evaluation's storage rather than in this object, so each getter reads them afresh and each
 * setter writes straight back. Each input maps to one fixed part (getDeprecation, getSpares,
 * getAccident, getOwner). getObsolescence adds the parts after telling CostMath which of them are
 * null. getTag turns inputs and parts into tag text, and save writes only the inputs.
 */
#include "obsolescence.h"

#include "costmath.h"
#include "evaluationexpendix.h"

#include "base/real.h"
#include "base/tagutils.h"
#include "evaluation/evaluationstorage.h"
#include "evaluation/torvane.h"

#include <QIODevice>

// The input keys name values both in storage and in saved files; keyIsNotDeprecated and the five
// part keys from keyDep to keyObs are only answered by getTag and never stored.
Obsolescence::Obsolescence(EvaluationExpendix& owner)
    : owner(owner)
    , keyIsSpares(QStringLiteral("ЗП_ЗАП_ЧАCТИ_ВЫПУСКАЮТСЯ"))
    , keyIsAccedent(QStringLiteral("ЗП_МАШИНА_ПОПАДАЛА_В_ДТП"))
    , keyOwnerCount(QStringLiteral("ЗП_КОЛИЧЕСТВО_ВЛАДЕЛЬЦЕВ"))
    , keyIsDeprecated(QStringLiteral("ЗП_СНЯТО_С_ПРОИЗВОДСТВА"))
    , keyDeprecatedAge(QStringLiteral("ЗП_СНЯТО_С_ПРОИЗВОДСТВА_ЛЕТ"))
    , keyIsNotDeprecated(QStringLiteral("ЗП_НЕ_СНЯТО_С_ПРОИЗВОДСТВА"))
    , keyDep(QStringLiteral("ЗП_ИЗНОС_ВНЕШНИЙ_1"))
    , keySpares(QStringLiteral("ЗП_ИЗНОС_ВНЕШНИЙ_2"))
    , keyAccident(QStringLiteral("ЗП_ИЗНОС_ВНЕШНИЙ_3"))
    , keyOwner(QStringLiteral("ЗП_ИЗНОС_ВНЕШНИЙ_4"))
    , keyObs(QStringLiteral("ЗП_ИЗНОС_ВНЕШНИЙ"))
{
}

void Obsolescence::clear()
{
}

EvaluationStorage& Obsolescence::getStorage() const
{
    return owner.TV().getStorage();
}

bool Obsolescence::getIsSpares() const
{
    if (owner.getFullCost().getMethod() == FullCost::PRICE)
        return true;
    bool value = false;
    getStorage().getTag(keyIsSpares, value);
    return value;
}

void Obsolescence::setIsSpares(bool val)
{
    getStorage().setTag(keyIsSpares, val);
}

bool Obsolescence::getIsAccedent() const
{
    bool value = false;
    getStorage().getTag(keyIsAccedent, value);
    return value;
}

void Obsolescence::setIsAccedent(bool val)
{
    getStorage().setTag(keyIsAccedent, val);
}

int Obsolescence::getOwnerCount() const
{
    // -1 stands for an unset count; getOwner turns it into a null part.
    int value = -1;
    getStorage().getTag(keyOwnerCount, value);
    return value;
}

void Obsolescence::setOwnerCount(int val)
{
    getStorage().setTag(keyOwnerCount, val);
}

bool Obsolescence::isDeprecated() const
{
    bool value = false;
    getStorage().getTag(keyIsDeprecated, value);
    return value;
}

void Obsolescence::setIsDeprecated(bool val)
{
    getStorage().setTag(keyIsDeprecated, val);
}

int Obsolescence::getDeprecatedAge() const
{
    // -1 stands for an unset age, which getDeprecation reports as null.
    int value = -1;
    getStorage().getTag(keyDeprecatedAge, value);
    return value;
}

void Obsolescence::setDeprecatedAge(int val)
{
    getStorage().setTag(keyDeprecatedAge, val);
}

Real& Obsolescence::getDeprecation(Real& retval) const
{
    // Worked: a model still in production gives 0.0; one out of production for 4 years gives 8.0,
    // and for 15 years the ceiling of 20.0; out of production with no age entered gives null.
    if (!isDeprecated()) {
        retval = 0.0;
    } else {
        const int years = getDeprecatedAge();
        if (years == -1)
            retval.letNull();
        else
            retval = years <= 10 ? 2.0 * years : 20.0;
    }
    retval.precision(1);
    return retval;
}

Real& Obsolescence::getSpares(Real& retval) const
{
    // 20 when spare parts are no longer made, else 0; under the price-list method getIsSpares
    // forces 0.
    retval.let(getIsSpares() ? 0 : 20);
    return retval;
}

Real& Obsolescence::getAccident(Real& retval) const
{
    retval.let(getIsAccedent() ? 5 : 0);
    return retval;
}

Real& Obsolescence::getOwner(Real& retval) const
{
    const int owners = getOwnerCount();
    // Example: 3 owners give 0, 4 give 20, and an unset count gives null.
    if (owners == -1)
        retval.letNull();
    else
        retval.let(owners <= 3 ? 0 : 20);
    return retval;
}

Real& Obsolescence::getObsolescence(Real& retval) const
{
    // Resets CostMath's record for this result first; each null part is then marked missing under
    // it.
    CostMath::clear(Informer::COST_APPROACH_OBSOLESCENCE);
    Real dep;
    Real spares;
    Real accident;
    Real owners;
    getDeprecation(dep);
    getSpares(spares);
    getAccident(accident);
    getOwner(owners);
    if (dep.isNull())
        CostMath::missing(
            Informer::COST_APPROACH_OBSOLESCENCE, Informer::COST_APPROACH_OBS_DEPRECATION);
    if (spares.isNull())
        CostMath::missing(Informer::COST_APPROACH_OBSOLESCENCE, Informer::COST_APPROACH_OBS_SPARES);
    if (accident.isNull())
        CostMath::missing(
            Informer::COST_APPROACH_OBSOLESCENCE, Informer::COST_APPROACH_OBS_ACCIDENT);
    if (owners.isNull())
        CostMath::missing(Informer::COST_APPROACH_OBSOLESCENCE, Informer::COST_APPROACH_OBS_OWNER);
    // Example: 4 years out of production (8), spare parts not made (20), an accident (5) and 2
    // owners (0) add up to 33.0.
    retval = dep + spares + accident + owners;
    retval.precision(1);
    return retval;
}

bool Obsolescence::getTag(const QString& tag, QString& out, tagflag_t) const
{
    if (tag == keyIsSpares) {
        TagUtils::processBool(getIsSpares(), out);
        return true;
    }
    if (tag == keyIsAccedent) {
        TagUtils::processBool(getIsAccedent(), out);
        return true;
    }
    if (tag == keyOwnerCount) {
        TagUtils::processInt(getOwnerCount(), out);
        return true;
    }
    if (tag == keyIsDeprecated || tag == keyIsNotDeprecated) {
        // keyIsNotDeprecated yields the negation: a model out of production reads true for
        // keyIsDeprecated and false for keyIsNotDeprecated.
        TagUtils::processBool(isDeprecated() == (tag == keyIsDeprecated), out);
        return true;
    }
    if (tag == keyDeprecatedAge) {
        TagUtils::processInt(getDeprecatedAge(), out);
        return true;
    }
    // The computed parts share one signature, so a table of key and member pointer routes each tag
    // to its getter with a fresh Real.
    const struct {
        const QString& key;
        Real& (Obsolescence::*get)(Real&) const;
    } parts[] = { { keyDep, &Obsolescence::getDeprecation }, { keySpares, &Obsolescence::getSpares },
        { keyAccident, &Obsolescence::getAccident }, { keyOwner, &Obsolescence::getOwner },
        { keyObs, &Obsolescence::getObsolescence } };
    for (const auto& p : parts) {
        if (tag == p.key) {
            Real value;
            TagUtils::processReal((this->*p.get)(value), out);
            return true;
        }
    }
    // False for any tag not listed here.
    return false;
}

bool Obsolescence::save(QIODevice& out) const
{
    QByteArray line;
    out.write(TagUtils::mkTagLine(keyIsSpares, getIsSpares(), line));
    out.write(TagUtils::mkTagLine(keyIsAccedent, getIsAccedent(), line));
    out.write(TagUtils::mkTagLine(keyOwnerCount, getOwnerCount(), line));
    // The age is written only with the flag set; when the model is not deprecated the age is left
    // out, and getDeprecation ignores it anyway.
    const bool off = isDeprecated();
    out.write(TagUtils::mkTagLine(keyIsDeprecated, off, line));
    if (off)
        out.write(TagUtils::mkTagLine(keyDeprecatedAge, getDeprecatedAge(), line));
    return true;
}
