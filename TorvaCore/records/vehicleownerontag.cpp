/*
 * Stores the vehicle owner's fields as evaluation tags. Each getter here reads its key from the
 * EvaluationTagStorage and each setter writes it back at once. The owner's own organization,
 * person and businessman records are tag-backed members bound to the same storage under
 * VEHICLEOWNER, and the getSelf* methods hand them out. getType() reports the agreement customer's
 * kind while the switch flag is set and otherwise decodes the legal-form tag. save() writes the
 * four owner lines through TagField and then, unless the customer owns the vehicle, the legal form
 * followed by the matching party record.
 */
#include "vehicleownerontag.h"

#include "records/agreecustomer.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/tagfield.h"
#include "base/tagutils.h"

#include <QIODevice>

// The embedded records are built from the same storage the constructor receives, so owner lines
// and party lines land in one tag store.
VehicleOwnerOnTag::VehicleOwnerOnTag(Agreement& agreement, AgreeCustomer& agreecustomer,
                                     EvaluationTagStorage& storage)
    : VehicleOwner(agreement, agreecustomer)
    , storage(storage)
    , org(storage, VEHICLEOWNER)
    , people(storage, VEHICLEOWNER)
    , businessman(storage, VEHICLEOWNER)
    , keyType(QStringLiteral("ПРАВОВАЯ_ФОРМА_СОБСТВЕННИКА"))
    , keyExistReason(QStringLiteral("ДОКУМЕНТ-ОСНОВАНИЯ_ЗАКАЗА-ОПРЕДЕЛЕНИЕ"))
    , keyAgreeCustomer(QStringLiteral("СОБСТВЕННИК_ЯВЛЯЕТСЯ_ЗАКАЗЧИКОМ"))
    , valOrg(QStringLiteral("Юридическое лицо"))
    , valBP(QStringLiteral("Индивидуальный предприниматель"))
    , valP(QStringLiteral("Физическое лицо"))
{
}

customertype_t VehicleOwnerOnTag::getType() const
{
    // For example, with the switch set and the customer an organization, this returns ORG whatever
    // legal form the owner itself has stored.
    if (isAgreeCustomer())
        return agreecustomer.getType();
    return getSelfType();
}

customertype_t VehicleOwnerOnTag::getSelfType() const
{
    QString val;
    storage.getTag(keyType, val);
    // Any other text, a missing tag included, decodes as PEOPLE.
    if (val == valOrg)
        return ORG;
    if (val == valBP)
        return BUSINESSMAN;
    return PEOPLE;
}

void VehicleOwnerOnTag::setType(customertype_t type)
{
    // The reverse mapping: any type other than ORG or BUSINESSMAN is written as the person text.
    QString val = type == ORG ? valOrg : type == BUSINESSMAN ? valBP : valP;
    storage.setTag(keyType, val);
}

bool VehicleOwnerOnTag::isAgreeCustomer() const
{
    // The initial false is what comes back whenever getTag leaves the value unassigned.
    bool val = false;
    storage.getTag(keyAgreeCustomer, val);
    return val;
}

void VehicleOwnerOnTag::setAgreeCustomer(bool val)
{
    storage.setTag(keyAgreeCustomer, val);
}

bool VehicleOwnerOnTag::isExistEvalReasonDocument() const
{
    bool val = false;
    storage.getTag(keyExistReason, val);
    return val;
}

void VehicleOwnerOnTag::setExistEvalReasonDocument(bool val)
{
    storage.setTag(keyExistReason, val);
}

QString& VehicleOwnerOnTag::getEvalReasonDocument(QString& retval) const
{
    // This uses the same key that VehicleOwner::getTag intercepts, so reading it as a plain tag
    // goes through the fallback logic instead of this raw value.
    storage.getTag(keyReasonDoc, retval);
    return retval;
}

void VehicleOwnerOnTag::setEvalReasonDocument(const QString& val)
{
    storage.setTag(keyReasonDoc, val);
}

QDate& VehicleOwnerOnTag::getEvalReasonDocumentDate(QDate& retval) const
{
    storage.getTag(keyReasonDate, retval);
    return retval;
}

void VehicleOwnerOnTag::setEvalReasonDocumentDate(const QDate& val)
{
    storage.setTag(keyReasonDate, val);
}

Organization& VehicleOwnerOnTag::getSelfOrg()
{
    // Returns the embedded tag-backed member, not the wrapper that the base getOrg builds.
    return org;
}

People& VehicleOwnerOnTag::getSelfPeople()
{
    return people;
}

Businessman& VehicleOwnerOnTag::getSelfBusinessman()
{
    return businessman;
}

bool VehicleOwnerOnTag::save(QIODevice& out)
{
    // The owner's own lines in the order the evaluation file holds them; the
    // legal form and the party's record follow unless the customer owns.
    static const TagField::Of<VehicleOwnerOnTag> fields[] = {
        { &VehicleOwnerOnTag::keyExistReason, TagKind::Bool },
        { &VehicleOwnerOnTag::keyReasonDoc, TagKind::Text },
        { &VehicleOwnerOnTag::keyReasonDate, TagKind::Date },
        { &VehicleOwnerOnTag::keyAgreeCustomer, TagKind::Bool },
    };
    // The four owner lines always come first, in the table's order.
    TagField::save(storage, *this, fields, out);
    // When the customer owns the vehicle, its legal form and party data belong to the customer, so
    // nothing more is written here.
    if (isAgreeCustomer())
        return true;

    const QString& tag = keyType;
    QString val;
    QByteArray line;
    // With the switch off, getType() equals getSelfType(), which keeps the kind checks in
    // getPeople, getOrg and getBusinessman from throwing.
    switch (getType()) {
    case PEOPLE:
        val = valP;
        // mkTagLine fills line and returns it for writing, so the legal-form line always precedes
        // that party's own lines.
        out.write(TagUtils::mkTagLine(tag, val, line));
        getPeople().save(out);
        break;
    case ORG:
        val = valOrg;
        out.write(TagUtils::mkTagLine(tag, val, line));
        getOrg().save(out);
        break;
    case BUSINESSMAN:
        val = valBP;
        out.write(TagUtils::mkTagLine(tag, val, line));
        getBusinessman().save(out);
        break;
    }
    return true;
}
