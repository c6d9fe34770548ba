#include "businessmanontag.h"

#include "evaluation/evaluationtagstorage.h"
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
    QString val;
    QDate date;
    QByteArray line;
    out.write(TagUtils::mkTagLine(keyOGRN, getOGRN(val), line));
    out.write(TagUtils::mkTagLine(keyOGRNDate, getOGRNDate(date), line));
    out.write(TagUtils::mkTagLine(keyUSNO, getUsno(), line));
    out.write(TagUtils::mkTagLine(keyBUX, getBux(val), line));
    out.write(TagUtils::mkTagLine(keyBUXPost, getBuxPost(val), line));
    getPeople().save(out);
    getBankAccount().save(out);
    return true;
}

QString& BusinessmanOnTag::getOGRN(QString& retval)
{
    storage.getTag(keyOGRN, retval);
    return retval;
}

void BusinessmanOnTag::setOGRN(QString& val)
{
    storage.setTag(keyOGRN, val);
}

QDate& BusinessmanOnTag::getOGRNDate(QDate& retval)
{
    storage.getTag(keyOGRNDate, retval);
    return retval;
}

void BusinessmanOnTag::setOGRNDate(QDate& val)
{
    storage.setTag(keyOGRNDate, val);
}

bool BusinessmanOnTag::getUsno()
{
    bool val = false;
    storage.getTag(keyUSNO, val);
    return val;
}

void BusinessmanOnTag::setUsno(bool val)
{
    storage.setTag(keyUSNO, val);
}

QString& BusinessmanOnTag::getBux(QString& retval)
{
    storage.getTag(keyBUX, retval);
    return retval;
}

void BusinessmanOnTag::setBux(QString& val)
{
    storage.setTag(keyBUX, val);
}

QString& BusinessmanOnTag::getBuxPost(QString& retval)
{
    storage.getTag(keyBUXPost, retval);
    return retval;
}

void BusinessmanOnTag::setBuxPost(QString& val)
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
