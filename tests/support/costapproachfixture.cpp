/*
 * Supplies canned cost-approach data for tests: the two XML replies, SQL rows for the local
 * vehicle catalog, and helpers that register the replies on a StubServer. Both catalogs share one
 * path and differ only in the query, so each route is added with path() plus its own QUrlQuery.
 * The market-cost reply and the inserted rows must agree on server ids: model 100 matches vm_gid
 * 100, and the other entries use types 10 and 20, which match the vt_gid values.
 */
#include "costapproachfixture.h"

#include "stubserver.h"

#include <QStringList>

QString CostApproachFixture::path()
{
    return QStringLiteral("/cgi-bin/CostApproach.cgi");
}

QUrlQuery CostApproachFixture::chiltonQuery()
{
    return QUrlQuery(QStringLiteral("Chilton=1"));
}

QUrlQuery CostApproachFixture::marketCostQuery()
{
    return QUrlQuery(QStringLiteral("MarketCost=1"));
}

QByteArray CostApproachFixture::chiltonXml()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<costapproach>\n"
           "  <chilton id=\"1\" name=\"Грузовой\" fname=\"Грузоподъемность\" unit=\"т\" "
           "min=\"1.5\" max=\"40\" exp=\"0.7\"/>\n"
           "  <chilton id=\"2\" name=\"Автобус\" fname=\"Пассажировместимость\" unit=\"чел.\" "
           "min=\"8\" max=\"120\" exp=\"0.65\"/>\n"
           "</costapproach>\n";
}

QByteArray CostApproachFixture::marketCostXml()
{
    // Only model server id 100 gets its own rates; the second model (vm_gid 200) has none, so a
    // test also meets a model without an entry.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<costapproach>\n"
           "  <model id=\"100\" Kt=\"0.1\" Lt=\"0.002\"/>\n"
           "  <other id=\"5\" type=\"10\" Kt=\"0.12\" Lt=\"0.003\">Прочие легковые</other>\n"
           "  <other id=\"7\" type=\"10\" Kt=\"0.15\" Lt=\"0.0025\">Легковые такси</other>\n"
           "  <other id=\"9\" type=\"20\" Kt=\"0.2\" Lt=\"0.001\">Прочие грузовые</other>\n"
           "</costapproach>\n";
}

QStringList CostApproachFixture::vehicleCatalogRows()
{
    // The gid columns carry the server ids that the replies refer to; brand server id 30 appears
    // in no reply.
    return {
        QStringLiteral("insert into vehicletype (id_vt,name,treadminh,vt_gid,loaded) "
                       "values (1,'Легковой',1.6,10,1)"),
        QStringLiteral("insert into vehicletype (id_vt,name,treadminh,vt_gid,loaded) "
                       "values (2,'Грузовой',1,20,1)"),
        QStringLiteral("insert into vehiclebrand (id_vb,id_vt,name,vb_gid,loaded) "
                       "values (1,1,'Лада',30,1)"),
        QStringLiteral("insert into vehiclemodel (id_vm,id_vb,name,vm_gid,loaded) "
                       "values (1,1,'Веста',100,1)"),
        QStringLiteral("insert into vehiclemodel (id_vm,id_vb,name,vm_gid,loaded) "
                       "values (2,1,'Гранта',200,1)"),
    };
}

void CostApproachFixture::addRoutes(StubServer& server)
{
    // Both routes get the fixture replies; to serve a fault, a test calls addChilton or
    // addMarketCost with its own reply instead.
    addChilton(server, StubReply::xml(chiltonXml()));
    addMarketCost(server, StubReply::xml(marketCostXml()));
}

void CostApproachFixture::addChilton(StubServer& server, const StubReply& reply)
{
    server.addRoute(path(), chiltonQuery(), reply);
}

void CostApproachFixture::addMarketCost(StubServer& server, const StubReply& reply)
{
    server.addRoute(path(), marketCostQuery(), reply);
}
