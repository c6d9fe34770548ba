/*
 * Keeps an entrepreneur as tags of the evaluation. Each registration-field getter fills the
 * caller's variable from the shared EvaluationTagStorage under the role-dependent key and returns
 * it, and each setter writes the tag back. The person and bank-account parts are tag-backed too
 * and use the same storage. save writes the entrepreneur's own tags first, then the person's, then
 * the account's.
 */
#include "businessmanontag.h"

#include "evaluation/evaluationtagstorage.h"
#include "evaluation/tagfield.h"
#include "base/tagutils.h"

#include <QIODevice>

BusinessmanOnTag::BusinessmanOnTag(EvaluationTagStorage& storage, customerrole_t role)
    : Businessman(role)
    , storage(storage)
    , people(storage, BUSINESSMAN, role)
    , bankAccount(storage, BUSINESSMAN, role)
{
}

bool BusinessmanOnTag::save(QIODevice& out)
{
    // The entrepreneur's own lines in the order the evaluation file holds
    // them; the tag names depend on the role and come from the record.
    static const TagField::Of<BusinessmanOnTag> fields[] = {
        { &BusinessmanOnTag::keyOGRN, TagKind::Text },
        { &BusinessmanOnTag::keyOGRNDate, TagKind::Date },
        { &BusinessmanOnTag::keyUSNO, TagKind::Bool },
        { &BusinessmanOnTag::keyBUX, TagKind::Text },
        { &BusinessmanOnTag::keyBUXPost, TagKind::Text },
    };
    TagField::save(storage, *this, fields, out);
    // The parts' lines follow the entrepreneur's own; this method reports true whatever the parts
    // return.
    getPeople().save(out);
    getBankAccount().save(out);
    return true;
}

QString& BusinessmanOnTag::getOGRN(QString& retval) const
{
    storage.getTag(keyOGRN, retval);
    return retval;
}

void BusinessmanOnTag::setOGRN(const QString& val)
{
    storage.setTag(keyOGRN, val);
}

QDate& BusinessmanOnTag::getOGRNDate(QDate& retval) const
{
    storage.getTag(keyOGRNDate, retval);
    return retval;
}

void BusinessmanOnTag::setOGRNDate(const QDate& val)
{
    storage.setTag(keyOGRNDate, val);
}

bool BusinessmanOnTag::getUsno() const
{
    // val starts as false, so the result is defined even if the storage leaves it untouched.
    bool val = false;
    storage.getTag(keyUSNO, val);
    return val;
}

void BusinessmanOnTag::setUsno(bool val)
{
    storage.setTag(keyUSNO, val);
}

QString& BusinessmanOnTag::getBux(QString& retval) const
{
    storage.getTag(keyBUX, retval);
    return retval;
}

void BusinessmanOnTag::setBux(const QString& val)
{
    storage.setTag(keyBUX, val);
}

QString& BusinessmanOnTag::getBuxPost(QString& retval) const
{
    storage.getTag(keyBUXPost, retval);
    return retval;
}

void BusinessmanOnTag::setBuxPost(const QString& val)
{
    storage.setTag(keyBUXPost, val);
}

BankAccount& BusinessmanOnTag::getBankAccount()
{
    return bankAccount;
}

People& BusinessmanOnTag::getPeople()
{
    return people;
}
