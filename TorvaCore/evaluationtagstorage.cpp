/*
 * Keeps every record field of an evaluation as text in one name-to-value map. Typed getTag and
 * setTag overloads convert through TagUtils on the way in and out. Record objects are built over
 * this store on their first request and are owned through pointer slots until clear. Approach
 * objects are registered by pointer and are not owned. Photos sit in their own collection. clear
 * drops the records, the tags and the photos, then clears the approaches and marks the store new.
 */
#include "evaluationtagstorage.h"

#include "agreecustomerontag.h"
#include "agreementontag.h"
#include "appraiserlistontag.h"
#include "equipmentontag.h"
#include "evaluationapproach.h"
#include "evaluationjobontag.h"
#include "manualanalyzeontag.h"
#include "money.h"
#include "photogalleryontag.h"
#include "real.h"
#include "tagutils.h"
#include "torvaexception.h"
#include "vehicleontag.h"
#include "vehicleownerontag.h"

#include <QDate>
#include <QPixmap>

#include <quazipfile.h>

#include <logger.h>

namespace {

// Makes the record on its first request; `slot` owns it until the next clear.
template <class Made, class Record, class... Args>
Record& made(Record*& slot, Args&... args)
{
    // Later calls return the same object, so references handed out stay valid until the slot is
    // dropped by clear.
    if (!slot)
        slot = new Made(args...);
    return *slot;
}

// Nulling the slot lets the next request build a fresh record; deleting a slot that was never
// filled does nothing.
template <class Record>
void drop(Record*& slot)
{
    delete slot;
    slot = nullptr;
}

} // namespace

// All record slots start empty; nothing is built until someone asks for it.
EvaluationTagStorage::EvaluationTagStorage()
    : Agree(nullptr)
    , EvalJob(nullptr)
    , Photo(nullptr)
    , agreeCustomer(nullptr)
    , vehicleOwner(nullptr)
    , vehicle(nullptr)
    , equipment(nullptr)
    , appraiserList(nullptr)
    , manualAnalyze(nullptr)
{
}

EvaluationTagStorage::~EvaluationTagStorage()
{
    // The approach objects may be gone by now: none of them is called from here.
    approach.clear();
    clear();
}

void EvaluationTagStorage::clear()
{
    // Records are dropped in the order of the evaluation file; a record may
    // refer to an earlier one, so its destructor must not use it.
    drop(Agree);
    drop(EvalJob);
    drop(Photo);
    drop(agreeCustomer);
    drop(vehicleOwner);
    drop(vehicle);
    drop(equipment);
    drop(appraiserList);
    drop(manualAnalyze);
    tag.clear();
    photo.clear();
    // After the tags are gone: what an approach sets here belongs to the new evaluation.
    clearApproaches();
    setNew();
}

// The result is a null text for an absent name and the stored text otherwise; because setTag never
// stores null, null and empty separate an absent tag from an empty one.
const QString& EvaluationTagStorage::getTag(const QString& name, QString& value) const
{
    const auto it = tag.constFind(name);
    value = it == tag.constEnd() ? QString() : it.value();
    return value;
}

void EvaluationTagStorage::setTag(const QString& name, const QString& value)
{
    // A null text is how an absent tag reads; a stored one is never null.
    tag.insert(name, value.isNull() ? QString(QLatin1String("")) : value);
}

// The typed getters read the text through the text getTag and hand it to the TagUtils parser; the
// ok flag is not checked here, so what an absent or unparsable tag yields is decided by the
// parser.
const QDate& EvaluationTagStorage::getTag(const QString& name, QDate& value) const
{
    QString text;
    bool ok = false;
    return TagUtils::parseDate(getTag(name, text), &ok, value);
}

void EvaluationTagStorage::setTag(const QString& name, const QDate& value)
{
    QString text;
    setTag(name, TagUtils::processDate(value, text));
}

const Money& EvaluationTagStorage::getTag(const QString& name, Money& value) const
{
    QString text;
    // Unlike the other getters, no ok flag is passed to the money parser.
    return TagUtils::parseMoney(getTag(name, text), nullptr, value);
}

void EvaluationTagStorage::setTag(const QString& name, const Money& value)
{
    QString text;
    setTag(name, TagUtils::processMoney(value, text));
}

const Real& EvaluationTagStorage::getTag(const QString& name, Real& value) const
{
    QString text;
    bool ok = false;
    return TagUtils::parseReal(getTag(name, text), &ok, value);
}

void EvaluationTagStorage::setTag(const QString& name, const Real& value)
{
    QString text;
    setTag(name, TagUtils::processReal(value, text));
}

const int& EvaluationTagStorage::getTag(const QString& name, int& value) const
{
    QString text;
    bool ok = false;
    // The int is taken straight from parseInt's return value, whatever ok says.
    value = TagUtils::parseInt(getTag(name, text), &ok);
    return value;
}

void EvaluationTagStorage::setTag(const QString& name, int value)
{
    QString text;
    setTag(name, TagUtils::processInt(value, text));
}

