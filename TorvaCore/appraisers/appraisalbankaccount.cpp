/*
 * Keeps one company bank account in memory and moves it between three places. The catalog table
 * bankaccount is used by load, save and saveLinked; the evaluation's indexed tags by the indexed
 * save and loadFromStorage. The bank catalog fills the bank name and correspondent account
 * whenever the BIC is set. An ident of -1 marks an account with no catalog row, and save turns it
 * into the inserted id.
 */
#include "appraisalbankaccount.h"

#include "evaluation/evaluationstorage.h"
#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"
#include "base/tagutils.h"
#include "base/torvaexception.h"

#include <TorvaLog/logger.h>

#include <QIODevice>
#include <QSqlQuery>
#include <QVariant>

AppraisalBankAccount::AppraisalBankAccount(customertype_t kind, int id)
    : BankAccount(kind, APPRAISALCOMPANY)
    , ident(id)
    , changed(false)
{
}

AppraisalBankAccount::~AppraisalBankAccount() = default;

bool AppraisalBankAccount::save(QIODevice&)
{
    throw TorvaException(QStringLiteral(__FILE__), __LINE__);
}

QString& AppraisalBankAccount::getAccount(QString& value) const
{
    return value = account;
}

QString& AppraisalBankAccount::getBank(QString& value) const
{
    return value = bank;
}

QString& AppraisalBankAccount::getRAccount(QString& value) const
{
    return value = raccount;
}

QString& AppraisalBankAccount::getBIC(QString& value) const
{
    return value = bic;
}

void AppraisalBankAccount::setAccount(const QString& value)
{
    account = value;
    changed = true;
}

void AppraisalBankAccount::setBank(const QString& value)
{
    bank = value;
}

void AppraisalBankAccount::setRAccount(const QString& value)
{
    raccount = value;
}

void AppraisalBankAccount::setBIC(const QString& value)
{
    bic = value;
    // Setting the BIC overwrites the bank and correspondent account from the bank catalog, so a
    // caller that wants stored values must set them after the BIC.
    refreshBank();
    changed = true;
}

int AppraisalBankAccount::getIdent() const
{
    return ident;
}

bool AppraisalBankAccount::isChanged() const
{
    return changed;
}

void AppraisalBankAccount::setChanged()
{
    changed = true;
}

void AppraisalBankAccount::refreshBank()
{
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    query.prepare(QStringLiteral("select name,raccount from bank where bic=?"));
    query.addBindValue(bic);
    QString name;
    QString corr;
    // A failed query or an unknown BIC leaves both strings empty, so the old bank name does not
    // survive a BIC change.
    if (SqlTransaction::exec(query) && query.next()) {
        name = query.value(0).toString();
        corr = query.value(1).toString();
    }
    setBank(name);
    setRAccount(corr);
}

void AppraisalBankAccount::load()
{
    if (ident == -1)
        return;
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    query.prepare(
        QStringLiteral("select account,bic, bankname, raccount from bankaccount where id_ba=?"));
    query.addBindValue(ident);
    if (!SqlTransaction::exec(query) || !query.next()) {
        // A link to an account that is gone: the company keeps working with
        // an account that is not stored yet instead of ending the program.
        LOG_WARNING() << "bank account" << ident << "not found; treated as a new account";
        // Resetting ident makes the next save insert a new row; saveLinked then relinks the owner
        // to it.
        ident = -1;
        return;
    }
    QString value = query.value(0).toString();
    setAccount(value);
    value = query.value(1).toString();
    // The BIC is set before the bank name and correspondent account so that the stored values
    // replace what refreshBank looked up; the setters also mark the account changed.
    setBIC(value);
    value = query.value(2).toString();
    setBank(value);
    value = query.value(3).toString();
    setRAccount(value);
}

bool AppraisalBankAccount::save()
{
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    if (ident == -1) {
        query.prepare(QStringLiteral(
            "insert into bankaccount (account,bic,bankname,raccount) values (?,?,?,?)"));
        bindValues(query);
        if (!SqlTransaction::exec(query))
            return false;
        bool ok = false;
        // Without a positive generated id the row cannot be addressed later, so the insert counts
        // as failed and ident stays -1.
        const int id = query.lastInsertId().toInt(&ok);
        if (!ok || id <= 0)
            return false;
        ident = id;
        return true;
    }
    query.prepare(QStringLiteral(
        "update bankaccount set account=?,bic=?,bankname=?,raccount=? where id_ba=?"));
    bindValues(query);
    query.addBindValue(ident);
    return SqlTransaction::exec(query);
}

bool AppraisalBankAccount::saveLinked(
    const QString& linkTable, const QString& ownerColumn, int ownerId, int& linkedId)
{
    const int accountBefore = ident;
    bool ok = save();
    // Links change only for a newly inserted account; an update keeps its row id and therefore its
    // link.
    if (!ok || accountBefore != -1)
        return ok;
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    // Example: load found account 7 gone and reset ident, but linkedId is still 7. The owner's
    // link to 7 is deleted and a link to the new id is inserted.
    if (linkedId != -1) {
        query.prepare(
            QStringLiteral("delete from %1 where %2=? and id_ba=?").arg(linkTable, ownerColumn));
        query.addBindValue(ownerId);
        query.addBindValue(linkedId);
        ok = SqlTransaction::exec(query);
    }
    if (ok) {
        query.prepare(
            QStringLiteral("insert into %1 (%2, id_ba) values (?,?)").arg(linkTable, ownerColumn));
        query.addBindValue(ownerId);
        query.addBindValue(ident);
        ok = SqlTransaction::exec(query);
    }
    // On failure linkedId keeps the old id while ident already holds the new account;
    // AppraisalBusinessman restores ident through restoreIds.
    if (ok)
        linkedId = ident;
    return ok;
}

// The order account, BIC, bank name, correspondent account matches both statements in save; the
// update then binds the id after them.
void AppraisalBankAccount::bindValues(QSqlQuery& query)
{
    QString value;
    query.addBindValue(getAccount(value));
    query.addBindValue(getBIC(value));
    query.addBindValue(getBank(value));
    query.addBindValue(getRAccount(value));
}

// Writes the four tags that loadFromStorage reads, each key with the index appended.
bool AppraisalBankAccount::save(int index, QIODevice& out)
{
    QByteArray line;
    QString name;
    QString value;
    out.write(
        TagUtils::mkTagLine(TagUtils::appendIndex(keyBank, index, name), getBank(value), line));
    out.write(TagUtils::mkTagLine(TagUtils::appendIndex(keyBIC, index, name), getBIC(value), line));
    out.write(TagUtils::mkTagLine(
        TagUtils::appendIndex(keyAccount, index, name), getAccount(value), line));
    out.write(TagUtils::mkTagLine(
        TagUtils::appendIndex(keyRAccount, index, name), getRAccount(value), line));
    return true;
}

QString& AppraisalBankAccount::loadOne(
    const QString& base, int index, const EvaluationStorage& storage, QString& value)
{
    QString name;
    storage.getTag(TagUtils::appendIndex(base, index, name), value);
    return value;
}

// The BIC goes first because setBIC triggers the catalog lookup; the stored bank and correspondent
// account then overwrite its result.
void AppraisalBankAccount::loadFromStorage(int index, const EvaluationStorage& storage)
{
    QString value;
    setBIC(loadOne(keyBIC, index, storage, value));
    setBank(loadOne(keyBank, index, storage, value));
    setAccount(loadOne(keyAccount, index, storage, value));
    setRAccount(loadOne(keyRAccount, index, storage, value));
}
