#pragma once

#include "kelmorac_export.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

typedef QMap<QString, QVariant> SimpleValCatalogItems;

// A table of values keyed by name, kept in plain (not locale-aware) name
// order; subclasses fill it in their constructors.
class KELMORAC_EXPORT SimpleValCatalog
{
public:
    SimpleValCatalog();
    virtual ~SimpleValCatalog();

    bool add(QString name, QVariant value);
    // An invalid QVariant when the name is absent.
    QVariant getValue(QString name) const;
    // The first name, in name order, holding an equal value; empty if none.
    QString searchName(QVariant value) const;
    QStringList getNames() const;

protected:
    SimpleValCatalogItems list;
};
