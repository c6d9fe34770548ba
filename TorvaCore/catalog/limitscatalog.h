#pragma once

#include "kelmorac_export.h"
#include "catalog/simplecatalog.h"

#include <QStringList>

// Built-in limitation and assumption texts for the report, in five titled
// sections. Only the texts of the selected section are in the catalog, under
// ids from 1.
class KELMORAC_EXPORT LimitsCatalog : public SimpleCatalog
{
    Q_OBJECT

public:
    static LimitsCatalog* getInstance();

    // Reloads only when sec differs from the selected section; a number
    // outside 1 to 5 selects no texts.
    void setSection(int sec);
    int getSection() const;
    // Titles are numbered from 1; 0 is the empty title, anything outside a
    // null string.
    QString getSectionName(int sec) const;
    int countSections() const;
    int count() const;

    void load() override;
    void save() override;

protected:
    LimitsCatalog();

private:
    int section;
    QStringList sections;
};
