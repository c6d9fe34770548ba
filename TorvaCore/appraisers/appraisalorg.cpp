/*
 * Keeps the legal-entity details of an appraisal company: one org row tied to the company by
 * id_apprcomp, with a bank account linked through bankaccount2org. ident is the company id, idOrg
 * the org row and idBank the linked account. load fills them from the catalog, save(companyId)
 * writes the row and the account inside the company's transaction, and keepIds with restoreIds let
 * a failed save rewind them. For evaluations, save(index, out) and loadFromStorage write and read
 * the fields as indexed tag lines, followed by the bank account.
 */
#include "appraisalorg.h"

#include "appraisers/appraisalbankaccount.h"
#include "evaluation/evaluationstorage.h"
#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"
#include "base/tagutils.h"
#include "base/torvaexception.h"

#include <QIODevice>
#include <QSqlQuery>
#include <QVariant>

// ident -1 means not tied to a stored company, and idOrg or idBank -1 means no row yet.
// storageIndex -1 means save(out) throws.
AppraisalOrg::AppraisalOrg(int companyId)
    : Organization(APPRAISALCOMPANY)
    , ident(companyId)
    , idOrg(-1)
    , idBank(-1)
    , bank(nullptr)
    , usno(false)
    , changed(false)
    , storageIndex(-1)
{
}

// Remembers the index so save(out) can write under it later. changed is reset because every setter
// called while reading marks it.
AppraisalOrg::AppraisalOrg(int index, EvaluationStorage& storage)
    : AppraisalOrg(-1)
{
    storageIndex = index;
    loadFromStorage(index, storage);
    changed = false;
}

AppraisalOrg::~AppraisalOrg()
{
    delete bank;
}

bool AppraisalOrg::save(QIODevice& out)
{
    // Without a known index there is nothing to append to the tag names, so this throws.
    if (storageIndex == -1)
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    return save(storageIndex, out);
}

QString& AppraisalOrg::getLegalForm(QString& value) const
{
    return value = legalform;
}

QString& AppraisalOrg::getName(QString& value) const
{
    return value = name;
}

QString& AppraisalOrg::getLocation(QString& value) const
{
    return value = location;
}

QString& AppraisalOrg::getINN(QString& value) const
{
    return value = inn;
}

QString& AppraisalOrg::getOGRN(QString& value) const
{
    return value = ogrn;
}

QDate& AppraisalOrg::getOGRNDate(QDate& value) const
{
    return value = ogrnDate;
}

QString& AppraisalOrg::getKPP(QString& value) const
{
    return value = kpp;
}

bool AppraisalOrg::getUsno() const
{
    return usno;
}

QString& AppraisalOrg::getLeader(QString& value) const
{
    return value = leader;
}

QString& AppraisalOrg::getLeaderA(QString& value) const
{
    return value = leaderA;
}

QString& AppraisalOrg::getLeaderPost(QString& value) const
{
    return value = leaderPost;
}

QString& AppraisalOrg::getLeaderPostA(QString& value) const
{
    return value = leaderPostA;
}

QString& AppraisalOrg::getLeaderReason(QString& value) const
{
    return value = leaderReason;
}

QString& AppraisalOrg::getBux(QString& value) const
{
    return value = bux;
}

QString& AppraisalOrg::getBuxPost(QString& value) const
{
    return value = buxPost;
}

QString& AppraisalOrg::getPhone(QString& value) const
{
    return value = phone;
}

QString& AppraisalOrg::getEmail(QString& value) const
{
    return value = email;
}

void AppraisalOrg::setLegalForm(const QString& value)
{
    legalform = value;
    changed = true;
}

void AppraisalOrg::setName(const QString& value)
{
    name = value;
    changed = true;
}

void AppraisalOrg::setLocation(const QString& value)
{
    location = value;
    changed = true;
}

void AppraisalOrg::setINN(const QString& value)
{
    inn = value;
    changed = true;
}

void AppraisalOrg::setOGRN(const QString& value)
{
    ogrn = value;
    changed = true;
}

void AppraisalOrg::setOGRNDate(const QDate& value)
{
    ogrnDate = value;
    changed = true;
}

void AppraisalOrg::setKPP(const QString& value)
{
    kpp = value;
    changed = true;
}

void AppraisalOrg::setUsno(bool value)
{
    usno = value;
    changed = true;
}

void AppraisalOrg::setLeader(const QString& value)
{
    leader = value;
    changed = true;
}

void AppraisalOrg::setLeaderA(const QString& value)
{
    leaderA = value;
    changed = true;
}

void AppraisalOrg::setLeaderPost(const QString& value)
{
    leaderPost = value;
    changed = true;
}

