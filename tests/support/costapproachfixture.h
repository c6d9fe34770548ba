#pragma once

#include <QByteArray>
#include <QString>
#include <QUrlQuery>

class StubServer;
struct StubReply;

// The catalogue server's cost-approach catalogs as the stand-in server serves
// them: "/cgi-bin/CostApproach.cgi" with "Chilton=1" (transport kinds for
// Chilton's method) or "MarketCost=1" (wear rates per model and named entries
// per vehicle type).
class CostApproachFixture {
public:
    static QString path();
    static QUrlQuery chiltonQuery();
    static QUrlQuery marketCostQuery();

    // Replies as the server writes them. The market-cost reply refers to the
    // server ids of the vehicle catalog that vehicleCatalogRows() stores.
    static QByteArray chiltonXml();
    static QByteArray marketCostXml();
    // Local vehicle types and models with the server ids the market-cost
    // reply uses: type 1 (server 10) with models 1 (server 100) and 2
    // (server 200), type 2 (server 20) with none.
    static QStringList vehicleCatalogRows();

    // Routes both catalogs with the fixture replies.
    static void addRoutes(StubServer& server);
    // Routes one catalog with the given reply, faults included.
    static void addChilton(StubServer& server, const StubReply& reply);
    static void addMarketCost(StubServer& server, const StubReply& reply);
};
