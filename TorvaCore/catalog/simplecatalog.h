#pragma once

#include "kelmorac_export.h"

#include <QMap>
#include <QObject>
#include <QString>

typedef QMap<int, QString> SimpleCatalogItems;

// An in-memory list of names keyed by integer id, filled by the subclass's
// load from wherever that catalog lives.
class KELMORAC_EXPORT SimpleCatalog : public QObject
{
    Q_OBJECT

public:
    // The id of the first entry, in id order, named exactly so; -1 if none.
    int find(const QString& name) const;
    // The name under id, or an empty text when the id is absent.
    QString& getName(int id, QString& retval) const;
    SimpleCatalogItems& getNames(SimpleCatalogItems& retval) const;

    virtual void load() = 0;
    virtual void save() = 0;

signals:
    void updated();

public slots:
    // Catalog sources connect their completion here so that the catalog
    // follows what a download wrote.
    void on_catalog_imported();

protected:
    SimpleCatalog();
    ~SimpleCatalog() override;

    SimpleCatalogItems names;

private:
    Q_DISABLE_COPY(SimpleCatalog)
};