void AppraisalOrg::setLeaderPostA(const QString& value)
{
    leaderPostA = value;
    changed = true;
}

void AppraisalOrg::setLeaderReason(const QString& value)
{
    leaderReason = value;
    changed = true;
}

void AppraisalOrg::setBux(const QString& value)
{
    bux = value;
    changed = true;
}

void AppraisalOrg::setBuxPost(const QString& value)
{
    buxPost = value;
    changed = true;
}

void AppraisalOrg::setPhone(const QString& value)
{
    phone = value;
    changed = true;
}

void AppraisalOrg::setEmail(const QString& value)
{
    email = value;
    changed = true;
}

BankAccount& AppraisalOrg::getBankAccount()
{
    return getAppraisalBankAccount();
}

AppraisalBankAccount& AppraisalOrg::getAppraisalBankAccount()
{
    // Created on first use from idBank, so load has to run before the first call or the account is
    // built with -1. The account is freed with the details.
    if (!bank) {
        bank = new AppraisalBankAccount(ORG, idBank);
        bank->load();
    }
    return *bank;
}

void AppraisalOrg::load()
{
    // No company id means nothing to read; the fields are left as they are.
    if (ident == -1)
        return;
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    query.prepare(QStringLiteral(
        "select o.id_org, o.legalform, o.name, o.ogrn, o.ogrn_date, o.inn, o.kpp, o.location, "
        "o.phone, o.email, o.usno, o.leader, o.leader_post, o.leader_reason, o.leader_a, "
        "o.leader_post_a, o.bux, o.bux_post, b.id_ba "
        "from org o left outer join bankaccount2org b using (id_org) where o.id_apprcomp=?"));
    query.addBindValue(ident);
    // When the query fails or finds no row, only the ids are reset and the fields keep their
    // values. The left join gives a NULL account id when no account is linked, which becomes -1;
    // with several linked accounts the first row returned is used.
    if (SqlTransaction::exec(query) && query.next()) {
        bool ok = false;
        idOrg = query.value(0).toInt(&ok);
        if (!ok || query.value(0).isNull())
            idOrg = -1;
        QString text;
        setLegalForm(text = query.value(1).toString());
        setName(text = query.value(2).toString());
        setOGRN(text = query.value(3).toString());
        QDate date = query.value(4).toDate();
        setOGRNDate(date);
        setINN(text = query.value(5).toString());
        setKPP(text = query.value(6).toString());
        setLocation(text = query.value(7).toString());
        setPhone(text = query.value(8).toString());
        setEmail(text = query.value(9).toString());
        setUsno(query.value(10).toBool());
        setLeader(text = query.value(11).toString());
        setLeaderPost(text = query.value(12).toString());
        setLeaderReason(text = query.value(13).toString());
        setLeaderA(text = query.value(14).toString());
        setLeaderPostA(text = query.value(15).toString());
        setBux(text = query.value(16).toString());
        setBuxPost(text = query.value(17).toString());
        idBank = query.value(18).toInt(&ok);
        if (!ok || query.value(18).isNull())
            idBank = -1;
    } else {
        idOrg = -1;
        idBank = -1;
    }
    // The setters above marked the object changed; freshly loaded data is not.
    changed = false;
}

// Seventeen field values, then companyId. The order matches both the insert column list and the
// update's set list followed by its where clause.
void AppraisalOrg::bindValues(QSqlQuery& query, int companyId)
{
    QString text;
    QDate date;
    query.addBindValue(getLegalForm(text));
    query.addBindValue(getName(text));
    query.addBindValue(getOGRN(text));
    query.addBindValue(getOGRNDate(date));
    query.addBindValue(getINN(text));
    query.addBindValue(getKPP(text));
    query.addBindValue(getLocation(text));
    query.addBindValue(getPhone(text));
    query.addBindValue(getEmail(text));
    query.addBindValue(getUsno());
    query.addBindValue(getLeader(text));
    query.addBindValue(getLeaderPost(text));
    query.addBindValue(getLeaderReason(text));
    query.addBindValue(getLeaderA(text));
    query.addBindValue(getLeaderPostA(text));
    query.addBindValue(getBux(text));
    query.addBindValue(getBuxPost(text));
    query.addBindValue(companyId);
}

AppraisalOrg::Ids AppraisalOrg::keepIds() const
{
    // bankIdent is -1 when no bank account object exists yet.
    return Ids { ident, idOrg, idBank, bank ? bank->ident : -1 };
}

void AppraisalOrg::restoreIds(const Ids& ids)
{
    ident = ids.ident;
    idOrg = ids.idOrg;
    idBank = ids.idBank;
    if (bank)
        bank->ident = ids.bankIdent;
}

