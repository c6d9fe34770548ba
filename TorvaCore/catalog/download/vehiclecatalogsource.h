#pragma once

#include "catalog/download/cataloghttpssource.h"
#include "kelmorac_export.h"

// The vehicle types, body types, brands, models and transmission kinds of the
// catalogue server. Every finished download, failed or not, reloads the five
// vehicle lookup catalogs.
class KELMORAC_EXPORT VehicleCatalogSource : public CatalogHttpsSource {
    Q_OBJECT

public:
    explicit VehicleCatalogSource(QObject* parent = nullptr);

    bool isUpdateAtStartup() override;
    QString getTitle() override;
    QString getIdent() override;

protected:
    QUrl getCatalogUrl() override;
    bool parseResult(QNetworkReply& reply) override;
};
