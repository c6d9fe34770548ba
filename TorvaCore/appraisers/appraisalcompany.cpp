/*
 * Loads, stores and exports an appraisal company: the policy data, extra info and logo of one
 * appraisalcompany row, plus the org or businessman details of its kind, which are created lazily
 * and cached. A catalog id drives load and save. save wraps the company row and the current kind's
 * details in one transaction and rewinds every in-memory id when it fails. For evaluations,
 * save(index, out) writes indexed tag lines and loadFromStorage reads them back, detaching the
 * object from the catalog and then looking its logo up by INN. getTag answers report tags and
 * passes unknown ones to the details.
 */
#include "appraisalcompany.h"

#include "appraisers/appraisalbusinessman.h"
#include "appraisers/appraisalorg.h"
#include "evaluation/evaluationstorage.h"
#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"
#include "base/tagutils.h"
#include "base/torvaexception.h"

#include <TorvaLog/logger.h>

#include <QBuffer>
#include <QIODevice>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Turns a stored blob into a pixmap; an empty blob and bytes that do not decode both give a null
// pixmap, which isLogo reports as no logo.
QPixmap decodeLogo(const QVariant& blob)
{
    QPixmap picture;
    const QByteArray bytes = blob.toByteArray();
    if (!bytes.isEmpty() && !picture.loadFromData(bytes))
        picture = QPixmap();
    return picture;
}

} // namespace

// ident -1 marks a company with no catalog row yet, and pLimit -1 is what load gives for a NULL
// limit. The tag keys are built here so getTag and both storage methods work before anything is
// loaded.
AppraisalCompany::AppraisalCompany()
    : ident(-1)
    , appraisalCompanyType(ORG)
    , pLimit(-1)
    , pAdd(false)
    , changed(false)
    , org(nullptr)
    , bman(nullptr)
{
    initKeys();
    setKeys();
}

AppraisalCompany::AppraisalCompany(int id)
    : AppraisalCompany()
{
    // Throws, through load, when the id has no row or an invalid type.
    load(id);
}

AppraisalCompany::AppraisalCompany(int index, EvaluationStorage& storage)
    : AppraisalCompany()
{
    loadFromStorage(index, storage);
}

AppraisalCompany::~AppraisalCompany()
{
    // The cached details belong to the company and are freed with it.
    delete org;
    delete bman;
}

// Points the object at another id and drops the cached details, so the next getAppraisalOrg or
// getAppraisalBusinessman builds and loads them for that id. The policy fields are not reset here.
void AppraisalCompany::init(int id)
{
    ident = id;
    delete org;
    org = nullptr;
    delete bman;
    bman = nullptr;
}

void AppraisalCompany::initKeys()
{
    keyCompanyType = QStringLiteral("ТИП_ОЦЕНОЧНОЙ_КОМПАНИИ");
    valOrg = QStringLiteral("Юридическое лицо");
    valBman = QStringLiteral("Индивидуальный предприниматель");
}

// Rebuilds the tag map with a suffix from TagUtils::mkRole that depends on the company kind. It
// has to run again after the kind changes, as load and loadFromStorage do.
void AppraisalCompany::setKeys()
{
    QString suffix;
    TagUtils::mkRole(appraisalCompanyType, APPRAISALCOMPANY, suffix);
    tagMap.clear();
    tagMap.insert(QStringLiteral("СТРАХ_ПОЛИС") + suffix, PNUMBER);
    tagMap.insert(QStringLiteral("СТРАХОВАЯ_КОМПАНИЯ") + suffix, PINSURER);
    tagMap.insert(QStringLiteral("ДАТА_СОСТ_СТРАХ_ПОЛИСА") + suffix, PDATE);
    tagMap.insert(QStringLiteral("ЛИМИТ_ОТВЕТСТВ") + suffix, PLIMIT);
    tagMap.insert(QStringLiteral("ДОПОЛН_ОТВЕТСТВ") + suffix, POVERLIMIT);
    tagMap.insert(QStringLiteral("ДОПОЛН_ИНФОРМАЦИЯ") + suffix, PADD);
}

QString& AppraisalCompany::getPolicyNumber(QString& value) const
{
    return value = pNumber;
}

QDate& AppraisalCompany::getPolicyDate(QDate& value) const
{
    return value = pDate;
}

