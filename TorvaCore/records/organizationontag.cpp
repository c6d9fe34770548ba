/*
 * Implements an organization whose fields live as tags in the evaluation's tag storage. The
 * constructor inverts the base class's name-to-code map, so each getter and setter finds its tag
 * name by code. String fields go through one text helper pair, while the date and the bool use the
 * storage's typed overloads. Saving walks a fixed field list in file order and writes each field
 * through TagField. The bank account then writes its own tags.
 */
#include "organizationontag.h"

#include "evaluation/evaluationtagstorage.h"
#include "evaluation/tagfield.h"
#include "base/tagutils.h"

#include <QIODevice>

// The bank account is built on the same storage, with ORG and the same role.
OrganizationOnTag::OrganizationOnTag(EvaluationTagStorage& storage, customerrole_t role)
    : Organization(role)
    , storage(storage)
    , bankAccount(storage, ORG, role)
{
    // Base construction has already filled tagMap, and each code appears under one name per role.
    // The inverse therefore holds exactly one name for each of the 17 codes.
    for (auto it = tagMap.constBegin(); it != tagMap.constEnd(); ++it)
        tagMapR.insert(it.value(), it.key());
}

namespace {

// Pairs a field code with the kind that tells TagField how to write it.
struct Field {
    Organization::tagcode_t code;
    TagKind kind;
};

// The lines of the organization in the order the evaluation file holds them;
// the tag names depend on the role and come from the record's tag map.
const Field fields[] = {
    { Organization::LEGALFORM, TagKind::Text },
    { Organization::NAME, TagKind::Text },
    { Organization::LOCATION, TagKind::Text },
    { Organization::INN, TagKind::Text },
    { Organization::OGRN, TagKind::Text },
    { Organization::OGRNDATE, TagKind::Date },
    { Organization::USNO, TagKind::Bool },
    { Organization::KPP, TagKind::Text },
    { Organization::LEADER, TagKind::Text },
    { Organization::LEADERA, TagKind::Text },
    { Organization::LEADERPOST, TagKind::Text },
    { Organization::LEADERPOSTA, TagKind::Text },
    { Organization::LEADERREASON, TagKind::Text },
    { Organization::BUX, TagKind::Text },
    { Organization::BUXPOST, TagKind::Text },
    { Organization::PHONE, TagKind::Text },
    { Organization::EMAIL, TagKind::Text },
};

} // namespace

// The organization fields go first, in list order, followed by the bank account's. Returns true
// once all of them have been passed on.
bool OrganizationOnTag::save(QIODevice& out)
{
    for (const Field& field : fields)
        TagField::save(storage, tagMapR.value(field.code), field.kind, out);
    getBankAccount().save(out);
    return true;
}

// Shared by all string getters. It fills retval from the storage and returns that same reference.
QString& OrganizationOnTag::text(tagcode_t code, QString& retval) const
{
    storage.getTag(tagMapR.value(code), retval);
    return retval;
}

void OrganizationOnTag::setText(tagcode_t code, const QString& val)
{
    storage.setTag(tagMapR.value(code), val);
}

QDate& OrganizationOnTag::getOGRNDate(QDate& retval) const
{
    // Uses the storage's QDate overload, which the string helper cannot serve.
    storage.getTag(tagMapR.value(OGRNDATE), retval);
    return retval;
}

void OrganizationOnTag::setOGRNDate(const QDate& val)
{
    storage.setTag(tagMapR.value(OGRNDATE), val);
}

bool OrganizationOnTag::getUsno() const
{
    // Starts false, which is the answer if the storage leaves it unwritten.
    bool val = false;
    storage.getTag(tagMapR.value(USNO), val);
    return val;
}

void OrganizationOnTag::setUsno(bool val)
{
    storage.setTag(tagMapR.value(USNO), val);
}

// Gives the member account, the same one that save writes.
BankAccount& OrganizationOnTag::getBankAccount()
{
    return bankAccount;
}

QString& OrganizationOnTag::getLegalForm(QString& retval) const
{
    return text(LEGALFORM, retval);
}

void OrganizationOnTag::setLegalForm(const QString& val)
{
    setText(LEGALFORM, val);
}

// Each string getter is just text with its own code. A new field needs three things: a code, a
// name in both role branches and an entry in fields.
QString& OrganizationOnTag::getName(QString& retval) const
{
    return text(NAME, retval);
}

void OrganizationOnTag::setName(const QString& val)
{
    setText(NAME, val);
}

QString& OrganizationOnTag::getLocation(QString& retval) const
{
    return text(LOCATION, retval);
}

void OrganizationOnTag::setLocation(const QString& val)
{
    setText(LOCATION, val);
}

QString& OrganizationOnTag::getINN(QString& retval) const
{
    return text(INN, retval);
}

void OrganizationOnTag::setINN(const QString& val)
{
    setText(INN, val);
}

QString& OrganizationOnTag::getOGRN(QString& retval) const
{
    return text(OGRN, retval);
}

void OrganizationOnTag::setOGRN(const QString& val)
{
    setText(OGRN, val);
}

QString& OrganizationOnTag::getKPP(QString& retval) const
{
    return text(KPP, retval);
}

void OrganizationOnTag::setKPP(const QString& val)
{
    setText(KPP, val);
}

QString& OrganizationOnTag::getLeader(QString& retval) const
{
    return text(LEADER, retval);
}

void OrganizationOnTag::setLeader(const QString& val)
{
    setText(LEADER, val);
}

QString& OrganizationOnTag::getLeaderA(QString& retval) const
{
    return text(LEADERA, retval);
}

void OrganizationOnTag::setLeaderA(const QString& val)
{
    setText(LEADERA, val);
}

QString& OrganizationOnTag::getLeaderPost(QString& retval) const
{
    return text(LEADERPOST, retval);
}

void OrganizationOnTag::setLeaderPost(const QString& val)
{
    setText(LEADERPOST, val);
}

QString& OrganizationOnTag::getLeaderPostA(QString& retval) const
{
    return text(LEADERPOSTA, retval);
}

void OrganizationOnTag::setLeaderPostA(const QString& val)
{
    setText(LEADERPOSTA, val);
}

QString& OrganizationOnTag::getLeaderReason(QString& retval) const
{
    return text(LEADERREASON, retval);
}

void OrganizationOnTag::setLeaderReason(const QString& val)
{
    setText(LEADERREASON, val);
}

QString& OrganizationOnTag::getBux(QString& retval) const
{
    return text(BUX, retval);
}

void OrganizationOnTag::setBux(const QString& val)
{
    setText(BUX, val);
}

QString& OrganizationOnTag::getBuxPost(QString& retval) const
{
    return text(BUXPOST, retval);
}

void OrganizationOnTag::setBuxPost(const QString& val)
{
    setText(BUXPOST, val);
}

QString& OrganizationOnTag::getPhone(QString& retval) const
{
    return text(PHONE, retval);
}

void OrganizationOnTag::setPhone(const QString& val)
{
    setText(PHONE, val);
}

QString& OrganizationOnTag::getEmail(QString& retval) const
{
    return text(EMAIL, retval);
}

// Setters write straight to storage; this object keeps no copy of the values.
void OrganizationOnTag::setEmail(const QString& val)
{
    setText(EMAIL, val);
}
