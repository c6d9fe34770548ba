/*
 * Keeps the engaged appraisers of a tag-backed evaluation in a map keyed by list index, each one
 * an AgreeAppraiserOnTag over the shared storage. Construction counts the stored entries and loads
 * them as indexes 1 to n. Create, remove and reindex change only the map and the modified flag.
 * save renumbers the entries to close gaps before writing each one.
 */
#include "appraiserlistontag.h"

#include "appraisers/agreeappraiserontag.h"
#include "evaluation/evaluationtagstorage.h"
#include "base/tagutils.h"

AppraiserListOnTag::AppraiserListOnTag(EvaluationTagStorage& storage)
    : storage(storage)
{
    load();
}

AppraiserListOnTag::~AppraiserListOnTag()
{
    // The list owns its entries, so pointers from getAppraiser dangle after destruction or after
    // removeAppraiser of that index.
    qDeleteAll(alist);
}

int AppraiserListOnTag::count() const
{
    return alist.size();
}

AgreeAppraiser* AppraiserListOnTag::getAppraiser(int index)
{
    return alist.value(index, nullptr);
}

AgreeAppraiser* AppraiserListOnTag::createAppraiser(int index)
{
    // Asking to create at an occupied index returns the existing entry and leaves modified
    // unchanged.
    if (AgreeAppraiser* engaged = alist.value(index, nullptr))
        return engaged;
    AgreeAppraiser* engaged = new AgreeAppraiserOnTag(-1, storage);
    engaged->setIndex(index);
    alist.insert(index, engaged);
    modified = true;
    return engaged;
}

bool AppraiserListOnTag::removeAppraiser(int index)
{
    AgreeAppraiser* engaged = alist.take(index);
    if (!engaged)
        return false;
    delete engaged;
    modified = true;
    return true;
}

bool AppraiserListOnTag::reindexAppraiser(int oldIndex, int newIndex)
{
    // Refuses to overwrite an occupied target or to move a missing source; a successful move does
    // not set modified.
    if (alist.contains(newIndex) || !alist.contains(oldIndex))
        return false;
    AgreeAppraiser* engaged = alist.take(oldIndex);
    engaged->setIndex(newIndex);
    alist.insert(newIndex, engaged);
    return true;
}

bool AppraiserListOnTag::save(QIODevice& out)
{
    // Close any gap first, so the file and the list name each entry alike.
    QMap<int, AgreeAppraiser*> numbered;
    int index = 0;
    // Iteration is in ascending key order, so relative order survives; for example, indexes 1, 3
    // and 4 become 1, 2 and 3.
    for (AgreeAppraiser* engaged : qAsConst(alist)) {
        engaged->setIndex(++index);
        numbered.insert(index, engaged);
    }
    alist = numbered;
    for (AgreeAppraiser* engaged : qAsConst(alist))
        engaged->save(out);
    // Returns true whatever each entry's save reports.
    return true;
}

int AppraiserListOnTag::countInStorage() const
{
    const QString unselected = QStringLiteral("Выберите оценщика или специалиста...");
    const QString marker = QStringLiteral("ОЦЕНЩИК");
    QString tag;
    QString value;
    // Probes the marker tag with indexes 1, 2 and so on until a value is empty or still the
    // unselected prompt; if 1 and 2 are filled and 3 is empty, the loop stops at n = 3 and the
    // count is 2. A hole ends the count early.
    int n = 1;
    for (;; ++n) {
        storage.getTag(TagUtils::appendIndex(marker, n, tag), value);
        if (value.isEmpty() || value == unselected)
            break;
    }
    return n - 1;
}

bool AppraiserListOnTag::load()
{
    const int total = countInStorage();
    for (int n = 1; n <= total; ++n)
        alist.insert(n, new AgreeAppraiserOnTag(n, storage));
    // Loading what is already stored is not a change.
    modified = false;
    return true;
}
