/*
 * Declares the download source for the identity-document kinds, with its ident, title, server URL
 * and reply parser.
 */
#pragma once

#include "catalog/download/cataloghttpssource.h"
#include "kelmorac_export.h"

// The identity-document kinds of the catalogue server.
class KELMORAC_EXPORT PeopleCatalogSource : public CatalogHttpsSource {
    Q_OBJECT

public:
    explicit PeopleCatalogSource(QObject* parent = nullptr);

    bool isUpdateAtStartup() override;
    QString getTitle() override;
    QString getIdent() override;

protected:
    QUrl getCatalogUrl() override;
    bool parseResult(QNetworkReply& reply) override;
};
