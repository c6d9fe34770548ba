/*
 * Routes report tags that carry an index to engaged appraisers by kind, and holds the modified
 * flag that subclasses set.
 */
#include "appraiserlist.h"

#include "appraisers/agreeappraiser.h"
#include "appraisers/appraiser.h"
#include "base/tagutils.h"

AppraiserList::AppraiserList()
    : modified(false)
{
}

AppraiserList::~AppraiserList() = default;

bool AppraiserList::getTag(const QString& tag, QString& value, tagflag_t flags)
{
    int reportIndex = 0;
    QString base;
    // A tag without an index is not answered here.
    if (!TagUtils::extractIndex(tag, reportIndex, base))
        return false;
    AgreeAppraiser* engaged = getAppraiserForTag(reportIndex);
    return engaged && engaged->getTag(base, value, flags);
}

AgreeAppraiser* AppraiserList::getAppraiserForTag(int reportIndex)
{
    if (reportIndex <= 0)
        return nullptr;
    // Example: report index 2 picks the second engaged entry of the appraiser kind in list order;
    // report index 5 picks the second specialist (5 - 3), skipping entries of the other kind and
    // empty indexes.
    const Appraiser::appraisertype_t kind
        = reportIndex <= 3 ? Appraiser::APPRAISER : Appraiser::SPECIALIST;
    const int wanted = reportIndex <= 3 ? reportIndex : reportIndex - 3;
    int seen = 0;
    for (int i = 1; i <= count(); ++i) {
        AgreeAppraiser* engaged = getAppraiser(i);
        if (engaged && engaged->getAppraiser().getType() == kind && ++seen == wanted)
            return engaged;
    }
    return nullptr;
}

bool AppraiserList::isModified() const
{
    return modified;
}

void AppraiserList::setModified(bool value)
{
    modified = value;
}
