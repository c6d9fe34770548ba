#pragma once

#include "kelmorac_export.h"

#include <QMap>
#include <QString>

class Appraiser;

// The appraisers and specialists of the catalog database as display names
// by id; one instance per process, loaded on first use, never destroyed.
class KELMORAC_EXPORT AppraiserCatalog {
public:
    static AppraiserCatalog& getInstance();

    void load();
    QMap<int, QString> getNames() const;
    // A new record loaded by id; the caller owns it.
    Appraiser* getAppraiser(int id) const;
    int findIndex(const Appraiser& appraiser) const;
    QString& makeName(const Appraiser& appraiser, QString& name) const;

private:
    AppraiserCatalog();
    AppraiserCatalog(const AppraiserCatalog&) = delete;
    AppraiserCatalog& operator=(const AppraiserCatalog&) = delete;

    static QString& makeName(const QString& firstname, const QString& middlename,
        const QString& lastname, bool isAppraiser, QString& name);

    QMap<int, QString> map;
};
