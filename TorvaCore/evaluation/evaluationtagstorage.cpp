#include "evaluationtagstorage.h"

#include "records/agreecustomerontag.h"
#include "evaluation/agreementontag.h"
#include "appraisers/appraiserlistontag.h"
#include "evaluation/criterion.h"
#include "records/equipmentontag.h"
#include "evaluation/evaluationapproach.h"
#include "evaluation/evaluationjobontag.h"
#include "evaluation/harmonization.h"
#include "evaluation/manualanalyzeontag.h"
#include "base/money.h"
#include "evaluation/photogalleryontag.h"
#include "base/real.h"
#include "base/tagutils.h"
#include "base/torvaexception.h"
#include "records/vehicleontag.h"
#include "records/vehicleownerontag.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <cstring>

#include <TorvaLog/logger.h>

namespace {

const char* const versionEntry = "version.txt";
const char* const versionText = "VERSION=1.1\nEDITION=KMV\n";
const char* const tagListEntry = "tag_list.txt";
const char* const photoPrefix = "photo/photo";

const int chunkSize = 64 * 1024;
const int lineReserve = 32001;

// A damaged or hostile file must not exhaust memory. A real evaluation stays
// far below each limit: its tag list is some hundred kilobytes and its
// photographs are at most 1200 pixels on the longer side.
const qint64 maxTagListBytes = 16 * 1024 * 1024;
const qint64 maxPictureBytes = 64 * 1024 * 1024;
const qint64 maxPicturePixels = 32 * 1024 * 1024;
const qint64 maxLoadPixels = 256 * 1024 * 1024;

// Makes the record on its first request; `slot` owns it until the next clear.
template <class Made, class Record, class... Args>
Record& made(Record*& slot, Args&... args)
{
    if (!slot)
        slot = new Made(args...);
    return *slot;
}

template <class Record>
void drop(Record*& slot)
{
    delete slot;
    slot = nullptr;
}

bool writeEntry(QuaZip& zip, const QString& name, const QByteArray& data)
{
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION)) {
        LOG_WARNING() << "cannot add" << name << "zip error" << entry.getZipError();
        return false;
    }
    const bool written = entry.write(data) == data.size();
    entry.close();
    if (!written || entry.getZipError() != ZIP_OK) {
        LOG_WARNING() << "cannot write" << name << "zip error" << entry.getZipError();
        return false;
    }
    return true;
}

// False when the data is longer than `limit` or cannot be read to its end.
bool readAtMost(QIODevice& in, qint64 limit, QByteArray& data)
{
    data.clear();
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(chunk.data(), chunk.size());
        if (n == 0)
            return true;
        if (n < 0 || data.size() + n > limit)
            return false;
        data.append(chunk.constData(), static_cast<int>(n));
    }
}

// Refuses a picture before decoding it when its header promises more pixels
// than the limits allow.
bool decodePicture(const QByteArray& data, qint64 maxPixels, qint64 budget, QImage& image)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid())
        return false;
    const qint64 pixels = static_cast<qint64>(size.width()) * size.height();
    if (pixels > maxPixels || pixels > budget)
        return false;
    if (!reader.read(&image) || image.isNull())
        return false;
    return static_cast<qint64>(image.width()) * image.height() <= pixels;
}

