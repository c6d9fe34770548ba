#include "bankaccountontag.h"

#include "catalog/bankcatalog.h"
#include "evaluation/evaluationtagstorage.h"
#include "base/tagutils.h"

#include <QIODevice>

BankAccountOnTag::BankAccountOnTag(EvaluationTagStorage& storage, customertype_t kind,
                                   customerrole_t role)
    : BankAccount(kind, role)
    , storage(storage)
{
}

bool BankAccountOnTag::save(QIODevice& out)
{
    QString val;
    QByteArray line;
    out.write(TagUtils::mkTagLine(keyAccount, getAccount(val), line));
    out.write(TagUtils::mkTagLine(keyBIC, getBIC(val), line));
    out.write(TagUtils::mkTagLine(keyBank, getBank(val), line));
    out.write(TagUtils::mkTagLine(keyRAccount, getRAccount(val), line));
    return true;
}

QString& BankAccountOnTag::getAccount(QString& retval) const
{
    storage.getTag(keyAccount, retval);
    return retval;
}

void BankAccountOnTag::setAccount(const QString& val)
{
    storage.setTag(keyAccount, val);
}

// An unknown BIC leaves the bank name empty: the directory's failure text is
// a message for the editor, not a bank name to print in a report or save.
QString& BankAccountOnTag::getBank(QString& retval) const
{
    storage.getTag(keyBank, retval);
    if (!retval.isNull())
        return retval;
    QString bic;
    QString raccount;
    getBIC(bic);
    if (!BankCatalog::getInstance().findBank(bic, retval, raccount))
        retval = QString();
    return retval;
}

void BankAccountOnTag::setBank(const QString& val)
{
    storage.setTag(keyBank, val);
}

QString& BankAccountOnTag::getRAccount(QString& retval) const
{
    storage.getTag(keyRAccount, retval);
    if (!retval.isNull())
        return retval;
    QString bic;
    QString name;
    getBIC(bic);
    if (!BankCatalog::getInstance().findBank(bic, name, retval))
        retval = QString();
    return retval;
}

void BankAccountOnTag::setRAccount(const QString& val)
{
    storage.setTag(keyRAccount, val);
}

QString& BankAccountOnTag::getBIC(QString& retval) const
{
    storage.getTag(keyBIC, retval);
    return retval;
}

void BankAccountOnTag::setBIC(const QString& val)
{
    storage.setTag(keyBIC, val);
}
