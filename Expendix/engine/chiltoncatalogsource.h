#pragma once

#include "catalog/download/cataloghttpssource.h"

class QIODevice;

// Downloads the Chilton catalog and replaces the table expendix_chilton with
// it. Every finished download, failed or not, reloads the catalog before any
// slot connected later runs.
class ChiltonCatalogSource : public CatalogHttpsSource {
    Q_OBJECT

public:
    explicit ChiltonCatalogSource(QObject* parent = nullptr);

    void startLoad() override;
    bool isUpdateAtStartup() override;
    QString getTitle() override;
    QString getIdent() override;

    // Creates the table where it is missing.
    static bool createTables();
    // Replaces the table with the catalog document read from `in`; false,
    // with the table as it was, when the document is no catalog.
    static bool importCatalog(QIODevice& in);

protected:
    QUrl getCatalogUrl() override;
    bool parseResult(QNetworkReply& reply) override;
};