bool AppraisalOrg::save(int companyId)
{
    // Details belong to one company; saving them under another company id throws.
    if (ident != -1 && ident != companyId)
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    // Ids are taken before any statement, so a failure here rewinds them even when this method is
    // called outside the company's save.
    const Ids before = keepIds();
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    bool ok = false;
    // Decided by the row itself: a stored company switched to a legal entity
    // has no org row yet, and updating by company id would write nothing.
    if (idOrg == -1) {
        query.prepare(QStringLiteral(
            "insert into org (legalform, name, ogrn, ogrn_date, inn, kpp, location, phone, email, "
            "usno, leader, leader_post, leader_reason, leader_a, leader_post_a, bux, bux_post, "
            "id_apprcomp) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        bindValues(query, companyId);
        ok = SqlTransaction::exec(query);
        if (ok) {
            // The new row id must be a positive integer. ident is tied to the company here, and
            // restoreIds puts it back if that check fails.
            idOrg = query.lastInsertId().toInt(&ok);
            ok = ok && idOrg > 0;
            ident = companyId;
        }
    } else {
        query.prepare(QStringLiteral(
            "update org set legalform=?, name=?, ogrn=?, ogrn_date=?, inn=?, kpp=?, location=?, "
            "phone=?, email=?, usno=?, leader=?, leader_post=?, leader_reason=?, leader_a=?, "
            "leader_post_a=?, bux=?, bux_post=? where id_apprcomp=?"));
        bindValues(query, companyId);
        ok = SqlTransaction::exec(query);
    }

    // The account is saved only when getAppraisalBankAccount has created it, and it gets the org
    // row id as its link key.
    if (ok && bank)
        ok = bank->saveLinked(
            QStringLiteral("bankaccount2org"), QStringLiteral("id_org"), idOrg, idBank);
    if (!ok)
        restoreIds(before);
    return ok;
}

bool AppraisalOrg::save(int index, QIODevice& out)
{
    QByteArray line;
    QString tag;
    QString value;
    for (auto it = tagMap.constBegin(); it != tagMap.constEnd(); ++it) {
        // Without flags the report text of every field is its file text.
        getTag(it.key(), value, NONE);
        out.write(TagUtils::mkTagLine(TagUtils::appendIndex(it.key(), index, tag), value, line));
    }
    // The bank account's lines follow the org's and its result is returned; the account is loaded
    // first if it does not exist yet.
    return getAppraisalBankAccount().save(index, out);
}

// Each tag of the map is read by its indexed name and sent through its field's setter, so every
// field ends up marked changed. Parse failures for the date and the flag are not checked.
void AppraisalOrg::loadFromStorage(int index, EvaluationStorage& storage)
{
    QString tag;
    QString value;
    for (auto it = tagMap.constBegin(); it != tagMap.constEnd(); ++it) {
        storage.getTag(TagUtils::appendIndex(it.key(), index, tag), value);
        bool ok = false;
        QDate date;
        switch (it.value()) {
        case LEGALFORM:
            setLegalForm(value);
            break;
        case NAME:
            setName(value);
            break;
        case LOCATION:
            setLocation(value);
            break;
        case INN:
            setINN(value);
            break;
        case OGRN:
            setOGRN(value);
            break;
        case OGRNDATE:
            setOGRNDate(TagUtils::parseDate(value, &ok, date));
            break;
        case KPP:
            setKPP(value);
            break;
        case LEADER:
            setLeader(value);
            break;
        case LEADERA:
            setLeaderA(value);
            break;
        case LEADERPOST:
            setLeaderPost(value);
            break;
        case LEADERPOSTA:
            setLeaderPostA(value);
            break;
        case LEADERREASON:
            setLeaderReason(value);
            break;
        case BUX:
            setBux(value);
            break;
        case BUXPOST:
            setBuxPost(value);
            break;
        case USNO:
            setUsno(TagUtils::parseBool(value, &ok));
            break;
        case PHONE:
            setPhone(value);
            break;
        case EMAIL:
            setEmail(value);
            break;
        }
    }
    // The bank account is read after the fields, under the same index.
    getAppraisalBankAccount().loadFromStorage(index, storage);
}

// Gives save(out) an index for an object that was not built from storage.
void AppraisalOrg::setStorageIndex(int index)
{
    storageIndex = index;
}

int AppraisalOrg::getStorageIndex() const
{
    return storageIndex;
}

void AppraisalOrg::setChanged()
{
    changed = true;
}

bool AppraisalOrg::isChanged() const
{
    return changed;
}
