/*
 * Keeps one catalog person who is either a plain specialist or an appraiser with diploma, SRO and
 * insurance details, and moves it between the catalog database and evaluation files. The type
 * chooses which tag names initTags puts in tagMap, and getTag, the indexed save and
 * loadFromStorage see only those tags, so the map must be rebuilt after every type change. ident
 * is the specialist row id and idAppr equals it only while an appraiser row exists, -1 meaning no
 * row. save writes the specialist row and then the appraiser row in one transaction, restoring
 * both ids if any step fails.
 */
#include "appraiser.h"

#include "evaluation/evaluationstorage.h"
#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"
#include "base/tagutils.h"

#include <TorvaLog/logger.h>

#include <QIODevice>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Written with the value true, under the record's index, as the first line of every indexed save.
const char* const MARKER = "ОЦЕНЩИК";

// Maps a NULL or non-numeric column to -1, the value the constructor uses for an unset limit or
// age: NULL gives -1, 250 gives 250.
int intColumn(const QVariant& value)
{
    bool ok = false;
    const int result = value.toInt(&ok);
    return value.isNull() || !ok ? -1 : result;
}

} // namespace

// Starts with no rows (both ids -1) and an empty tagMap: until setType, load or loadFromStorage
// builds the tags, getTag answers false for every tag and save writes only the marker and type
// lines.
Appraiser::Appraiser()
    : ident(-1)
    , idAppr(-1)
    , type(SPECIALIST)
    , limit(-1)
    , age(-1)
    , addresp(false)
{
    init(-1);
}

Appraiser::Appraiser(int id)
    : Appraiser()
{
    // The boolean from load is dropped; ident already holds id even when the query fails.
    load(id);
}

Appraiser::Appraiser(int index, EvaluationStorage& storage)
    : Appraiser()
{
    loadFromStorage(index, storage);
}

Appraiser::~Appraiser() = default;

// Sets idAppr to id before anything is known about an appraiser row; only a successful load
// corrects it. The tag map is cleared, so tags exist again only after the next setType.
void Appraiser::init(int id)
{
    valA = QStringLiteral("ОЦЕНЩИК");
    valS = QStringLiteral("СПЕЦИАЛИСТ");
    keyType = QStringLiteral("ТИП_ОЦЕНЩИКА");
    ident = id;
    idAppr = id;
    tagMap.clear();
}

// A specialist gets five tags; an appraiser gets the same five fields under its own names plus
// fourteen credential tags, nineteen in all. Each name maps to a field code that getTag, save and
// loadFromStorage switch on.
void Appraiser::initTags()
{
    tagMap.clear();
    if (type == SPECIALIST) {
        tagMap.insert(QStringLiteral("ИМЯ_СПЕЦИАЛИСТА"), FNAME);
        tagMap.insert(QStringLiteral("ФАМИЛИЯ_СПЕЦИАЛИСТА"), LNAME);
        tagMap.insert(QStringLiteral("ОТЧЕСТВО_СПЕЦИАЛИСТА"), MNAME);
        tagMap.insert(QStringLiteral("МЕСТОНАХОЖДЕНИЕ_СПЕЦИАЛИСТА"), LOCATION);
        tagMap.insert(QStringLiteral("ДОП_ИНФ_СПЕЦИАЛИСТА"), ADDINFO);
        return;
    }
    tagMap.insert(QStringLiteral("ИМЯ_ОЦЕНЩИКА"), FNAME);
    tagMap.insert(QStringLiteral("ФАМИЛИЯ_ОЦЕНЩИКА"), LNAME);
    tagMap.insert(QStringLiteral("ОТЧЕСТВО_ОЦЕНЩИКА"), MNAME);
    tagMap.insert(QStringLiteral("МЕСТОНАХОЖДЕНИЕ_ОЦЕНЩИКА"), LOCATION);
    tagMap.insert(QStringLiteral("ДОПОЛН_ИНФОРМАЦИЯ_ОЦЕНЩИКА"), ADDINFO);
    tagMap.insert(QStringLiteral("КАТЕГОРИЯ_ОЦЕНЩИКА"), CATEGORY);
    tagMap.insert(QStringLiteral("НОМЕР_ДИПЛОМА_ОЦЕНЩИКА"), DNUMBER);
    tagMap.insert(QStringLiteral("СЕРИЯ_ДИПЛОМА_ОЦЕНЩИКА"), DSERIAL);
    tagMap.insert(QStringLiteral("ДАТА_ВЫДАЧИ_ДИПЛОМА_ОЦЕНЩИКА"), DDATE);
    tagMap.insert(QStringLiteral("ДИПЛОМ_ОЦЕНЩИКА_ВЫДАН"), DORG);
    tagMap.insert(QStringLiteral("СВЕДЕНИЯ_СРО_ОЦЕНЩИКА"), SRO);
    tagMap.insert(QStringLiteral("НОМЕР_В_РЕЕСТРЕ_ОЦЕНЩИКА"), SRONUMBER);
    tagMap.insert(QStringLiteral("МЕСТОНАХОЖДЕНИЕ_СРО_ОЦЕНЩИКА"), SROLOCATION);
    tagMap.insert(QStringLiteral("СТРАХОВОЙ_ПОЛИС_ОЦЕНЩИКА"), INUMBER);
    tagMap.insert(QStringLiteral("ДАТА_СТРАХОВОГО_ПОЛИСА_ОЦЕНЩИКА"), IDATE);
    tagMap.insert(QStringLiteral("СТРАХОВАЯ_КОМПАНИЯ_ОЦЕНЩИКА"), IORG);
    tagMap.insert(QStringLiteral("ЛИМИТ_ОТВЕТСТВЕННОСТИ_ОЦЕНЩИКА"), LIMIT);
    tagMap.insert(QStringLiteral("СТАЖ_ОЦЕНЩИКА"), AGE);
    tagMap.insert(QStringLiteral("ДОПОЛН_ОТВЕТСТВЕН_ОЦЕНЩИКА"), ADDRESP);
}