// The exact inverse of the escaping of TagUtils::mkTagLine.
QString unescape(const QString& raw)
{
    QString text;
    text.reserve(raw.size());
    for (int i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c == QLatin1Char('\\') && i + 1 < raw.size()) {
            const QChar next = raw.at(i + 1);
            if (next == QLatin1Char('\\') || next == QLatin1Char('n') || next == QLatin1Char('r')) {
                text += next == QLatin1Char('n') ? QLatin1Char('\n')
                    : next == QLatin1Char('r') ? QLatin1Char('\r') : QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace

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
    , harmonization(nullptr)
    , loadedPixels(0)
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
    drop(harmonization);
    tag.clear();
    photo.clear();
    loadedPixels = 0;
    // After the tags are gone: what an approach sets here belongs to the new evaluation.
    clearApproaches();
    setNew();
}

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

Harmonization& EvaluationTagStorage::getHarmonization()
{
    return made<Harmonization>(harmonization, static_cast<EvaluationStorage&>(*this));
}

bool EvaluationTagStorage::registerApproach(evaluationapproach_t type, EvaluationApproach& object)
{
    approach.insert(type, &object);
    return true;
}

bool EvaluationTagStorage::isApproach(evaluationapproach_t type) const
{
    return approach.contains(type);
}

EvaluationApproach& EvaluationTagStorage::getApproach(evaluationapproach_t type) const
{
    EvaluationApproach* object = approach.value(type, nullptr);
    if (!object)
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    return *object;
}

void EvaluationTagStorage::unregisterApproach(evaluationapproach_t type)
{
    approach.remove(type);
}

QPixmap& EvaluationTagStorage::getPhoto(int i, QPixmap& picture) const
{
    if (!photo.get(i, picture))
        picture = QPixmap();
    return picture;
}

QByteArray& EvaluationTagStorage::getPhotoJpeg(int i, QByteArray& jpeg) const
{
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
    if (i < 0 || i >= photo.count())
        return false;
    photo.setTitle(i);
    return true;
}

bool EvaluationTagStorage::doSave(const QString& fileName)
{
    // Written beside the target and renamed over it only once complete, so a
    // failed or interrupted save never costs the previous file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        LOG_WARNING() << "cannot create" << fileName << file.errorString();
        return false;
    }
    if (!writeContainer(file)) {
        LOG_WARNING() << "cannot write" << fileName << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        LOG_WARNING() << "cannot write" << fileName << file.errorString();
        return false;
    }
    return true;
}

bool EvaluationTagStorage::writeContainer(QIODevice& out)
{
    QuaZip zip(&out);
    zip.setAutoClose(false);
    if (!zip.open(QuaZip::mdCreate)) {
        LOG_WARNING() << "cannot create the container, zip error" << zip.getZipError();
        return false;
    }

    QBuffer lines;
    lines.open(QIODevice::WriteOnly);
    writeTagList(lines);
    lines.close();

    bool ok = writeEntry(zip, QLatin1String(versionEntry), QByteArray(versionText))
        && writeEntry(zip, QLatin1String(tagListEntry), lines.data());
    for (int i = 0; ok && i < photo.count(); ++i) {
        QByteArray jpeg;
        if (!photo.getJpeg(i, jpeg) || jpeg.isEmpty()) {
            LOG_WARNING() << "photo" << i << "has no picture data";
            ok = false;
            break;
        }
        ok = writeEntry(zip, QLatin1String(photoPrefix) + QString::number(i + 1) + QLatin1String(".jpg"), jpeg);
    }

    zip.close();
    if (zip.getZipError() != ZIP_OK) {
        LOG_WARNING() << "cannot finish the container, zip error" << zip.getZipError();
        return false;
    }
    return ok;
}

// The order of the lines is fixed here: the records, the appraisers, the
// registered approaches, then the harmonization. The records are asked for
// through their accessors, so a new evaluation writes its lines too.
void EvaluationTagStorage::writeTagList(QIODevice& out)
{
    getAgreement().save(out);
    getEvaluationJob().save(out);
    getAgreeCustomer().save(out);
    getVehicleOwner().save(out);
    getVehicle().save(out);
    getEquipment().save(out);
    getManualAnalyze().save(out);
    getAppraiserList().save(out);
    saveApproaches(out);
    saveUnregisteredApproachTags(out);
    getHarmonization().save(out);
}

// The tags of an approach whose plug-in did not load stay in the file as
// they were read, so opening and saving on such a machine loses nothing: its
// own tags and its weights in the criteria rows, which the harmonization can
// only name for a registered approach.
void EvaluationTagStorage::saveUnregisteredApproachTags(QIODevice& out)
{
    QStringList prefixes;
    const QString weight = Criterion::weightTagBase() + QLatin1Char('_');
    if (!isApproach(EXPENDIX))
        prefixes << QStringLiteral("ЗП_") << weight + QStringLiteral("ЗП_");
    if (!isApproach(ANALOGIXARE))
        prefixes << QStringLiteral("СП_") << weight + QStringLiteral("СП_");
    if (prefixes.isEmpty())
        return;
    QByteArray line;
    for (auto it = tag.constBegin(); it != tag.constEnd(); ++it) {
        const QString& name = it.key();
        const auto kept = [&name](const QString& prefix) { return name.startsWith(prefix); };
        if (std::any_of(prefixes.cbegin(), prefixes.cend(), kept)) {
            QString value = it.value();
            out.write(TagUtils::mkTagLine(name, value, line));
        }
    }
}

bool EvaluationTagStorage::doLoad(const QString& fileName)
{
    LOG_DEBUG() << "begin";
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_WARNING() << "cannot open" << fileName << file.errorString();
        return false;
    }
    if (!readContainer(file))
        return false;
    loadApproaches();
    LOG_DEBUG() << "done";
    return true;
}

