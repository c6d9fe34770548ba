#include "evaluationtagstorage.h"

#include "records/agreecustomerontag.h"
#include "evaluation/agreementontag.h"
#include "appraisers/appraiserlistontag.h"
#include "evaluation/criterion.h"
#include "evaluation/errorkeepingdevice.h"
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
#include "base/zipentryinfo.h"
#include "records/vehicleontag.h"
#include "records/vehicleownerontag.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPixmap>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

#include <quazip.h>
#include <quazipfile.h>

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
// far below each bound: its tag list is some hundred kilobytes, a photograph
// some hundred kilobytes of at most 1200 pixels on the longer side. The
// writer refuses what the reader would refuse, so a file the program saved
// always reads back whole; a file beyond a bound fails to load.
const qint64 maxTagListBytes = 256 * 1024 * 1024;
const qint64 maxPictureBytes = 64 * 1024 * 1024;
const qint64 maxPicturePixels = 32 * 1024 * 1024;
const qint64 maxPhotoBytes = 1024 * 1024 * 1024;

QString tagListTooLong()
{
    return QStringLiteral("the tag list is longer than %1 bytes").arg(maxTagListBytes);
}

QString pictureTooLong(int index)
{
    return QStringLiteral("photograph %1 is larger than %2 bytes").arg(index + 1).arg(maxPictureBytes);
}

QString pictureTooWide(int index)
{
    return QStringLiteral("photograph %1 has more than %2 pixels").arg(index + 1).arg(maxPicturePixels);
}

QString photosTooLong()
{
    return QStringLiteral("the photographs together are larger than %1 bytes").arg(maxPhotoBytes);
}

QString noTagList()
{
    return QStringLiteral("the container holds no \"%1\"").arg(QLatin1String(tagListEntry));
}

// Why a file could not be read or written, as the system says it, in the
// user's language where Qt has the text: Qt gives the texts of the commonest
// errors untranslated.
QString userReason(const QString& reason)
{
    return QCoreApplication::translate("QIODevice", reason.toUtf8().constData());
}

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
    if (!entry.open(QIODevice::WriteOnly, ZipEntryInfo(name), nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION)) {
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

enum readresult_t { READ_WHOLE, READ_TOO_LONG, READ_FAILED };

readresult_t readAtMost(QIODevice& in, qint64 limit, QByteArray& data)
{
    data.clear();
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(chunk.data(), chunk.size());
        if (n == 0)
            return READ_WHOLE;
        if (n < 0)
            return READ_FAILED;
        if (data.size() + n > limit)
            return READ_TOO_LONG;
        data.append(chunk.constData(), static_cast<int>(n));
    }
}

// The size the picture's header gives, without decoding it; invalid when
// the data is no picture.
QSize pictureSize(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.canRead() ? reader.size() : QSize();
}

// A real number the file holds: written in the C form ("." and no digit
// grouping). Files of earlier versions hold some numbers in the writer's
// locale, which the reader does not know; those are read as the user's
// locale, the C form with grouping, or one of the decimal-comma forms.
bool parseFileReal(const QString& text, Real& value)
{
    QLocale strict = QLocale::c();
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    const QLocale forms[] = { strict, QLocale(), QLocale::c(), QLocale(QLocale::German),
        QLocale(QLocale::Russian), QLocale(QLocale::French) };
    for (const QLocale& form : forms) {
        bool ok = false;
        const double number = form.toDouble(text, &ok);
        if (ok) {
            value.let(number);
            return true;
        }
    }
    value.letNull();
    return false;
}

// The exact inverse of the escaping of TagUtils::mkTagLine.
QString unescape(const QString& raw)
{
    if (!raw.contains(QLatin1Char('\\')))
        return raw;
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
    fileForm.clear();
    photo.clear();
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
    fileForm.remove(name);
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

// A number set here is in the user's locale, one read from a file in the
// file's C form: each is read in its own form first, so that "0.125" from a
// file is not taken for 125 where "." groups digits.
const Real& EvaluationTagStorage::getTag(const QString& name, Real& value) const
{
    QString text;
    getTag(name, text);
    if (fileForm.contains(name)) {
        parseFileReal(text, value);
        return value;
    }
    bool ok = false;
    return TagUtils::parseReal(text, &ok, value);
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
    // Unbuffered, a failed write fails at once with the system's reason.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        LOG_WARNING() << "cannot create" << fileName << file.errorString();
        setFileError(userReason(file.errorString()));
        return false;
    }
    ErrorKeepingDevice out(file);
    out.open(QIODevice::WriteOnly);
    if (!writeContainer(out)) {
        LOG_WARNING() << "cannot write" << fileName << out.getError();
        // A refusal of the evaluation has said why already.
        if (getFileError().isEmpty())
            setFileError(userReason(out.getError()));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        LOG_WARNING() << "cannot write" << fileName << file.errorString();
        setFileError(userReason(file.errorString()));
        return false;
    }
    return true;
}

