/*
 * Reads one engaged appraiser back from the evaluation tags. The degree is read at once; the
 * person and the company are created lazily on first access from storageIndex and the store, and
 * each is owned and deleted here.
 */
#include "agreeappraiserontag.h"

#include "appraisers/appraisalcompany.h"
#include "appraisers/appraiser.h"
#include "evaluation/evaluationtagstorage.h"
#include "base/tagutils.h"

#include <TorvaLog/logger.h>

#include <QIODevice>

AgreeAppraiserOnTag::AgreeAppraiserOnTag(int storageIndex, EvaluationTagStorage& storage)
    : storage(storage)
    , storageIndex(storageIndex)
    , appraiser(nullptr)
    , appraisalCompany(nullptr)
{
    // setIndex builds keyDegree for save. Loads keep using storageIndex, so a later setIndex moves
    // where save writes but not where data is read from.
    setIndex(storageIndex);
    QString tag;
    storage.getTag(TagUtils::appendIndex(baseDegree, storageIndex, tag), valDegree);
}

AgreeAppraiserOnTag::~AgreeAppraiserOnTag()
{
    delete appraiser;
    delete appraisalCompany;
}

// Writes the degree first, then the person and the company under idx; calling the getters here
// creates them if they were never touched.
bool AgreeAppraiserOnTag::save(QIODevice& out)
{
    QByteArray line;
    QString value = valDegree;
    out.write(TagUtils::mkTagLine(keyDegree, value, line));
    getAppraiser().save(idx, out);
    getAppraisalCompany().save(idx, out);
    return true;
}

QString& AgreeAppraiserOnTag::getDegree(QString& value) const
{
    return value = valDegree;
}

void AgreeAppraiserOnTag::setDegree(const QString& value)
{
    valDegree = value;
}

Appraiser& AgreeAppraiserOnTag::getAppraiser()
{
    if (!appraiser)
        appraiser = new Appraiser(storageIndex, storage);
    return *appraiser;
}

AppraisalCompany& AgreeAppraiserOnTag::getAppraisalCompany()
{
    if (!appraisalCompany)
        appraisalCompany = new AppraisalCompany(storageIndex, storage);
    return *appraisalCompany;
}

// An id of 0 or below reloads from the evaluation's tags. A catalog record is loaded into a
// temporary and copied over only when it is found.
void AgreeAppraiserOnTag::setAppraiser(int id)
{
    Appraiser& copy = getAppraiser();
    if (id <= 0) {
        copy.loadFromStorage(storageIndex, storage);
        return;
    }
    Appraiser fromCatalog;
    if (!fromCatalog.load(id)) {
        // The catalog entry was deleted meanwhile: keep the copy this
        // evaluation holds rather than let it lose the person's data.
        LOG_WARNING() << "appraiser" << id
                      << "is not in the catalog; keeping the evaluation's copy";
        return;
    }
    copy = fromCatalog;
}

void AgreeAppraiserOnTag::setAppraisalCompany(int id)
{
    AppraisalCompany& copy = getAppraisalCompany();
    // Unlike setAppraiser, the catalog load writes straight into the held copy.
    if (id > 0)
        copy.load(id);
    else
        copy.loadFromStorage(storageIndex, storage);
}