QString& Appraiser::getFirstName(QString& value) const
{
    return value = firstname;
}

void Appraiser::setFirstName(const QString& value)
{
    firstname = value;
}

QString& Appraiser::getMiddleName(QString& value) const
{
    return value = middlename;
}

void Appraiser::setMiddleName(const QString& value)
{
    middlename = value;
}

QString& Appraiser::getLastName(QString& value) const
{
    return value = lastname;
}

void Appraiser::setLastName(const QString& value)
{
    lastname = value;
}

QString& Appraiser::getLocation(QString& value) const
{
    return value = location;
}

void Appraiser::setLocation(const QString& value)
{
    location = value;
}

QString& Appraiser::getAddInfo(QString& value) const
{
    return value = addinfo;
}

void Appraiser::setAddInfo(const QString& value)
{
    addinfo = value;
}

QString& Appraiser::getCategory(QString& value) const
{
    return value = category;
}

void Appraiser::setCategory(const QString& value)
{
    category = value;
}

QString& Appraiser::getDiplomNumber(QString& value) const
{
    return value = dnumber;
}

void Appraiser::setDiplomNumber(const QString& value)
{
    dnumber = value;
}

QString& Appraiser::getDiplomSerial(QString& value) const
{
    return value = dserial;
}

void Appraiser::setDiplomSerial(const QString& value)
{
    dserial = value;
}

QString& Appraiser::getDiplomOrg(QString& value) const
{
    return value = dorg;
}

void Appraiser::setDiplomOrg(const QString& value)
{
    dorg = value;
}

QDate& Appraiser::getDiplomDate(QDate& value) const
{
    return value = ddate;
}

void Appraiser::setDiplomDate(const QDate& value)
{
    ddate = value;
}

QString& Appraiser::getSRO(QString& value) const
{
    return value = sro;
}

void Appraiser::setSRO(const QString& value)
{
    sro = value;
}

QString& Appraiser::getSRONumber(QString& value) const
{
    return value = sronumber;
}

void Appraiser::setSRONumber(const QString& value)
{
    sronumber = value;
}

QString& Appraiser::getSROLocation(QString& value) const
{
    return value = srolocation;
}

void Appraiser::setSROLocation(const QString& value)
{
    srolocation = value;
}

QString& Appraiser::getInsurNumber(QString& value) const
{
    return value = inumber;
}

void Appraiser::setInsurNumber(const QString& value)
{
    inumber = value;
}

QString& Appraiser::getInsurOrg(QString& value) const
{
    return value = iorg;
}

