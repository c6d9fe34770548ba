/*
 * Adapts an entrepreneur record to the People interface: every name, contact and document accessor
 * forwards to the AppraisalBusinessman reference, so reading or editing this facade reads or edits
 * that record. The indexed save and loadFromStorage walk one static table of key, getter and
 * setter entries, so both directions cover the same seven tags in the same order.
 */
#include "appraisalpeople.h"

#include "appraisers/appraisalbusinessman.h"
#include "evaluation/evaluationstorage.h"
#include "base/tagutils.h"
#include "base/torvaexception.h"

#include <QIODevice>

// Only a reference is kept, so the entrepreneur must outlive this object.
AppraisalPeople::AppraisalPeople(AppraisalBusinessman& bman)
    : People(BUSINESSMAN, APPRAISALCOMPANY)
    , bman(bman)
{
}

AppraisalPeople::~AppraisalPeople() = default;

bool AppraisalPeople::save(QIODevice&)
{
    // Throws with the source file and line instead of returning false.
    throw TorvaException(QStringLiteral(__FILE__), __LINE__);
}

QString& AppraisalPeople::getFirstName(QString& value) const
{
    return bman.getFirstName(value);
}

void AppraisalPeople::setFirstName(const QString& value)
{
    bman.setFirstName(value);
}

QString& AppraisalPeople::getMiddleName(QString& value) const
{
    return bman.getMiddleName(value);
}

void AppraisalPeople::setMiddleName(const QString& value)
{
    bman.setMiddleName(value);
}

QString& AppraisalPeople::getLastName(QString& value) const
{
    return bman.getLastName(value);
}

void AppraisalPeople::setLastName(const QString& value)
{
    bman.setLastName(value);
}

QString& AppraisalPeople::getLocation(QString& value) const
{
    return bman.getLocation(value);
}

void AppraisalPeople::setLocation(const QString& value)
{
    bman.setLocation(value);
}

// Hands out the entrepreneur's own document object; it has no entry in fields, so the indexed save
// and load leave it out.
PeopleIdentDocument& AppraisalPeople::getIdentDocument()
{
    return bman.getIdentDocument();
}

QString& AppraisalPeople::getINN(QString& value) const
{
    return bman.getINN(value);
}

void AppraisalPeople::setINN(const QString& value)
{
    bman.setINN(value);
}

QString& AppraisalPeople::getEmail(QString& value) const
{
    return bman.getEmail(value);
}

void AppraisalPeople::setEmail(const QString& value)
{
    bman.setEmail(value);
}

QString& AppraisalPeople::getPhone(QString& value) const
{
    return bman.getPhone(value);
}

void AppraisalPeople::setPhone(const QString& value)
{
    bman.setPhone(value);
}

// Each key points at a People member holding a tag's base name; reordering the entries reorders
// the written lines.
const AppraisalPeople::Field AppraisalPeople::fields[7] = {
    { &AppraisalPeople::keyFirstName, &AppraisalPeople::getFirstName,
        &AppraisalPeople::setFirstName },
    { &AppraisalPeople::keyMiddleName, &AppraisalPeople::getMiddleName,
        &AppraisalPeople::setMiddleName },
    { &AppraisalPeople::keyLastName, &AppraisalPeople::getLastName, &AppraisalPeople::setLastName },
    { &AppraisalPeople::keyLocation, &AppraisalPeople::getLocation, &AppraisalPeople::setLocation },
    { &AppraisalPeople::keyINN, &AppraisalPeople::getINN, &AppraisalPeople::setINN },
    { &AppraisalPeople::keyEmail, &AppraisalPeople::getEmail, &AppraisalPeople::setEmail },
    { &AppraisalPeople::keyPhone, &AppraisalPeople::getPhone, &AppraisalPeople::setPhone },
};

bool AppraisalPeople::save(int index, QIODevice& out)
{
    QByteArray line;
    QString tag;
    QString value;
    // For index 2, each base name gets the index appended by TagUtils::appendIndex and the
    // getter's value is written as one tag line, reusing the tag, value and line buffers.
    for (const Field& field : fields)
        out.write(TagUtils::mkTagLine(
            TagUtils::appendIndex(this->*field.key, index, tag), (this->*field.get)(value), line));
    return true;
}

void AppraisalPeople::loadFromStorage(int index, const EvaluationStorage& storage)
{
    QString tag;
    QString value;
    for (const Field& field : fields) {
        // Values go through the setters, so they are stored in the entrepreneur record rather than
        // here.
        storage.getTag(TagUtils::appendIndex(this->*field.key, index, tag), value);
        (this->*field.set)(value);
    }
}
