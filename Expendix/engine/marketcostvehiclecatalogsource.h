#pragma once

#include "catalog/download/cataloghttpssource.h"

class QIODevice;

// Downloads the market-cost coefficient catalog and replaces the tables
// expendix_model and expendix_other with it. Every finished download, failed
// or not, reloads the catalog before any slot connected later runs.
class MarketCostVehicleCatalogSource : public CatalogHttpsSource {
    Q_OBJECT

public:
    explicit MarketCostVehicleCatalogSource(QObject* parent = nullptr);

    void startLoad() override;
    bool isUpdateAtStartup() override;
    QString getTitle() override;
    QString getIdent() override;

    // Creates the two tables where they are missing.
    static bool createTables();
    // Replaces the tables with the catalog document read from `in`; false,
    // with the tables as they were, when the document is no catalog.
    static bool importCatalog(QIODevice& in);

protected:
    QUrl getCatalogUrl() override;
    bool parseResult(QNetworkReply& reply) override;
};
