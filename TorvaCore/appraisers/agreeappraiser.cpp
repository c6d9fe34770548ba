/*
 * Answers indexless report tags for one engaged appraiser and builds the indexed degree key from
 * the list index.
 */
#include "agreeappraiser.h"

#include "appraisers/appraisalcompany.h"
#include "appraisers/appraiser.h"
#include "base/tagutils.h"

AgreeAppraiser::AgreeAppraiser()
    : baseDegree(QStringLiteral("СТЕПЕНЬ_УЧАСТИЯ_ОЦЕНЩИКА"))
    , idx(-1)
{
}

AgreeAppraiser::~AgreeAppraiser() = default;

// The person is asked first and then the company, so a tag both know is answered by the person;
// the degree is matched by its indexless name.
bool AgreeAppraiser::getTag(const QString& tag, QString& value, tagflag_t flags)
{
    if (getAppraiser().getTag(tag, value, flags))
        return true;
    if (getAppraisalCompany().getTag(tag, value, flags))
        return true;
    if (tag == baseDegree) {
        getDegree(value);
        return true;
    }
    return false;
}

void AgreeAppraiser::setIndex(int index)
{
    idx = index;
    TagUtils::appendIndex(baseDegree, idx, keyDegree);
}

int AgreeAppraiser::getIndex() const
{
    return idx;
}
