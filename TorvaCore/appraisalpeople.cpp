/*
 * Presents an entrepreneur appraisal company as a People record. Every name, contact and document
 * accessor forwards to the AppraisalBusinessman it was built with, so reads and writes reach that
 * object's fields and its changed flag. An evaluation receives the person only through the indexed
 * save. loadFromStorage reads the same seven indexed tags back through the forwarding setters.
 */
#include "appraisalpeople.h"

#include "appraisalbusinessman.h"
#include "evaluationstorage.h"
#include "tagutils.h"
#include "torvaexception.h"

#include <QIODevice>

AppraisalPeople::AppraisalPeople(AppraisalBusinessman& bman)
    : People(BUSINESSMAN, APPRAISALCOMPANY)
    , bman(bman)
{
}

AppraisalPeople::~AppraisalPeople() = default;

// Throws: the person is written into an evaluation only under an index, by save(int, QIODevice&).
bool AppraisalPeople::save(QIODevice&)
{
    throw TorvaException(QStringLiteral(__FILE__), __LINE__);
}

QString& AppraisalPeople::getFirstName(QString& value)
{
    return bman.getFirstName(value);
}

void AppraisalPeople::setFirstName(QString& value)
{
    bman.setFirstName(value);
}

QString& AppraisalPeople::getMiddleName(QString& value)
{
    return bman.getMiddleName(value);
}

void AppraisalPeople::setMiddleName(QString& value)
{
    bman.setMiddleName(value);
}

QString& AppraisalPeople::getLastName(QString& value)
{
    return bman.getLastName(value);
}

void AppraisalPeople::setLastName(QString& value)
{
    bman.setLastName(value);
}

QString& AppraisalPeople::getLocation(QString& value)
{
    return bman.getLocation(value);
}

void AppraisalPeople::setLocation(QString& value)
{
    bman.setLocation(value);
}

// Returns the businessman's document, which is created and loaded from the catalog on first use
// with the entrepreneur row id known at that moment.
PeopleIdentDocument& AppraisalPeople::getIdentDocument()
{
    return bman.getIdentDocument();
}

QString& AppraisalPeople::getINN(QString& value)
{
    return bman.getINN(value);
}

void AppraisalPeople::setINN(QString& value)
{
    bman.setINN(value);
}

QString& AppraisalPeople::getEmail(QString& value)
{
    return bman.getEmail(value);
}

void AppraisalPeople::setEmail(QString& value)
{
    bman.setEmail(value);
}

QString& AppraisalPeople::getPhone(QString& value)
{
    return bman.getPhone(value);
}

void AppraisalPeople::setPhone(QString& value)
{
    bman.setPhone(value);
}

// Writes seven tags, first name through phone, each under its key with the index appended; these
// are the keys loadFromStorage reads. The shared value buffer is turned into line before the next
// getter overwrites it.
bool AppraisalPeople::save(int index, QIODevice& out)
{
    QByteArray line;
    QString tag;
    QString value;
    out.write(TagUtils::mkTagLine(
        TagUtils::appendIndex(keyFirstName, index, tag), getFirstName(value), line));
    out.write(TagUtils::mkTagLine(
        TagUtils::appendIndex(keyMiddleName, index, tag), getMiddleName(value), line));
    out.write(TagUtils::mkTagLine(
        TagUtils::appendIndex(keyLastName, index, tag), getLastName(value), line));
    out.write(TagUtils::mkTagLine(
        TagUtils::appendIndex(keyLocation, index, tag), getLocation(value), line));
    out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyINN, index, tag), getINN(value), line));
    out.write(
        TagUtils::mkTagLine(TagUtils::appendIndex(keyEmail, index, tag), getEmail(value), line));
    out.write(
        TagUtils::mkTagLine(TagUtils::appendIndex(keyPhone, index, tag), getPhone(value), line));
    return true;
}

// Reads each tag into the shared value and passes it on at once; the businessman's setters mark it
// changed.
void AppraisalPeople::loadFromStorage(int index, const EvaluationStorage& storage)
{
    QString tag;
    QString value;
    storage.getTag(TagUtils::appendIndex(keyFirstName, index, tag), value);
    setFirstName(value);
    storage.getTag(TagUtils::appendIndex(keyMiddleName, index, tag), value);
    setMiddleName(value);
    storage.getTag(TagUtils::appendIndex(keyLastName, index, tag), value);
    setLastName(value);
    storage.getTag(TagUtils::appendIndex(keyLocation, index, tag), value);
    setLocation(value);
    storage.getTag(TagUtils::appendIndex(keyINN, index, tag), value);
    setINN(value);
    storage.getTag(TagUtils::appendIndex(keyEmail, index, tag), value);
    setEmail(value);
    storage.getTag(TagUtils::appendIndex(keyPhone, index, tag), value);
    setPhone(value);
}
