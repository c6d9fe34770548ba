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
#include "evaluation/agreement.h"
#include "evaluation/evaluationjob.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"
#include "records/vehicle.h"

#include <catalogfixture.h>
#include <costapproachfixture.h>

#include <QBuffer>
#include <QDate>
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

    // The worked example: a Lada Vesta of the fixture catalog (wear rates
    // 0.1 a year and 0.002 per 1000 km) built on 1 January 2010, valued and
    // agreed on 1 January 2015 after 100000 km, priced at 1000000 new; tires
    // and battery from 1 January 2012.
    void fillExample()
    {
        Vehicle& vehicle = tv.getVehicle();
        QString text;
        vehicle.setType(1);
        vehicle.setBrand(text = QStringLiteral("Лада"));
        vehicle.setModel(text = QStringLiteral("Веста"));
        QDate built(2010, 1, 1);
        vehicle.setBuildDate(built);
        vehicle.setMileage(100000);
        tv.getEvaluationJob().setDate(QDate(2015, 1, 1));
        tv.getAgreement().setDate(QDate(2015, 1, 1));
        set(QStringLiteral("ЗП_ИСП_МЕТОД"), QStringLiteral("ПРАЙС-ЛИСТ"));
        set(QStringLiteral("ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ"), QStringLiteral("1000000"));
        set(QStringLiteral("ЗП_СЧИТАТЬ_ЭКСП_ШИНЫ_С_ДАТЫ"), QStringLiteral("Да"));
        set(QStringLiteral("ЗП_ДАТА_ИЗГ_ШИН"), QStringLiteral("01.01.2012"));
        set(QStringLiteral("ЗП_ВЫСОТА_ПРОТЕКТОРА_НОВ_ШИНЫ"), QStringLiteral("8"));
        set(QStringLiteral("ЗП_ФАКТ_ВЫСОТА_ПРОТЕКТОРА"), QStringLiteral("5"));
        set(QStringLiteral("ЗП_СТОИМОСТЬ_НОВ_АНАЛОГА_ШИНЫ"), QStringLiteral("5000"));
        set(QStringLiteral("ЗП_КОЛИЧЕСТВО_ШИН"), QStringLiteral("4"));
        set(QStringLiteral("ЗП_СЧИТАТЬ_ЭКСП_АКБ_С_ДАТЫ"), QStringLiteral("Да"));
        set(QStringLiteral("ЗП_ДАТА_ИЗГ_АКБ"), QStringLiteral("01.01.2012"));
        set(QStringLiteral("ЗП_СТОИМОСТЬ_НОВ_АКБ"), QStringLiteral("4000"));
        set(QStringLiteral("ЗП_КОЛИЧЕСТВО_ВЛАДЕЛЬЦЕВ"), QStringLiteral("1"));
    }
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
