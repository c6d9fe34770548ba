#include "organizationontag.h"

#include "evaluation/evaluationtagstorage.h"
#include "base/tagutils.h"

#include <QIODevice>

OrganizationOnTag::OrganizationOnTag(EvaluationTagStorage& storage, customerrole_t role)
    : Organization(role)
    , storage(storage)
    , bankAccount(storage, ORG, role)
{
    for (auto it = tagMap.constBegin(); it != tagMap.constEnd(); ++it)
        tagMapR.insert(it.value(), it.key());
}

bool OrganizationOnTag::save(QIODevice& out)
{
    QString val;
    QDate date;
    QByteArray line;
    auto write = [&](tagcode_t code, QString& value) {
        QString key = tagMapR.value(code);
        out.write(TagUtils::mkTagLine(key, value, line));
    };
    write(LEGALFORM, getLegalForm(val));
    write(NAME, getName(val));
    write(LOCATION, getLocation(val));
    write(INN, getINN(val));
    write(OGRN, getOGRN(val));
    QString key = tagMapR.value(OGRNDATE);
    out.write(TagUtils::mkTagLine(key, getOGRNDate(date), line));
    key = tagMapR.value(USNO);
    out.write(TagUtils::mkTagLine(key, getUsno(), line));
    write(KPP, getKPP(val));
    write(LEADER, getLeader(val));
    write(LEADERA, getLeaderA(val));
    write(LEADERPOST, getLeaderPost(val));
    write(LEADERPOSTA, getLeaderPostA(val));
    write(LEADERREASON, getLeaderReason(val));
    write(BUX, getBux(val));
    write(BUXPOST, getBuxPost(val));
    write(PHONE, getPhone(val));
    write(EMAIL, getEmail(val));
    getBankAccount().save(out);
    return true;
}

QString& OrganizationOnTag::text(tagcode_t code, QString& retval)
{
    storage.getTag(tagMapR.value(code), retval);
    return retval;
}

void OrganizationOnTag::setText(tagcode_t code, QString& val)
{
    storage.setTag(tagMapR.value(code), val);
}

QDate& OrganizationOnTag::getOGRNDate(QDate& retval)
{
    storage.getTag(tagMapR.value(OGRNDATE), retval);
    return retval;
}

void OrganizationOnTag::setOGRNDate(QDate& val)
{
    storage.setTag(tagMapR.value(OGRNDATE), val);
}

bool OrganizationOnTag::getUsno()
{
    bool val = false;
    storage.getTag(tagMapR.value(USNO), val);
    return val;
}

void OrganizationOnTag::setUsno(bool val)
{
    storage.setTag(tagMapR.value(USNO), val);
}

BankAccount& OrganizationOnTag::getBankAccount()
{
    return bankAccount;
}

QString& OrganizationOnTag::getLegalForm(QString& retval)
{
    return text(LEGALFORM, retval);
}

void OrganizationOnTag::setLegalForm(QString& val)
{
    setText(LEGALFORM, val);
}

QString& OrganizationOnTag::getName(QString& retval)
{
    return text(NAME, retval);
}

void OrganizationOnTag::setName(QString& val)
{
    setText(NAME, val);
}

QString& OrganizationOnTag::getLocation(QString& retval)
{
    return text(LOCATION, retval);
}

void OrganizationOnTag::setLocation(QString& val)
{
    setText(LOCATION, val);
}

QString& OrganizationOnTag::getINN(QString& retval)
{
    return text(INN, retval);
}

void OrganizationOnTag::setINN(QString& val)
{
    setText(INN, val);
}

QString& OrganizationOnTag::getOGRN(QString& retval)
{
    return text(OGRN, retval);
}

void OrganizationOnTag::setOGRN(QString& val)
{
    setText(OGRN, val);
}

QString& OrganizationOnTag::getKPP(QString& retval)
{
    return text(KPP, retval);
}

void OrganizationOnTag::setKPP(QString& val)
{
    setText(KPP, val);
}

QString& OrganizationOnTag::getLeader(QString& retval)
{
    return text(LEADER, retval);
}

void OrganizationOnTag::setLeader(QString& val)
{
    setText(LEADER, val);
}

QString& OrganizationOnTag::getLeaderA(QString& retval)
{
    return text(LEADERA, retval);
}

void OrganizationOnTag::setLeaderA(QString& val)
{
    setText(LEADERA, val);
}

QString& OrganizationOnTag::getLeaderPost(QString& retval)
{
    return text(LEADERPOST, retval);
}

void OrganizationOnTag::setLeaderPost(QString& val)
{
    setText(LEADERPOST, val);
}

QString& OrganizationOnTag::getLeaderPostA(QString& retval)
{
    return text(LEADERPOSTA, retval);
}

void OrganizationOnTag::setLeaderPostA(QString& val)
{
    setText(LEADERPOSTA, val);
}

QString& OrganizationOnTag::getLeaderReason(QString& retval)
{
    return text(LEADERREASON, retval);
}

void OrganizationOnTag::setLeaderReason(QString& val)
{
    setText(LEADERREASON, val);
}

QString& OrganizationOnTag::getBux(QString& retval)
{
    return text(BUX, retval);
}

void OrganizationOnTag::setBux(QString& val)
{
    setText(BUX, val);
}

QString& OrganizationOnTag::getBuxPost(QString& retval)
{
    return text(BUXPOST, retval);
}

void OrganizationOnTag::setBuxPost(QString& val)
{
    setText(BUXPOST, val);
}

QString& OrganizationOnTag::getPhone(QString& retval)
{
    return text(PHONE, retval);
}

void OrganizationOnTag::setPhone(QString& val)
{
    setText(PHONE, val);
}

QString& OrganizationOnTag::getEmail(QString& retval)
{
    return text(EMAIL, retval);
}

void OrganizationOnTag::setEmail(QString& val)
{
    setText(EMAIL, val);
}
