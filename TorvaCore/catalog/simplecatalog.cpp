/*
 * Looks up names in the id-keyed map that each subclass's load fills, and reloads that map when a
 * catalog import finishes.
 */
#include "simplecatalog.h"

SimpleCatalog::SimpleCatalog()
    : QObject(nullptr)
{
}

SimpleCatalog::~SimpleCatalog() = default;

int SimpleCatalog::find(const QString& name) const
{
    // A linear scan in ascending id order, so the lowest id with that name wins.
    for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return -1;
}

QString& SimpleCatalog::getName(int id, QString& retval) const
{
    const auto it = names.constFind(id);
    if (it != names.constEnd())
        retval = it.value();
    else
        retval.clear();
    return retval;
}

SimpleCatalogItems& SimpleCatalog::getNames(SimpleCatalogItems& retval) const
{
    retval = names;
    return retval;
}

void SimpleCatalog::on_catalog_imported()
{
    load();
}
