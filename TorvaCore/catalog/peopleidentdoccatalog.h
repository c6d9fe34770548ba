#pragma once

#include "kelmorac_export.h"
#include "catalog/simplecatalog.h"

// Identity-document kinds of the catalog database, read once per run.
class KELMORAC_EXPORT PeopleIdentDocCatalog : public SimpleCatalog
{
    Q_OBJECT

public:
    static PeopleIdentDocCatalog& getInstance();

    void load() override;
    void save() override;

protected:
    PeopleIdentDocCatalog();
    ~PeopleIdentDocCatalog() override;
};
