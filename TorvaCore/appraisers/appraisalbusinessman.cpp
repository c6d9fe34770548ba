/*
 * Keeps an entrepreneur appraisal company in memory and moves it between the catalog tables
 * businessman and bankaccount2bman and the indexed tags of an evaluation. load reads the row for
 * the company id. The identity document and the bank account are created lazily with the row ids
 * known at that moment, so they must first be asked for after load. The database save snapshots
 * the ids and restores them when any statement fails. AppraisalPeople forwards its person fields
 * to this object.
 */
#include "appraisalbusinessman.h"

#include "appraisers/appraisalbankaccount.h"
#include "appraisers/appraisalbmanidentdocument.h"
#include "evaluation/evaluationstorage.h"
#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"
#include "base/tagutils.h"
#include "base/torvaexception.h"

#include <QIODevice>
#include <QSqlQuery>
#include <QVariant>

namespace {

// A null column, such as b.id_ba when the outer join finds no link, or a non-integer value becomes
// -1, the code for no row.
int idColumn(const QVariant& value)
{
    bool ok = false;
    const int id = value.toInt(&ok);
    return value.isNull() || !ok ? -1 : id;
}

} // namespace

// idBank and idBman stay -1 until load finds a row; people is built on this object and forwards
// its fields here.
AppraisalBusinessman::AppraisalBusinessman(int companyId)
    : Businessman(APPRAISALCOMPANY)
    , ident(companyId)
    , idBank(-1)
    , idBman(-1)
    , usno(false)
    , bank(nullptr)
    , doc(nullptr)
    , people(*this)
    , changed(false)
{
}

// doc and bank are created only on first use and are owned here.
AppraisalBusinessman::~AppraisalBusinessman()
{
    delete doc;
    delete bank;
}

// Throws: the company enters an evaluation only under an index.
bool AppraisalBusinessman::save(QIODevice&)
{
    throw TorvaException(QStringLiteral(__FILE__), __LINE__);
}

QString& AppraisalBusinessman::getOGRN(QString& value) const
{
    return value = ogrn;
}

QDate& AppraisalBusinessman::getOGRNDate(QDate& value) const
{
    return value = ogrnDate;
}

bool AppraisalBusinessman::getUsno() const
{
    return usno;
}

QString& AppraisalBusinessman::getBux(QString& value) const
{
    return value = bux;
}

QString& AppraisalBusinessman::getBuxPost(QString& value) const
{
    return value = buxpost;
}

QString& AppraisalBusinessman::getFirstName(QString& value) const
{
    return value = firstname;
}

QString& AppraisalBusinessman::getMiddleName(QString& value) const
{
    return value = middlename;
}

QString& AppraisalBusinessman::getLastName(QString& value) const
{
    return value = lastname;
}

QString& AppraisalBusinessman::getLocation(QString& value) const
{
    return value = location;
}

QString& AppraisalBusinessman::getINN(QString& value) const
{
    return value = inn;
}

QString& AppraisalBusinessman::getEmail(QString& value) const
{
    return value = email;
}

QString& AppraisalBusinessman::getPhone(QString& value) const
{
    return value = phone;
}

void AppraisalBusinessman::setOGRN(const QString& value)
{
    ogrn = value;
    changed = true;
}

void AppraisalBusinessman::setOGRNDate(const QDate& value)
{
    ogrnDate = value;
    changed = true;
}

void AppraisalBusinessman::setUsno(bool value)
{
    usno = value;
    changed = true;
}

void AppraisalBusinessman::setBux(const QString& value)
{
    bux = value;
    changed = true;
}

void AppraisalBusinessman::setBuxPost(const QString& value)
{
    buxpost = value;
    changed = true;
}

void AppraisalBusinessman::setFirstName(const QString& value)
{
    firstname = value;
    changed = true;
}

void AppraisalBusinessman::setMiddleName(const QString& value)
{
    middlename = value;
    changed = true;
}

void AppraisalBusinessman::setLastName(const QString& value)
{
    lastname = value;
    changed = true;
}

void AppraisalBusinessman::setLocation(const QString& value)
{
    location = value;
    changed = true;
}