void Appraiser::setInsurOrg(const QString& value)
{
    iorg = value;
}

int Appraiser::getInsurLimit() const
{
    return limit;
}

void Appraiser::setInsurLimit(int value)
{
    limit = value;
}

int Appraiser::getAge() const
{
    return age;
}

void Appraiser::setAge(int value)
{
    age = value;
}

bool Appraiser::getAdditionalResponsilbility() const
{
    return addresp;
}

void Appraiser::setAdditionalResponcibility(bool value)
{
    addresp = value;
}

QDate& Appraiser::getInsurDate(QDate& value) const
{
    LOG_DEBUG() << "insurance date" << idate;
    return value = idate;
}

void Appraiser::setInsurDate(const QDate& value)
{
    LOG_DEBUG() << "insurance date" << value;
    idate = value;
}

Appraiser::appraisertype_t Appraiser::getType() const
{
    return type;
}

// Switching to SPECIALIST hides the credential tags from getTag and save but keeps the credential
// fields, so switching back exposes the old values again.
void Appraiser::setType(appraisertype_t value)
{
    type = value;
    initTags();
}

bool Appraiser::getTag(const QString& tag, QString& value, tagflag_t flags) const
{
    // A tag missing from the current map, such as an appraiser tag while the type is SPECIALIST,
    // returns false with value untouched.
    const auto it = tagMap.constFind(tag);
    if (it == tagMap.constEnd())
        return false;
    QDate date;
    switch (it.value()) {
    case FNAME:
        // First and middle names may be shortened according to flags; the last name is always
        // given in full.
        getFirstName(value);
        TagUtils::condProcessFlagSHORT(flags, value);
        break;
    case MNAME:
        getMiddleName(value);
        TagUtils::condProcessFlagSHORT(flags, value);
        break;
    case LNAME:
        getLastName(value);
        break;
    case LOCATION:
        value = location;
        break;
    case ADDINFO:
        value = addinfo;
        break;
    case CATEGORY:
        value = category;
        break;
    case DNUMBER:
        value = dnumber;
        break;
    case DSERIAL:
        value = dserial;
        break;
    case DDATE:
        // Dates and numbers are turned into text by TagUtils, dates according to flags.
        date = ddate;
        TagUtils::condProcessFlagDATE(flags, date, value);
        break;
    case DORG:
        value = dorg;
        break;
    case SRO:
        value = sro;
        break;
    case SRONUMBER:
        value = sronumber;
        break;
    case SROLOCATION:
        value = srolocation;
        break;
    case INUMBER:
        value = inumber;
        break;
    case IDATE:
        date = idate;
        TagUtils::condProcessFlagDATE(flags, date, value);
        break;
    case IORG:
        value = iorg;
        break;
    case LIMIT:
        TagUtils::processInt(limit, value);
        break;
    case AGE:
        TagUtils::processInt(age, value);
        break;
    case ADDRESP:
        TagUtils::processBool(addresp, value);
        break;
    }
    return true;
}

bool Appraiser::save(int index, QIODevice& out) const
{
    QByteArray line;
    QString name;
    QString value = QStringLiteral("true");
    out.write(TagUtils::mkTagLine(
        TagUtils::appendIndex(QString::fromUtf8(MARKER), index, name), value, line));
    // Stores the type as one of the two words set by init, which loadFromStorage compares against
    // valA.
    value = type == APPRAISER ? valA : valS;
    out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyType, index, name), value, line));

    // Dates, integers and the flag go through typed mkTagLine overloads; every other field is
    // fetched by getTag with NONE, so names are written unshortened. Each branch leaves the
    // finished text in line, which is written once after the switch.
    for (auto it = tagMap.constBegin(); it != tagMap.constEnd(); ++it) {
        TagUtils::appendIndex(it.key(), index, name);
        QDate date;
        switch (it.value()) {
        case DDATE:
            date = ddate;
            TagUtils::mkTagLine(name, date, line);
            break;
        case IDATE:
            date = idate;
            TagUtils::mkTagLine(name, date, line);
            break;
        case LIMIT:
            TagUtils::mkTagLine(name, limit, line);
            break;
        case AGE:
            TagUtils::mkTagLine(name, age, line);
            break;
        case ADDRESP:
            TagUtils::mkTagLine(name, addresp, line);
            break;
        default:
            getTag(it.key(), value, NONE);
            TagUtils::mkTagLine(name, value, line);
            break;
        }
        out.write(line);
    }
    return true;
}

