/*
 * Computes the value by regression over age. calc pulls the sample of participating analogs from
 * the analog table and hands it to each of the four trend curves, which this object owns and
 * deletes. isBestApproximation reruns calc and reports whether any curve produced an R².
 * getBestApproximation picks the largest R². getFullCost reads that curve at the vehicle's age
 * from build date to agreement date. Missing dates and the lack of a fitted curve are recorded
 * with the Informer singleton.
 */
#include "regressionmethod.h"

#include "analogtable.h"
#include "approxexp.h"
#include "approxlinear.h"
#include "approxlog.h"
#include "approxpow.h"
#include "evaluationanalogix.h"

#include "base/informer.h"
#include "base/tagutils.h"
#include "base/torvaexception.h"
#include "evaluation/agreement.h"
#include "evaluation/torvane.h"
#include "records/vehicle.h"

#include <QDate>

RegressionMethod::RegressionMethod(EvaluationAnalogix& oru)
    : __oru(oru)
    , keyApprox(QStringLiteral("СП_ВИД_АППРОКСИМАЦИИ"))
    , keyEquation(QStringLiteral("СП_УРАВНЕНИЕ_ТРЕНДА"))
    , keyR2(QStringLiteral("СП_ВЕЛИЧИНА_АППРОКСИМАЦИИ"))
{
    // Each map entry owns its curve; the destructor deletes them, and copying is disabled, so no
    // second owner exists.
    approx.insert(Approximation::LINEAR, new ApproxLinear);
    approx.insert(Approximation::LOG, new ApproxLog);
    approx.insert(Approximation::EXP, new ApproxExp);
    approx.insert(Approximation::POW, new ApproxPow);
}

RegressionMethod::~RegressionMethod()
{
    qDeleteAll(approx);
}

void RegressionMethod::calc()
{
    // Every call reloads the sample from the analog table and refits each curve with it.
    __oru.getAnalogTable().getSample(sample);
    for (Approximation* curve : qAsConst(approx))
        curve->useSample(sample);
}

bool RegressionMethod::isApproximation(Approximation::approximation_t type) const
{
    return approx.contains(type);
}

Approximation& RegressionMethod::getApproximation(Approximation::approximation_t type) const
{
    Approximation* curve = approx.value(type, nullptr);
    // A type that is not in the map throws instead of yielding a null reference.
    if (!curve)
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    return *curve;
}

bool RegressionMethod::isBestApproximation()
{
    Informer::getInstance()->clearMissing(Informer::COMP_APPROACH_APPROX);
    // Refits first, so the answer reflects the analog table as it is now; the missing mark is
    // cleared and set again only when no curve has an R².
    calc();
    Real r2;
    for (const Approximation* curve : qAsConst(approx)) {
        if (!curve->getR2(r2).isNull())
            return true;
    }
    Informer::getInstance()->setMissing(Informer::COMP_APPROACH_APPROX, Informer::NONE, QString(), Informer::NULLVALUE);
    return false;
}

// A tie stays with the earlier type.
Approximation& RegressionMethod::getBestApproximation() const
{
    Approximation* best = nullptr;
    Real bestR2;
    Real r2;
    // A curve without an R² cannot win; if two curves both reach 0.91, the strict comparison keeps
    // the one met first in key order.
    for (Approximation* curve : approx) {
        if (curve->getR2(r2).isNull())
            continue;
        if (!best || r2 > bestR2) {
            best = curve;
            bestR2 = r2;
        }
    }
    // Throws when no curve has an R²; getFullCost and getTag call isBestApproximation first.
    if (!best)
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    return *best;
}

Money& RegressionMethod::getFullCost(Money& out)
{
    Informer& informer = *Informer::getInstance();
    informer.clearMissing(Informer::COMP_APPROACH_ANALOG);
    out.letNull();
    QDate built;
    QDate agreed;
    __oru.TV().getVehicle().getBuildDate(built);
    __oru.TV().getAgreement().getDate(agreed);
    // Called before the date check, so the curves are refitted and their missing mark updated even
    // when a date is absent.
    const bool curve = isBestApproximation();
    if (built.isValid() && agreed.isValid() && curve) {
        // Age in years: 1826 days from build to agreement gives 1826 / 365.25 ≈ 4.999, then Real's
        // precision is set to 1.
        Real age(built.daysTo(agreed) / 365.25);
        age.precision(1);
        getBestApproximation().getCost(age, out);
        out.truncateCentsPart();
        return out;
    }
    // Each missing input is recorded separately, so a report can name every cause at once.
    if (!built.isValid())
        informer.setMissing(Informer::COMP_APPROACH_ANALOG, Informer::VEHICLE_BUILD_DATE, QString(), Informer::NULLVALUE);
    if (!agreed.isValid())
        informer.setMissing(Informer::COMP_APPROACH_ANALOG, Informer::AGREEMENT_DATE, QString(), Informer::NULLVALUE);
    if (!curve)
        informer.setMissing(Informer::COMP_APPROACH_ANALOG, Informer::COMP_APPROACH_APPROX, QString(), Informer::NULLVALUE);
    return out;
}

bool RegressionMethod::getTag(const QString& tag, QString& value, tagflag_t)
{
    if (tag != keyApprox && tag != keyEquation && tag != keyR2)
        return false;
    // A known tag with no fitted curve returns true with empty text, so the tag is shown blank
    // rather than passed to another source.
    value.clear();
    if (!isBestApproximation())
        return true;
    const Approximation& best = getBestApproximation();
    if (tag == keyApprox) {
        best.getName(value);
    } else if (tag == keyEquation) {
        best.getEquation(value, Approximation::PLAIN);
    } else {
        Real r2;
        TagUtils::processReal(best.getR2(r2), value);
    }
    return true;
}

int RegressionMethod::countGraph() const
{
    return approx.size();
}

bool RegressionMethod::getGraph(int index, QPixmap& picture) const
{
    // The index must lie in the enum range from LINEAR to POW before the cast, and the type must
    // then be in the map.
    if (index < Approximation::LINEAR || index > Approximation::POW)
        return false;
    const auto type = static_cast<Approximation::approximation_t>(index);
    if (!isApproximation(type))
        return false;
    picture = getApproximation(type).getGraph();
    return true;
}

const Sample& RegressionMethod::getSample() const
{
    return sample;
}