QString& AppraisalCompany::getPolicyInsurer(QString& value) const
{
    return value = pInsurer;
}

int AppraisalCompany::getPolicyLimit() const
{
    return pLimit;
}

bool AppraisalCompany::getPolicyAdditionalResponsibility() const
{
    return pAdd;
}

QString& AppraisalCompany::getAddInfo(QString& value) const
{
    return value = addInfo;
}

QPixmap& AppraisalCompany::getLogo(QPixmap& value) const
{
    return value = logo;
}

void AppraisalCompany::setPolicyNumber(const QString& value)
{
    pNumber = value;
    changed = true;
}

void AppraisalCompany::setPolicyDate(const QDate& value)
{
    pDate = value;
    changed = true;
}

void AppraisalCompany::setPolicyInsurer(const QString& value)
{
    pInsurer = value;
    changed = true;
}

void AppraisalCompany::setPolicyLimit(int value)
{
    pLimit = value;
    changed = true;
}

void AppraisalCompany::setPolicyAdditionalResponsibility(bool value)
{
    pAdd = value;
    changed = true;
}

void AppraisalCompany::setAddInfo(const QString& value)
{
    addInfo = value;
    changed = true;
}

void AppraisalCompany::setLogo(const QPixmap& value)
{
    logo = value;
    changed = true;
}

bool AppraisalCompany::isLogo() const
{
    return !logo.isNull();
}

void AppraisalCompany::setChanged()
{
    changed = true;
}

bool AppraisalCompany::isChanged() const
{
    return changed;
}

customertype_t AppraisalCompany::getType() const
{
    return appraisalCompanyType;
}

void AppraisalCompany::setType(customertype_t kind)
{
    // A company is never a person, so PEOPLE is rejected with an exception.
    if (kind == PEOPLE)
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    appraisalCompanyType = kind;
}

AppraisalOrg& AppraisalCompany::getAppraisalOrg()
{
    // Created on first use with the company id and loaded from the catalog; with ident -1 that
    // load does nothing and the details start empty. The object stays cached until init, even if
    // the kind changes.
    if (!org) {
        org = new AppraisalOrg(ident);
        org->load();
    }
    return *org;
}

AppraisalBusinessman& AppraisalCompany::getAppraisalBusinessman()
{
    if (!bman) {
        bman = new AppraisalBusinessman(ident);
        bman->load();
    }
    return *bman;
}

Organization& AppraisalCompany::getOrg()
{
    return getAppraisalOrg();
}

Businessman& AppraisalCompany::getBusinessman()
{
    return getAppraisalBusinessman();
}

People& AppraisalCompany::getPeople()
{
    // A company has no person record; callers reach its details through getOrg or getBusinessman
    // by kind.
    throw TorvaException(QStringLiteral(__FILE__), __LINE__);
}

bool AppraisalCompany::save(QIODevice&)
{
    // Throws so that no company tag line is ever written without an index.
    throw TorvaException(QStringLiteral(__FILE__), __LINE__);
}

void AppraisalCompany::load(int id)
{
    init(id);
    load();
}

void AppraisalCompany::load()
{
    // An unsaved company has nothing to read; its fields are left as they are.
    if (ident == -1)
        return;
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    query.prepare(QStringLiteral(
        "select companytype, police_number, police_date, police_insurer, police_limit, "
        "police_overlimit, addinfo, logo from appraisalcompany where id_apprcomp=?"));
    query.addBindValue(ident);
    SqlTransaction::exec(query);
    // A missing row, a NULL or non-numeric type, or a type other than ORG and BUSINESSMAN all
    // throw, so a loaded company is always one of those two kinds.
    if (!query.next())
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    bool ok = false;
    const int kind = query.value(0).toInt(&ok);
    if (!ok || query.value(0).isNull() || (kind != ORG && kind != BUSINESSMAN))
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    setType(static_cast<customertype_t>(kind));
    pNumber = query.value(1).toString();
    pDate = query.value(2).toDate();
    pInsurer = query.value(3).toString();
    // A NULL limit becomes -1.
    pLimit = query.value(4).isNull() ? -1 : query.value(4).toInt();
    pAdd = query.value(5).toBool();
    addInfo = query.value(6).toString();
    logo = decodeLogo(query.value(7));
    changed = false;
    // The tag names depend on the kind just read.
    setKeys();
}