void Appraiser::loadFromStorage(int index, const EvaluationStorage& storage)
{
    QString name;
    QString value;
    storage.getTag(TagUtils::appendIndex(keyType, index, name), value);
    // The type is read first because it decides which tags exist. The stored word is upper-cased
    // before comparing, so valA in any letter case gives APPRAISER and anything else gives
    // SPECIALIST.
    type = value.toUpper() == valA ? APPRAISER : SPECIALIST;
    initTags();

    for (auto it = tagMap.constBegin(); it != tagMap.constEnd(); ++it) {
        storage.getTag(TagUtils::appendIndex(it.key(), index, name), value);
        // ok is not consulted after parsing; each numeric, date or flag field takes whatever the
        // parse returns. ident and idAppr are not touched, so a record read this way keeps its
        // database ids.
        bool ok = false;
        QDate date;
        switch (it.value()) {
        case FNAME:
            setFirstName(value);
            break;
        case LNAME:
            setLastName(value);
            break;
        case MNAME:
            setMiddleName(value);
            break;
        case LOCATION:
            location = value;
            break;
        case ADDINFO:
            addinfo = value;
            break;
        case CATEGORY:
            category = value;
            break;
        case DNUMBER:
            dnumber = value;
            break;
        case DSERIAL:
            dserial = value;
            break;
        case DDATE:
            ddate = TagUtils::parseDate(value, &ok, date);
            break;
        case DORG:
            dorg = value;
            break;
        case SRO:
            sro = value;
            break;
        case SRONUMBER:
            sronumber = value;
            break;
        case SROLOCATION:
            srolocation = value;
            break;
        case INUMBER:
            inumber = value;
            break;
        case IDATE:
            idate = TagUtils::parseDate(value, &ok, date);
            break;
        case IORG:
            iorg = value;
            break;
        case LIMIT:
            limit = TagUtils::parseInt(value, &ok);
            break;
        case AGE:
            age = TagUtils::parseInt(value, &ok);
            break;
        case ADDRESP:
            addresp = TagUtils::parseBool(value, &ok);
            break;
        }
    }
}

bool Appraiser::load(int id)
{
    init(id);
    return load();
}

bool Appraiser::load()
{
    if (ident == -1)
        return false;
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    // Left outer join: a specialist without an appraiser row still yields one row, with the
    // appraiser columns NULL. Columns are read by position below, so this select list and those
    // indexes must change together.
    query.prepare(QStringLiteral(
        "select s.firstname, s.lastname, s.middlename, s.location, s.addinfo, a.id_appr, "
        "a.sro_number, a.sro_info, a.sro_location, a.diplom_number, a.diplom_serial, "
        "a.diplom_date, a.diplom_org, a.insur_number, a.insur_date, a.insur_org, "
        "a.insur_limit, a.age, a.category "
        "from specialist s left outer join appraiser a on s.id_spec = a.id_appr "
        "where s.id_spec = ?"));
    query.addBindValue(ident);
    // A failed statement or an unknown id returns false, leaving every field but the two ids and
    // the cleared tag map as before.
    if (!SqlTransaction::exec(query) || !query.next())
        return false;

    setFirstName(query.value(0).toString());
    setLastName(query.value(1).toString());
    setMiddleName(query.value(2).toString());
    location = query.value(3).toString();
    addinfo = query.value(4).toString();
    // Column 5 is NULL only when no appraiser row joined; the record is then a specialist, idAppr
    // goes back to -1 and the credential fields keep whatever they held.
    if (query.value(5).isNull()) {
        setType(SPECIALIST);
        idAppr = -1;
        return true;
    }
    // setType runs before the credentials are filled so the appraiser tag map exists; idAppr =
    // ident records that the appraiser row exists.
    setType(APPRAISER);
    idAppr = ident;
    sronumber = query.value(6).toString();
    sro = query.value(7).toString();
    srolocation = query.value(8).toString();
    dnumber = query.value(9).toString();
    dserial = query.value(10).toString();
    ddate = query.value(11).toDate();
    dorg = query.value(12).toString();
    inumber = query.value(13).toString();
    setInsurDate(query.value(14).toDate());
    iorg = query.value(15).toString();
    limit = intColumn(query.value(16));
    age = intColumn(query.value(17));
    category = query.value(18).toString();
    return true;
}

