#include "bankaccountontag.h"

#include "catalog/bankcatalog.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/tagfield.h"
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
    // The account's lines in the order the evaluation file holds them; the
    // bank and its correspondent account come from the catalog when absent.
    static const TagField::Of<BankAccountOnTag> fields[] = {
        { &BankAccountOnTag::keyAccount, TagKind::Text },
        { &BankAccountOnTag::keyBIC, TagKind::Text },
        { &BankAccountOnTag::keyBank, TagKind::Text,
            [](const BankAccountOnTag& r, QString& v) -> QString& { return r.getBank(v); } },
        { &BankAccountOnTag::keyRAccount, TagKind::Text,
            [](const BankAccountOnTag& r, QString& v) -> QString& { return r.getRAccount(v); } },
    };
    TagField::save(storage, *this, fields, out);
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
