#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"
#include "catalog/simplecatalog.h"

#include <QMap>

// The criteria a new evaluation's reconciliation starts with, under ids from
// 0, each with a default weight per approach.
class KELMORAC_EXPORT CriterionCatalog : public SimpleCatalog
{
    Q_OBJECT

public:
    static CriterionCatalog& getInstance();

    int count() const;
    // -1 when the criterion or its weight for the approach is not known.
    int getWeight(int id, evaluationapproach_t approach) const;

    void save() override;

protected:
    CriterionCatalog();
    ~CriterionCatalog() override;

    void load() override;

private:
    QMap<int, QMap<evaluationapproach_t, int> > weight;
};