void AppraisalBusinessman::setINN(const QString& value)
{
    inn = value;
    changed = true;
}

void AppraisalBusinessman::setEmail(const QString& value)
{
    email = value;
    changed = true;
}

void AppraisalBusinessman::setPhone(const QString& value)
{
    phone = value;
    changed = true;
}

BankAccount& AppraisalBusinessman::getBankAccount()
{
    return getAppraisalBankAccount();
}

People& AppraisalBusinessman::getPeople()
{
    return people;
}

AppraisalPeople& AppraisalBusinessman::getAppraisalPeople()
{
    return people;
}

// Created once with the current idBman; if asked for before load, it reads nothing and stays
// empty.
PeopleIdentDocument& AppraisalBusinessman::getIdentDocument()
{
    if (!doc) {
        doc = new AppraisalBmanIdentDocument(idBman);
        doc->load();
    }
    return *doc;
}

// The same lazy rule applies with idBank; an account id that no longer exists is reset to -1
// inside load.
AppraisalBankAccount& AppraisalBusinessman::getAppraisalBankAccount()
{
    if (!bank) {
        bank = new AppraisalBankAccount(BUSINESSMAN, idBank);
        bank->load();
    }
    return *bank;
}

bool AppraisalBusinessman::isChanged() const
{
    return changed;
}

void AppraisalBusinessman::setChanged()
{
    changed = true;
}

void AppraisalBusinessman::load()
{
    if (ident == -1)
        return;
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    // The outer join keeps entrepreneurs with no linked account; only the first row for the
    // company is read.
    query.prepare(QStringLiteral(
        "select o.id_bman, o.firstname, o.middlename, o.lastname, o.inn,o.phone, o.email, o.usno, "
        "o.ogrn, o.ogrn_date, o.address,o.bux, o.bux_post,b.id_ba from businessman o left outer "
        "join bankaccount2bman b using (id_bman) where id_apprcomp=?"));
    query.addBindValue(ident);
    if (SqlTransaction::exec(query) && query.next()) {
        idBman = idColumn(query.value(0));
        QString text;
        setFirstName(text = query.value(1).toString());
        setMiddleName(text = query.value(2).toString());
        setLastName(text = query.value(3).toString());
        setINN(text = query.value(4).toString());
        setPhone(text = query.value(5).toString());
        setEmail(text = query.value(6).toString());
        setUsno(query.value(7).toBool());
        setOGRN(text = query.value(8).toString());
        QDate date = query.value(9).toDate();
        setOGRNDate(date);
        setLocation(text = query.value(10).toString());
        setBux(text = query.value(11).toString());
        setBuxPost(text = query.value(12).toString());
        idBank = idColumn(query.value(13));
    } else {
        idBman = -1;
        idBank = -1;
    }
    // The setters above flagged a change, so the flag is cleared only after all of them ran.
    changed = false;
}

// The bind order matches the column list of the insert and the SET list of the update in save.
void AppraisalBusinessman::bindValues(QSqlQuery& query, int companyId)
{
    QString text;
    QDate date;
    query.addBindValue(companyId);
    query.addBindValue(getFirstName(text));
    query.addBindValue(getLastName(text));
    query.addBindValue(getMiddleName(text));
    query.addBindValue(getOGRN(text));
    query.addBindValue(getOGRNDate(date));
    query.addBindValue(getINN(text));
    query.addBindValue(getUsno());
    // Asking for the document here creates it if needed, so a save always binds its fields, which
    // are empty when it was never loaded.
    PeopleIdentDocument& document = getIdentDocument();
    query.addBindValue(document.getType(text));
    query.addBindValue(document.getNumber(text));
    query.addBindValue(document.getSerial(text));
    query.addBindValue(document.getDate(date));
    query.addBindValue(document.getGov(text));
    query.addBindValue(getLocation(text));
    query.addBindValue(getPhone(text));
    query.addBindValue(getEmail(text));
    query.addBindValue(getBux(text));
    query.addBindValue(getBuxPost(text));
}

// Snapshots the catalog ids, including the account's own id, which saveLinked may change even when
// a later statement fails.
AppraisalBusinessman::Ids AppraisalBusinessman::keepIds() const
{
    return Ids { ident, idBank, idBman, bank ? bank->ident : -1 };
}

