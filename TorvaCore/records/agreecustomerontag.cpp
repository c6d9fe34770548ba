/*
 * Presents the agreement's customer as one of three party records, all kept in the tag store under
 * the customer role. A single kind tag decides which party is handed out by the typed getters and
 * which one is saved.
 */
#include "agreecustomerontag.h"

#include "evaluation/evaluationtagstorage.h"
#include "base/tagutils.h"
#include "base/torvaexception.h"

#include <QIODevice>

// All three parties are built up front with the CUSTOMER role, so each one's tags are read and
// written whatever the current kind.
AgreeCustomerOnTag::AgreeCustomerOnTag(EvaluationTagStorage& storage)
    : storage(storage)
    , org(storage, CUSTOMER)
    , people(storage, CUSTOMER)
    , businessman(storage, CUSTOMER)
    , key(QStringLiteral("ПРАВОВАЯ_ФОРМА_ЗАКАЗЧИКА"))
    , valOrg(QStringLiteral("Юридическое лицо"))
    , valBP(QStringLiteral("Индивидуальный предприниматель"))
    , valP(QStringLiteral("Физическое лицо"))
{
}

// Any other stored text, including an absent tag, reads as PEOPLE, so a new evaluation starts with
// a private-person customer.
customertype_t AgreeCustomerOnTag::getType() const
{
    QString val;
    storage.getTag(key, val);
    if (val == valOrg)
        return ORG;
    if (val == valBP)
        return BUSINESSMAN;
    return PEOPLE;
}

void AgreeCustomerOnTag::setType(customertype_t type)
{
    QString val = type == ORG ? valOrg : type == BUSINESSMAN ? valBP : valP;
    storage.setTag(key, val);
}

Organization& AgreeCustomerOnTag::getOrg()
{
    // The getters throw when the kind does not match, so a caller must call setType before
    // switching to another party.
    if (getType() != ORG)
        throw TorvaException(__FILE__, __LINE__);
    return org;
}

People& AgreeCustomerOnTag::getPeople()
{
    if (getType() != PEOPLE)
        throw TorvaException(__FILE__, __LINE__);
    return people;
}

Businessman& AgreeCustomerOnTag::getBusinessman()
{
    if (getType() != BUSINESSMAN)
        throw TorvaException(__FILE__, __LINE__);
    return businessman;
}

// Writes the kind line and then only the chosen party's lines; the other parties' tags stay in the
// store but are not written by this save.
bool AgreeCustomerOnTag::save(QIODevice& out)
{
    QString tag = key;
    QString val;
    QByteArray line;
    switch (getType()) {
    case ORG:
        val = valOrg;
        out.write(TagUtils::mkTagLine(tag, val, line));
        org.save(out);
        break;
    case BUSINESSMAN:
        val = valBP;
        out.write(TagUtils::mkTagLine(tag, val, line));
        businessman.save(out);
        break;
    case PEOPLE:
        val = valP;
        out.write(TagUtils::mkTagLine(tag, val, line));
        people.save(out);
        break;
    }
    return true;
}
