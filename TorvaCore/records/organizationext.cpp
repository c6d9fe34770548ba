/*
 * Implements an organization that stores no field values itself. Every field getter, setter and
 * save goes to whichever organization the switch reports as actual at the moment of the call. The
 * tag names still come from this object's own role. The bank account is a BankAccountExt that uses
 * this object as its switcher, so bank fields follow the same switch. Flipping the switch between
 * two calls sends them to different records.
 */
#include "organizationext.h"

#include "records/extswitcherorganization.h"

// sw is declared before bank, so the switch reference is already set when bank receives this
// object as its switcher.
OrganizationExt::OrganizationExt(ExtSwitcherOrganization& sw, customerrole_t role)
    : Organization(role)
    , sw(sw)
    , bank(*this, ORG, role)
{
}

// Asked afresh on each call and never cached. Even from a const method it hands back a writable
// record.
Organization& OrganizationExt::p() const
{
    return sw.actualOrg();
}

bool OrganizationExt::isExternal()
{
    return sw.isExternal();
}

// Gives the actual organization's own account, unlike getBankAccount, which gives the wrapper.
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

// Returns the wrapper member, so Organization::getTag's fallback runs through the wrapper rather
// than the target's account.
BankAccount& OrganizationExt::getBankAccount()
{
    return bank;
}

// The actual record writes itself; this object's tag names play no part in the output.
bool OrganizationExt::save(QIODevice& out)
{
    return p().save(out);
}

QDate& OrganizationExt::getOGRNDate(QDate& retval) const
{
    return p().getOGRNDate(retval);
}

void OrganizationExt::setOGRNDate(const QDate& val)
{
    // While the switch says external, writes land in the external record.
    p().setOGRNDate(val);
}

bool OrganizationExt::getUsno() const
{
    return p().getUsno();
}

void OrganizationExt::setUsno(bool val)
{
    p().setUsno(val);
}

QString& OrganizationExt::getLegalForm(QString& retval) const
{
    return p().getLegalForm(retval);
}

void OrganizationExt::setLegalForm(const QString& val)
{
    p().setLegalForm(val);
}

QString& OrganizationExt::getName(QString& retval) const
{
    return p().getName(retval);
}

void OrganizationExt::setName(const QString& val)
{
    p().setName(val);
}

QString& OrganizationExt::getLocation(QString& retval) const
{
    return p().getLocation(retval);
}

void OrganizationExt::setLocation(const QString& val)
{
    p().setLocation(val);
}

QString& OrganizationExt::getINN(QString& retval) const
{
    return p().getINN(retval);
}

void OrganizationExt::setINN(const QString& val)
{
    p().setINN(val);
}

QString& OrganizationExt::getOGRN(QString& retval) const
{
    return p().getOGRN(retval);
}

void OrganizationExt::setOGRN(const QString& val)
{
    p().setOGRN(val);
}

QString& OrganizationExt::getKPP(QString& retval) const
{
    return p().getKPP(retval);
}

void OrganizationExt::setKPP(const QString& val)
{
    p().setKPP(val);
}

QString& OrganizationExt::getLeader(QString& retval) const
{
    return p().getLeader(retval);
}

void OrganizationExt::setLeader(const QString& val)
{
    p().setLeader(val);
}

QString& OrganizationExt::getLeaderA(QString& retval) const
{
    return p().getLeaderA(retval);
}

void OrganizationExt::setLeaderA(const QString& val)
{
    p().setLeaderA(val);
}

QString& OrganizationExt::getLeaderPost(QString& retval) const
{
    return p().getLeaderPost(retval);
}

void OrganizationExt::setLeaderPost(const QString& val)
{
    p().setLeaderPost(val);
}

QString& OrganizationExt::getLeaderPostA(QString& retval) const
{
    return p().getLeaderPostA(retval);
}

void OrganizationExt::setLeaderPostA(const QString& val)
{
    p().setLeaderPostA(val);
}

QString& OrganizationExt::getLeaderReason(QString& retval) const
{
    return p().getLeaderReason(retval);
}

void OrganizationExt::setLeaderReason(const QString& val)
{
    p().setLeaderReason(val);
}

QString& OrganizationExt::getBux(QString& retval) const
{
    return p().getBux(retval);
}

void OrganizationExt::setBux(const QString& val)
{
    p().setBux(val);
}

QString& OrganizationExt::getBuxPost(QString& retval) const
{
    return p().getBuxPost(retval);
}

void OrganizationExt::setBuxPost(const QString& val)
{
    p().setBuxPost(val);
}

QString& OrganizationExt::getPhone(QString& retval) const
{
    return p().getPhone(retval);
}

void OrganizationExt::setPhone(const QString& val)
{
    p().setPhone(val);
}

QString& OrganizationExt::getEmail(QString& retval) const
{
    return p().getEmail(retval);
}

// Like every setter here, it checks nothing and relies entirely on the actual record.
void OrganizationExt::setEmail(const QString& val)
{
    p().setEmail(val);
}