void Appraiser::bindSValues(QSqlQuery& query) const
{
    QString value;
    // Order is first, middle, last name, location, addinfo, matching both the insert and the
    // update column lists; reusing value is fine because each addBindValue stores its own
    // QVariant.
    query.addBindValue(getFirstName(value));
    query.addBindValue(getMiddleName(value));
    query.addBindValue(getLastName(value));
    query.addBindValue(location);
    query.addBindValue(addinfo);
}

void Appraiser::bindAValues(QSqlQuery& query) const
{
    query.addBindValue(sronumber);
    query.addBindValue(sro);
    query.addBindValue(srolocation);
    query.addBindValue(dnumber);
    query.addBindValue(dserial);
    query.addBindValue(ddate);
    query.addBindValue(dorg);
    query.addBindValue(inumber);
    query.addBindValue(idate);
    query.addBindValue(iorg);
    query.addBindValue(limit);
    query.addBindValue(age);
    query.addBindValue(category);
    // ident is bound last so the same fourteen values fit the insert, whose last column is
    // id_appr, and the update, whose where clause is id_appr.
    query.addBindValue(ident);
}

bool Appraiser::save_appr(QSqlQuery& query)
{
    // -1 means no appraiser row yet: insert one keyed by the specialist's own id, then record it
    // in idAppr so the next save updates instead.
    if (idAppr == -1) {
        query.prepare(QStringLiteral(
            "insert into appraiser (sro_number, sro_info, sro_location, diplom_number, "
            "diplom_serial, diplom_date, diplom_org, insur_number, insur_date, insur_org, "
            "insur_limit, age, category, id_appr) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        bindAValues(query);
        if (!SqlTransaction::exec(query))
            return false;
        idAppr = ident;
        return true;
    }
    query.prepare(QStringLiteral(
        "update appraiser set sro_number=?, sro_info=?, sro_location=?, diplom_number=?, "
        "diplom_serial=?, diplom_date=?, diplom_org=?, insur_number=?, insur_date=?, "
        "insur_org=?, insur_limit=?, age=?, category=? where id_appr=?"));
    bindAValues(query);
    return SqlTransaction::exec(query);
}

bool Appraiser::save()
{
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    const int oldIdent = ident;
    const int oldIdAppr = idAppr;
    SqlTransaction transaction(db);
    // If the transaction did not start, ok is false and no statement runs, so the ids stay as they
    // were.
    bool ok = transaction.isActive();
    QSqlQuery query(db);

    if (ok && ident == -1) {
        query.prepare(QStringLiteral(
            "insert into specialist (firstname, middlename, lastname, location, addinfo) "
            "values (?,?,?,?,?)"));
        bindSValues(query);
        ok = SqlTransaction::exec(query);
        if (ok) {
            const QVariant id = query.lastInsertId();
            // A lastInsertId that is invalid, not an integer or not positive fails the save; an
            // invalid id leaves ok true from exec but ident -1, so ident > 0 turns ok false.
            ident = id.isValid() ? id.toInt(&ok) : -1;
            ok = ok && ident > 0;
        }
    } else if (ok) {
        query.prepare(QStringLiteral(
            "update specialist set firstname=?, middlename=?, lastname=?, location=?, addinfo=? "
            "where id_spec=?"));
        bindSValues(query);
        query.addBindValue(ident);
        ok = SqlTransaction::exec(query);
        if (ok && type != APPRAISER) {
            query.prepare(QStringLiteral("delete from appraiser where id_appr=?"));
            query.addBindValue(ident);
            ok = SqlTransaction::exec(query);
            // The row is gone: turning the person back into an appraiser
            // must insert it again rather than update nothing.
            if (ok)
                idAppr = -1;
        }
    }
    if (ok && type == APPRAISER)
        ok = save_appr(query);
    if (ok)
        ok = transaction.commit();
    // A new appraiser that gets specialist id 12 and then fails the appraiser insert returns to
    // ident -1 and idAppr -1, so the next save inserts both rows again rather than updating rows
    // that were never committed.
    if (!ok) {
        ident = oldIdent;
        idAppr = oldIdAppr;
    }
    return ok;
}