void AppraisalBusinessman::restoreIds(const Ids& ids)
{
    ident = ids.ident;
    idBank = ids.idBank;
    idBman = ids.idBman;
    if (bank)
        bank->ident = ids.bankIdent;
}

bool AppraisalBusinessman::save(int companyId)
{
    // A record already tied to one company may not be saved under another; -1 accepts any company.
    if (ident != -1 && ident != companyId)
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    const Ids before = keepIds();
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    bool ok = false;
    if (idBman == -1) {
        query.prepare(QStringLiteral(
            "insert into businessman (id_apprcomp,firstname,lastname,middlename,ogrn,ogrn_date,inn,"
            "usno,idoctype,idocnumber,idocserial,idocdate,idocorg,address,phone,email,bux,bux_post)"
            " "
            "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        bindValues(query, companyId);
        ok = SqlTransaction::exec(query);
        // A new row counts as saved only with a positive generated id.
        if (ok) {
            idBman = query.lastInsertId().toInt(&ok);
            ok = ok && idBman > 0;
        }
    } else {
        query.prepare(QStringLiteral(
            "update businessman set id_apprcomp=?,firstname=?,lastname=?,middlename=?,ogrn=?,"
            "ogrn_date=?,inn=?,usno=?,idoctype=?,idocnumber=?,idocserial=?,idocdate=?,idocorg=?,"
            "address=?,phone=?,email=?,bux=?,bux_post=? where id_bman=?"));
        bindValues(query, companyId);
        query.addBindValue(idBman);
        ok = SqlTransaction::exec(query);
    }

    // The account is written only if it was created; saveLinked updates idBank when it inserts a
    // new account.
    if (ok && bank)
        ok = bank->saveLinked(
            QStringLiteral("bankaccount2bman"), QStringLiteral("id_bman"), idBman, idBank);
    // Example: a new entrepreneur gets idBman 15, then the account link fails. idBman returns to
    // -1, so the next save inserts again instead of updating a row this attempt created.
    if (!ok)
        restoreIds(before);
    return ok;
}

// people writes the name, location, INN and contact tags, the company tags follow, then the bank
// account; the identity document is not written.
bool AppraisalBusinessman::save(int index, QIODevice& out)
{
    people.save(index, out);
    QByteArray line;
    QString tag;
    QString text;
    QDate date;
    out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyOGRN, index, tag), getOGRN(text), line));
    out.write(TagUtils::mkTagLine(
        TagUtils::appendIndex(keyOGRNDate, index, tag), getOGRNDate(date), line));
    out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyUSNO, index, tag), getUsno(), line));
    out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyBUX, index, tag), getBux(text), line));
    out.write(
        TagUtils::mkTagLine(TagUtils::appendIndex(keyBUXPost, index, tag), getBuxPost(text), line));
    // Creates the account and loads it from the catalog if it was never asked for.
    getAppraisalBankAccount().save(index, out);
    return true;
}

// Reads, through the setters, the tags that save(index, out) writes, people's included, so the
// object ends up marked changed.
void AppraisalBusinessman::loadFromStorage(int index, const EvaluationStorage& storage)
{
    QString tag;
    QString text;
    bool ok = false;
    QDate date;
    storage.getTag(TagUtils::appendIndex(keyOGRN, index, tag), text);
    setOGRN(text);
    storage.getTag(TagUtils::appendIndex(keyOGRNDate, index, tag), text);
    setOGRNDate(TagUtils::parseDate(text, &ok, date));
    bool flag = false;
    storage.getTag(TagUtils::appendIndex(keyUSNO, index, tag), flag);
    setUsno(flag);
    storage.getTag(TagUtils::appendIndex(keyBUX, index, tag), text);
    setBux(text);
    storage.getTag(TagUtils::appendIndex(keyBUXPost, index, tag), text);
    setBuxPost(text);
    people.loadFromStorage(index, storage);
    // If the account is new, it is first loaded from the catalog by idBank; its fields are then
    // replaced by the stored tags.
    getAppraisalBankAccount().loadFromStorage(index, storage);
}
