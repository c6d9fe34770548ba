#pragma once

#include "catalog/simplecatalog.h"

#include <QRegExp>
#include <QString>

// The known sites by number, and the address patterns of one selected site
// combined into one expression.
class KnownSearchSiteCatalog : public SimpleCatalog
{
    Q_OBJECT

public:
    KnownSearchSiteCatalog();

    void load() override;
    void save() override;

    // Selects the patterns of the site named `site` (its base URL).
    bool setCurrent(const QString& site);
    // Whether the address is on the selected site's host and matches one of
    // its patterns.
    bool isParseable(const QString& url);

private:
    QRegExp pat;
    QString host;
};