void AppraisalCompany::bindValues(QSqlQuery& query) const
{
    // The logo goes in as PNG bytes, and an empty array is bound when there is no logo. The eight
    // values follow the column order of both the insert and the update; the update then adds the
    // id as a ninth value.
    QByteArray png;
    if (!logo.isNull()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
    }
    query.addBindValue(static_cast<int>(appraisalCompanyType));
    query.addBindValue(pNumber);
    query.addBindValue(pDate);
    query.addBindValue(pInsurer);
    query.addBindValue(pLimit);
    query.addBindValue(pAdd);
    query.addBindValue(addInfo);
    query.addBindValue(png);
}

bool AppraisalCompany::save()
{
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    // Ids are copied before the transaction so any failure, including a failed commit, can put the
    // in-memory ids back to what the database still holds. Example: a new company gets id 12 from
    // the insert, then the org save fails. ident returns to -1, and the next save inserts again
    // instead of updating a row that was never committed.
    const int identBefore = ident;
    const bool hasOrg = org != nullptr;
    const bool hasBman = bman != nullptr;
    AppraisalOrg::Ids orgBefore {};
    AppraisalBusinessman::Ids bmanBefore {};
    if (hasOrg)
        orgBefore = org->keepIds();
    if (hasBman)
        bmanBefore = bman->keepIds();

    SqlTransaction transaction(db);
    bool ok = transaction.isActive();
    if (ok) {
        QSqlQuery query(db);
        if (ident == -1) {
            query.prepare(QStringLiteral(
                "insert into appraisalcompany (companytype, police_number, police_date, "
                "police_insurer, police_limit, police_overlimit, addinfo, logo) "
                "values (?,?,?,?,?,?,?,?)"));
            bindValues(query);
            ok = SqlTransaction::exec(query);
            if (ok) {
                // The new id has to be a positive integer, or the whole save fails.
                const int id = query.lastInsertId().toInt(&ok);
                ok = ok && id > 0;
                if (ok)
                    ident = id;
            }
        } else {
            query.prepare(QStringLiteral(
                "update appraisalcompany set companytype=?, police_number=?, police_date=?, "
                "police_insurer=?, police_limit=?, police_overlimit=?, addinfo=?, logo=? "
                "where id_apprcomp=?"));
            bindValues(query);
            query.addBindValue(ident);
            // Bound value 7 is the logo, so its size is logged instead of its bytes.
            LOG_DEBUG() << "update company" << ident << "kind" << appraisalCompanyType << "policy"
                        << pNumber << pDate << pInsurer << pLimit << pAdd << "info" << addInfo
                        << "logo bytes" << query.boundValue(7).toByteArray().size();
            ok = SqlTransaction::exec(query);
        }
    }
    // Only the details of the current kind are written, and only when they exist in memory; the
    // rows of the other kind are not touched.
    if (ok && appraisalCompanyType == ORG && org)
        ok = org->save(ident);
    else if (ok && appraisalCompanyType == BUSINESSMAN && bman)
        ok = bman->save(ident);
    if (ok)
        ok = transaction.commit();
    if (!ok) {
        ident = identBefore;
        if (hasOrg)
            org->restoreIds(orgBefore);
        if (hasBman)
            bman->restoreIds(bmanBefore);
    }
    return ok;
}

bool AppraisalCompany::save(int index, QIODevice& out)
{
    QByteArray line;
    QString tag;
    // The type line comes first and holds the kind as text. loadFromStorage reads it before the
    // other tags because their names depend on the kind.
    QString value = appraisalCompanyType == ORG ? valOrg : valBman;
    out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyCompanyType, index, tag), value, line));
    for (auto it = tagMap.constBegin(); it != tagMap.constEnd(); ++it) {
        TagUtils::appendIndex(it.key(), index, tag);
        QDate date = pDate;
        // The date, limit and flag go through the typed mkTagLine overloads; the other tags take
        // their text from getTag without flags.
        switch (it.value()) {
        case PDATE:
            TagUtils::mkTagLine(tag, date, line);
            break;
        case PLIMIT:
            TagUtils::mkTagLine(tag, pLimit, line);
            break;
        case POVERLIMIT:
            TagUtils::mkTagLine(tag, pAdd, line);
            break;
        default:
            getTag(it.key(), value, NONE);
            TagUtils::mkTagLine(tag, value, line);
            break;
        }
        out.write(line);
    }
    // The details are loaded on demand here, and their result does not change the true returned
    // below.
    if (appraisalCompanyType == ORG)
        getAppraisalOrg().save(index, out);
    else
        getAppraisalBusinessman().save(index, out);
    return true;
}

