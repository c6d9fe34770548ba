/*
 * Turns the fixed row table into the catalog's names and per-approach weights, giving ids in row
 * order from 0; getInstance loads it once, on first use.
 */
#include "criterioncatalog.h"

namespace {

struct Row
{
    const char* name;
    int expendix;
    int analogix;
};

const Row rows[] = {
    {"Достоверность информации", 6, 4},
    {"Полнота информации", 6, 4},
    {"Способность учитывать действительные предпочтения покупателя и продавца", 2, 8},
    {"Способность учитывать коньюктуру рынка", 3, 7},
    {"Способность учитывать индивидуальные особенности объекта", 5, 5},
    {"Допущения, принятые в расчетах", 6, 4},
};

} // namespace

CriterionCatalog& CriterionCatalog::getInstance()
{
    static CriterionCatalog* instance = [] {
        auto* cat = new CriterionCatalog();
        cat->load();
        return cat;
    }();
    return *instance;
}

CriterionCatalog::CriterionCatalog() = default;

CriterionCatalog::~CriterionCatalog() = default;

int CriterionCatalog::count() const
{
    return names.size();
}

int CriterionCatalog::getWeight(int id, evaluationapproach_t approach) const
{
    // An unknown id or approach falls to -1; load sets weights only for the cost and comparison
    // approaches, so APPROACHINCOME always gives -1.
    return weight.value(id).value(approach, -1);
}

void CriterionCatalog::load()
{
    // weight is not cleared here, but every load writes the same ids with the same values again.
    names.clear();
    int id = 0;
    // Example: the first row gets id 0 and the sixth id 5.
    for (const Row& row : rows) {
        names[id] = QString::fromUtf8(row.name);
        weight[id][ANALOGIXARE] = row.analogix;
        weight[id][EXPENDIX] = row.expendix;
        ++id;
    }
}

void CriterionCatalog::save()
{
}
