#pragma once

#include "chiltoncatalog.h"
#include "chiltoncatalogsource.h"
#include "evaluationexpendix.h"
#include "marketcostvehiclecatalog.h"
#include "marketcostvehiclecatalogsource.h"

#include "base/informer.h"
#include "catalog/vehiclebrandcatalog.h"
#include "catalog/vehiclemodelcatalog.h"
#include "catalog/vehicletypecatalog.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"

#include <catalogfixture.h>
#include <costapproachfixture.h>

#include <QBuffer>
#include <QStringList>

#include <memory>

namespace CostTest {

// Imports a catalog document through the source's own parse-and-store path.
inline bool importChilton(const QByteArray& xml)
{
    ChiltonCatalogSource::createTables();
    QBuffer in;
    in.setData(xml);
    in.open(QIODevice::ReadOnly);
    const bool ok = ChiltonCatalogSource::importCatalog(in);
    ChiltonCatalog::getInstance()->load();
    return ok;
}

inline bool importMarketCost(const QByteArray& xml)
{
    MarketCostVehicleCatalogSource::createTables();
    QBuffer in;
    in.setData(xml);
    in.open(QIODevice::ReadOnly);
    const bool ok = MarketCostVehicleCatalogSource::importCatalog(in);
    MarketCostVehicleCatalog::getInstance()->load();
    return ok;
}

// The fixture's vehicle catalog in the database and the lookups reloaded.
inline bool loadVehicleCatalog()
{
    const bool ok = CatalogFixture::execAll(
        { QStringLiteral("delete from vehiclemodel"), QStringLiteral("delete from vehiclebrand"),
            QStringLiteral("delete from vehicletype") })
        && CatalogFixture::execAll(CostApproachFixture::vehicleCatalogRows());
    VehicleTypeCatalog::getInstance()->load();
    VehicleBrandCatalog::getInstance()->load();
    VehicleModelCatalog::getInstance()->load();
    return ok;
}

// One evaluation with the cost approach registered, as the plug-in links it.
struct Evaluation {
    EvaluationTagStorage store;
    Torvane tv { store };
    EvaluationExpendix cost { tv };

    Evaluation() { tv.registerApproach(EXPENDIX, cost); }
    ~Evaluation() { tv.unregisterApproach(EXPENDIX); }

    void set(const QString& tag, const QString& value) { store.setTag(tag, value); }
    QString tag(const QString& name, tagflag_t flags = 0)
    {
        QString value;
        if (!tv.getTag(name, value, flags))
            return QStringLiteral("<not answered>");
        return value;
    }
};

// The dependencies recorded under an item, as codes in ascending order.
// The registry shows messages only, and several codes share one, so each
// code is taken out in turn and counted; the item is empty afterwards.
inline QList<int> takeRecorded(Informer::info_t item)
{
    QList<int> codes;
    Informer& informer = *Informer::getInstance();
    QStringList messages;
    for (int code = Informer::NONE; code <= Informer::COMP_APPROACH_APPROX; ++code) {
        informer.getDependMessages(item, messages);
        const int before = messages.size();
        informer.clearMissing(item, static_cast<Informer::info_t>(code));
        informer.getDependMessages(item, messages);
        if (messages.size() < before)
            codes << code;
    }
    return codes;
}

} // namespace CostTest