void AppraisalCompany::loadFromStorage(int index, EvaluationStorage& storage)
{
    // Detaches the object from any catalog row, so a later save() inserts a new company.
    init(-1);
    QString tag;
    QString value;
    storage.getTag(TagUtils::appendIndex(keyCompanyType, index, tag), value);
    // Any text other than the legal-entity value, an empty one included, gives BUSINESSMAN.
    appraisalCompanyType = value == valOrg ? ORG : BUSINESSMAN;
    setKeys();
    for (auto it = tagMap.constBegin(); it != tagMap.constEnd(); ++it) {
        storage.getTag(TagUtils::appendIndex(it.key(), index, tag), value);
        // Parse failures are not checked; whatever the TagUtils parser returns is kept.
        bool ok = false;
        QDate date;
        switch (it.value()) {
        case PNUMBER:
            pNumber = value;
            break;
        case PINSURER:
            pInsurer = value;
            break;
        case PDATE:
            pDate = TagUtils::parseDate(value, &ok, date);
            break;
        case PLIMIT:
            pLimit = TagUtils::parseInt(value, &ok);
            break;
        case POVERLIMIT:
            pAdd = TagUtils::parseBool(value, &ok);
            break;
        case PADD:
            addInfo = value;
            break;
        case UNK:
            break;
        }
    }
    // The data does not come from the catalog, so it counts as changed.
    changed = true;
    if (appraisalCompanyType == ORG) {
        org = new AppraisalOrg(index, storage);
    } else {
        bman = new AppraisalBusinessman(-1);
        bman->loadFromStorage(index, storage);
    }
    // Runs last because the lookup needs the INN just read into the details.
    loadLogo();
}

// Finds the logo of a catalog company with the same INN as the details of the current kind. With
// no match the current logo stays; when the query fails the logo is cleared.
void AppraisalCompany::loadLogo()
{
    QString inn;
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    if (appraisalCompanyType == ORG) {
        query.prepare(QStringLiteral(
            "select logo from appraisalcompany inner join org using (id_apprcomp) where inn=?"));
        query.addBindValue(getAppraisalOrg().getINN(inn));
    } else if (appraisalCompanyType == BUSINESSMAN) {
        query.prepare(QStringLiteral("select logo from appraisalcompany inner join businessman "
                                     "using (id_apprcomp) where inn=?"));
        query.addBindValue(getAppraisalBusinessman().getINN(inn));
    } else {
        return;
    }
    if (!SqlTransaction::exec(query)) {
        // A broken catalog costs the report its logo, not the program.
        LOG_WARNING() << "logo lookup failed for INN" << inn;
        logo = QPixmap();
        return;
    }
    // When several companies share the INN, only the first row returned is used.
    if (query.next()) {
        logo = decodeLogo(query.value(0));
        changed = true;
    }
}

bool AppraisalCompany::getTag(const QString& tag, QString& value, tagflag_t flags)
{
    const auto it = tagMap.constFind(tag);
    // Tags outside the policy map go to the details: the org's for ORG, the businessman's for any
    // other kind, each loaded on first use.
    if (it == tagMap.constEnd()) {
        if (appraisalCompanyType != ORG)
            return getAppraisalBusinessman().getTag(tag, value, flags);
        return getAppraisalOrg().getTag(tag, value, flags);
    }
    QDate date = pDate;
    switch (it.value()) {
    case PNUMBER:
        value = pNumber;
        break;
    case PINSURER:
        value = pInsurer;
        break;
    case PDATE:
        // The date text is formatted according to flags.
        TagUtils::condProcessFlagDATE(flags, date, value);
        break;
    case PLIMIT:
        TagUtils::processInt(pLimit, value);
        break;
    case POVERLIMIT:
        TagUtils::processBool(pAdd, value);
        break;
    case PADD:
        value = addInfo;
        break;
    case UNK:
        return false;
    }
    return true;
}