bool EvaluationTagStorage::writeContainer(QIODevice& out)
{
    setFileError(QString());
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

    bool ok = true;
    if (lines.size() > maxTagListBytes)
        ok = refuse(tagListTooLong());
    ok = ok && writeEntry(zip, QLatin1String(versionEntry), QByteArray(versionText))
        && writeEntry(zip, QLatin1String(tagListEntry), lines.data());
    qint64 photoBytes = 0;
    for (int i = 0; ok && i < photo.count(); ++i) {
        QByteArray jpeg;
        if (!photo.getJpeg(i, jpeg) || jpeg.isEmpty()) {
            LOG_WARNING() << "photo" << i << "has no picture data";
            ok = false;
            break;
        }
        photoBytes += jpeg.size();
        if (jpeg.size() > maxPictureBytes)
            ok = refuse(pictureTooLong(i));
        else if (photoBytes > maxPhotoBytes)
            ok = refuse(photosTooLong());
        else
            ok = writeEntry(zip, QLatin1String(photoPrefix) + QString::number(i + 1) + QLatin1String(".jpg"), jpeg);
    }

    zip.close();
    if (zip.getZipError() != ZIP_OK) {
        LOG_WARNING() << "cannot finish the container, zip error" << zip.getZipError();
        return false;
    }
    return ok;
}

bool EvaluationTagStorage::refuse(const QString& reason)
{
    setFileError(reason);
    LOG_WARNING() << "evaluation file refused:" << reason;
    return false;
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
        setFileError(userReason(file.errorString()));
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
    setFileError(QString());
    QuaZip zip(&in);
    zip.setAutoClose(false);
    if (!zip.open(QuaZip::mdUnzip)) {
        LOG_WARNING() << "not a container, zip error" << zip.getZipError();
        return false;
    }

    photo.clear();
    drop(appraiserList);
    tag.clear();
    fileForm.clear();
    loadedPhotoBytes = 0;

    LOG_DEBUG() << "photo dir: " << QLatin1String(photoPrefix);
    int index = 0;
    bool ok = true;
    bool tagList = false;
    for (bool more = zip.goToFirstFile(); ok && more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        LOG_DEBUG() << "zip: " << name;
        QuaZipFile entry(&zip);
        if (name == QLatin1String(tagListEntry)) {
            tagList = true;
            ok = loadTags(entry);
        } else if (name.contains(QLatin1String(photoPrefix))) {
            loadPhoto(index++, name, entry);
        }
        ok = ok && getFileError().isEmpty();
    }
    zip.close();
    // Any other ZIP archive is no evaluation: opened as one, it would be
    // shown empty and the next save would replace the user's archive.
    if (ok && !tagList)
        ok = refuse(noTagList());
    if (!ok) {
        // Nothing of a file read in part stays: the evaluation is new and empty.
        photo.clear();
        tag.clear();
        fileForm.clear();
        return false;
    }
    return true;
}

// False only when the tag list is longer than the reader takes; a damaged
// entry keeps what was read before the damage.
bool EvaluationTagStorage::loadTags(QIODevice& in)
{
    tag.clear();
    fileForm.clear();
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_WARNING() << "cannot open the tag list" << in.errorString();
        return true;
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
            in.close();
            return refuse(tagListTooLong());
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
    fileForm.insert(parts.at(0));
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

// Reads the data and the size its header gives; the picture is decoded
// only when it is first shown.
bool EvaluationTagStorage::loadPhoto(int index, const QString& name, QIODevice& in)
{
    LOG_DEBUG() << "zip photo: " << name;
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_WARNING() << "cannot open picture" << index << in.errorString();
        return false;
    }
    LOG_DEBUG() << "file size=" << in.size();
    QByteArray data;
    const readresult_t read = readAtMost(in, maxPictureBytes, data);
    LOG_DEBUG() << "loaded size=" << data.size();
    in.close();
    if (read == READ_TOO_LONG)
        return refuse(pictureTooLong(index));

    const QSize size = read == READ_WHOLE ? pictureSize(data) : QSize();
    if (!size.isValid() || size.isEmpty()) {
        LOG_DEBUG() << "loading failed";
        return false;
    }
    if (static_cast<qint64>(size.width()) * size.height() > maxPicturePixels)
        return refuse(pictureTooWide(index));
    loadedPhotoBytes += data.size();
    if (loadedPhotoBytes > maxPhotoBytes)
        return refuse(photosTooLong());
    const bool added = photo.addEncoded(data);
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