const bool& EvaluationTagStorage::getTag(const QString& name, bool& value) const
{
    QString text;
    bool ok = false;
    value = TagUtils::parseBool(getTag(name, text), &ok);
    return value;
}

void EvaluationTagStorage::setTag(const QString& name, bool value)
{
    QString text;
    setTag(name, TagUtils::processBool(value, text));
}

Agreement& EvaluationTagStorage::getAgreement()
{
    return made<AgreementOnTag>(Agree, *this);
}

EvaluationJob& EvaluationTagStorage::getEvaluationJob()
{
    return made<EvaluationJobOnTag>(EvalJob, *this);
}

AgreeCustomer& EvaluationTagStorage::getAgreeCustomer()
{
    return made<AgreeCustomerOnTag>(agreeCustomer, *this);
}

// The owner refers to the agreement and the customer, so they come first.
VehicleOwner& EvaluationTagStorage::getVehicleOwner()
{
    if (!vehicleOwner) {
        Agreement& agreement = getAgreement();
        AgreeCustomer& customer = getAgreeCustomer();
        vehicleOwner = new VehicleOwnerOnTag(agreement, customer, *this);
    }
    return *vehicleOwner;
}

Vehicle& EvaluationTagStorage::getVehicle()
{
    return made<VehicleOnTag>(vehicle, *this);
}

Equipment& EvaluationTagStorage::getEquipment()
{
    return made<EquipmentOnTag>(equipment, *this);
}

AppraiserList& EvaluationTagStorage::getAppraiserList()
{
    return made<AppraiserListOnTag>(appraiserList, *this);
}

PhotoGallery& EvaluationTagStorage::getPhotoGallery()
{
    return made<PhotoGalleryOnTag>(Photo, *this);
}

ManualAnalyze& EvaluationTagStorage::getManualAnalyze()
{
    return made<ManualAnalyzeOnTag>(manualAnalyze, *this);
}

bool EvaluationTagStorage::registerApproach(evaluationapproach_t type, EvaluationApproach& object)
{
    // A second registration for the same type replaces the first. The store only keeps the
    // pointer, and the call always reports success.
    approach.insert(type, &object);
    return true;
}

bool EvaluationTagStorage::isApproach(evaluationapproach_t type) const
{
    return approach.contains(type);
}

EvaluationApproach& EvaluationTagStorage::getApproach(evaluationapproach_t type) const
{
    // Throws for an unregistered type, which is why callers such as Torvane check isApproach
    // first.
    EvaluationApproach* object = approach.value(type, nullptr);
    if (!object)
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    return *object;
}

void EvaluationTagStorage::unregisterApproach(evaluationapproach_t type)
{
    // Removing a type that was never registered leaves the map unchanged.
    approach.remove(type);
}

QPixmap& EvaluationTagStorage::getPhoto(int i, QPixmap& picture) const
{
    // Any failed read, such as an index out of range, yields a null pixmap instead of leaving the
    // caller's picture unchanged.
    if (!photo.get(i, picture))
        picture = QPixmap();
    return picture;
}

QByteArray& EvaluationTagStorage::getPhotoJpeg(int i, QByteArray& jpeg) const
{
    // Cleared on failure so the caller never sees bytes left over from an earlier photo.
    if (!photo.getJpeg(i, jpeg))
        jpeg.clear();
    return jpeg;
}

int EvaluationTagStorage::getPhotoCount() const
{
    return photo.count();
}

bool EvaluationTagStorage::delPhoto(int i)
{
    return photo.del(i);
}

bool EvaluationTagStorage::addPhoto(const QPixmap& picture)
{
    return photo.add(picture);
}

bool EvaluationTagStorage::addPhoto(const QPixmap& picture, const QByteArray& encoded)
{
    return photo.add(picture, encoded);
}

bool EvaluationTagStorage::setTitlePhoto(int i)
{
    // With three photos, index 3 or -1 returns false and the title photo stays as it was.
    if (i < 0 || i >= photo.count())
        return false;
    photo.setTitle(i);
    return true;
}

bool EvaluationTagStorage::doLoad(const QString& fileName)
{
    LOG_DEBUG() << "no evaluation file reader in this build:" << fileName;
    return false;
}

bool EvaluationTagStorage::doSave(const QString& fileName)
{
    LOG_DEBUG() << "no evaluation file writer in this build:" << fileName;
    return false;
}

void EvaluationTagStorage::loadApproaches()
{
    // Each registered approach reads its own state back from the store after the tags have been
    // restored.
    for (EvaluationApproach* object : qAsConst(approach))
        object->loadFromStorage();
}

void EvaluationTagStorage::clearApproaches()
{
    for (EvaluationApproach* object : qAsConst(approach))
        object->clear();
}

void EvaluationTagStorage::saveApproaches(QuaZipFile& out)
{
    // Each approach writes its own part into the same open archive entry.
    for (EvaluationApproach* object : qAsConst(approach))
        object->save(out);
}
