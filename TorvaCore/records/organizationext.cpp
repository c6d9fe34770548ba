#include "organizationext.h"

#include "records/extswitcherorganization.h"

OrganizationExt::OrganizationExt(ExtSwitcherOrganization& sw, customerrole_t role)
    : Organization(role)
    , sw(sw)
    , bank(*this, ORG, role)
{
}

Organization& OrganizationExt::p()
{
    return sw.actualOrg();
}

bool OrganizationExt::isExternal()
{
    return sw.isExternal();
}

BankAccount& OrganizationExt::actualBank()
{
    return sw.actualOrg().getBankAccount();
}

BankAccount& OrganizationExt::normalBank()
{
    return sw.normalOrg().getBankAccount();
}

BankAccount& OrganizationExt::externalBank()
{
    return sw.externalOrg().getBankAccount();
}

BankAccount& OrganizationExt::getBankAccount()
{
    return bank;
}

bool OrganizationExt::save(QIODevice& out)
{
    return p().save(out);
}

QDate& OrganizationExt::getOGRNDate(QDate& retval)
{
    return p().getOGRNDate(retval);
}

void OrganizationExt::setOGRNDate(QDate& val)
{
    p().setOGRNDate(val);
}

bool OrganizationExt::getUsno()
{
    return p().getUsno();
}

void OrganizationExt::setUsno(bool val)
{
    p().setUsno(val);
}

QString& OrganizationExt::getLegalForm(QString& retval)
{
    return p().getLegalForm(retval);
}

void OrganizationExt::setLegalForm(QString& val)
{
    p().setLegalForm(val);
}

QString& OrganizationExt::getName(QString& retval)
{
    return p().getName(retval);
}

void OrganizationExt::setName(QString& val)
{
    p().setName(val);
}

QString& OrganizationExt::getLocation(QString& retval)
{
    return p().getLocation(retval);
}

void OrganizationExt::setLocation(QString& val)
{
    p().setLocation(val);
}

QString& OrganizationExt::getINN(QString& retval)
{
    return p().getINN(retval);
}

void OrganizationExt::setINN(QString& val)
{
    p().setINN(val);
}

QString& OrganizationExt::getOGRN(QString& retval)
{
    return p().getOGRN(retval);
}

void OrganizationExt::setOGRN(QString& val)
{
    p().setOGRN(val);
}

QString& OrganizationExt::getKPP(QString& retval)
{
    return p().getKPP(retval);
}

void OrganizationExt::setKPP(QString& val)
{
    p().setKPP(val);
}

QString& OrganizationExt::getLeader(QString& retval)
{
    return p().getLeader(retval);
}

void OrganizationExt::setLeader(QString& val)
{
    p().setLeader(val);
}

QString& OrganizationExt::getLeaderA(QString& retval)
{
    return p().getLeaderA(retval);
}

void OrganizationExt::setLeaderA(QString& val)
{
    p().setLeaderA(val);
}

QString& OrganizationExt::getLeaderPost(QString& retval)
{
    return p().getLeaderPost(retval);
}

void OrganizationExt::setLeaderPost(QString& val)
{
    p().setLeaderPost(val);
}

QString& OrganizationExt::getLeaderPostA(QString& retval)
{
    return p().getLeaderPostA(retval);
}

void OrganizationExt::setLeaderPostA(QString& val)
{
    p().setLeaderPostA(val);
}

QString& OrganizationExt::getLeaderReason(QString& retval)
{
    return p().getLeaderReason(retval);
}

void OrganizationExt::setLeaderReason(QString& val)
{
    p().setLeaderReason(val);
}

QString& OrganizationExt::getBux(QString& retval)
{
    return p().getBux(retval);
}

void OrganizationExt::setBux(QString& val)
{
    p().setBux(val);
}

QString& OrganizationExt::getBuxPost(QString& retval)
{
    return p().getBuxPost(retval);
}

void OrganizationExt::setBuxPost(QString& val)
{
    p().setBuxPost(val);
}

QString& OrganizationExt::getPhone(QString& retval)
{
    return p().getPhone(retval);
}

void OrganizationExt::setPhone(QString& val)
{
    p().setPhone(val);
}

QString& OrganizationExt::getEmail(QString& retval)
{
    return p().getEmail(retval);
}

void OrganizationExt::setEmail(QString& val)
{
    p().setEmail(val);
}