bool EvaluationTagStorage::readContainer(QIODevice& in)
{
    QuaZip zip(&in);
    zip.setAutoClose(false);
    if (!zip.open(QuaZip::mdUnzip)) {
        LOG_WARNING() << "not a container, zip error" << zip.getZipError();
        return false;
    }

    photo.clear();
    drop(appraiserList);
    tag.clear();
    loadedPixels = 0;

    LOG_DEBUG() << "photo dir: " << QLatin1String(photoPrefix);
    int index = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        LOG_DEBUG() << "zip: " << name;
        QuaZipFile entry(&zip);
        if (name == QLatin1String(tagListEntry))
            loadTags(entry);
        else if (name.contains(QLatin1String(photoPrefix)))
            loadPhoto(index++, name, entry);
    }
    zip.close();
    return true;
}

bool EvaluationTagStorage::loadTags(QIODevice& in)
{
    tag.clear();
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_WARNING() << "cannot open the tag list" << in.errorString();
        return false;
    }

    QByteArray chunk(chunkSize, Qt::Uninitialized);
    QByteArray line;
    line.reserve(lineReserve);
    qint64 total = 0;
    bool complete = true;
    for (;;) {
        const qint64 n = in.read(chunk.data(), chunk.size());
        if (n == 0)
            break;
        if (n < 0) {
            LOG_WARNING() << "tag list read error" << in.errorString();
            complete = false;
            break;
        }
        total += n;
        if (total > maxTagListBytes) {
            LOG_WARNING() << "tag list longer than" << maxTagListBytes << "bytes, the rest is not read";
            complete = false;
            break;
        }
        const char* p = chunk.constData();
        const char* const end = p + n;
        while (p < end) {
            const auto* eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            if (!eol) {
                line.append(p, static_cast<int>(end - p));
                break;
            }
            line.append(p, static_cast<int>(eol - p + 1));
            takeTagLine(line);
            line.resize(0);
            p = eol + 1;
        }
    }
    // The last line may end without a line feed; after a failed read it is
    // only a fragment.
    if (complete && !line.isEmpty())
        takeTagLine(line);
    in.close();
    return true;
}

void EvaluationTagStorage::takeTagLine(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    const QString line = QString::fromUtf8(bytes.constData(), zero < 0 ? bytes.size() : zero);
    QStringList parts;
    if (parseLine(line, parts).isEmpty()) {
        LOG_DEBUG() << "skipped line:" << line;
        return;
    }
    LOG_DEBUG() << "tag=" << parts.at(0) << " val=" << parts.at(1);
    EvaluationTagStorage::setTag(parts.at(0), unescape(parts.at(1)));
}

QStringList& EvaluationTagStorage::parseLine(const QString& line, QStringList& parts)
{
    static const QRegularExpression tagLine(
        QStringLiteral("^([^=]+)=\\s*((?:\\S.*\\S)|(?:\\S)|)[\\s\\n\\r]*$"));
    parts.clear();
    const QRegularExpressionMatch match = tagLine.match(line);
    if (match.hasMatch())
        parts << match.captured(1) << match.captured(2);
    return parts;
}

bool EvaluationTagStorage::loadPhoto(int index, const QString& name, QIODevice& in)
{
    LOG_DEBUG() << "zip photo: " << name;
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_WARNING() << "cannot open picture" << index << in.errorString();
        return false;
    }
    LOG_DEBUG() << "file size=" << in.size();
    QByteArray data;
    const bool whole = readAtMost(in, maxPictureBytes, data);
    LOG_DEBUG() << "loaded size=" << data.size();
    in.close();

    QImage image;
    if (whole)
        decodePicture(data, maxPicturePixels, maxLoadPixels - loadedPixels, image);
    if (image.isNull()) {
        LOG_DEBUG() << "loading failed";
        return false;
    }
    loadedPixels += static_cast<qint64>(image.width()) * image.height();
    const bool added = photo.add(QPixmap::fromImage(image), data);
    LOG_DEBUG() << "added to collection ret=" << added;
    return added;
}
void EvaluationTagStorage::loadApproaches()
{
    for (EvaluationApproach* object : qAsConst(approach))
        object->loadFromStorage();
}

void EvaluationTagStorage::clearApproaches()
{
    for (EvaluationApproach* object : qAsConst(approach))
        object->clear();
}

void EvaluationTagStorage::saveApproaches(QIODevice& out)
{
    for (EvaluationApproach* object : qAsConst(approach))
        object->save(out);
}
