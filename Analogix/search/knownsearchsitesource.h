#pragma once

#include "catalog/download/cataloghttpssource.h"

// The known classified-ad sites of the catalogue server and the address
// patterns of their parseable pages, kept in the tables analogix_site and
// analogix_url. Each successful download replaces both tables whole.
class KnownSearchSiteSource : public CatalogHttpsSource
{
    Q_OBJECT

public:
    explicit KnownSearchSiteSource(QObject* parent = nullptr);

    void startLoad() override;
    bool isUpdateAtStartup() override;
    QString getTitle() override;
    QString getIdent() override;

    bool createTables();

protected:
    QUrl getCatalogUrl() override;
    bool parseResult(QNetworkReply& reply) override;
};
