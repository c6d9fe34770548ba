/*
 * Forwards every entrepreneur call to whichever entrepreneur the ExtSwitcherBusinessman currently
 * selects, and p() picks that entrepreneur afresh on each call. Its own PeopleExt and
 * BankAccountExt parts receive this object as their switcher. Through the actual, normal and
 * external methods here, they in turn reach the person and bank account of the selected, normal or
 * external entrepreneur.
 */
#include "businessmanext.h"

#include "records/extswitcherbusinessman.h"

BusinessmanExt::BusinessmanExt(ExtSwitcherBusinessman& sw, customerrole_t role)
    : Businessman(role)
    , sw(sw)
    , people(static_cast<ExtSwitcherPeople&>(*this), BUSINESSMAN, role)
    , bank(static_cast<ExtSwitcherBankAccount&>(*this), BUSINESSMAN, role)
{
}

Businessman& BusinessmanExt::p() const
{
    // The target is resolved on every call, so a change of the switch takes effect at the next
    // access.
    return sw.actualBusinessman();
}

bool BusinessmanExt::isExternal()
{
    return sw.isExternal();
}

People& BusinessmanExt::actualPeople()
{
    return sw.actualBusinessman().getPeople();
}

People& BusinessmanExt::normalPeople()
{
    return sw.normalBusinessman().getPeople();
}

People& BusinessmanExt::externalPeople()
{
    return sw.externalBusinessman().getPeople();
}

BankAccount& BusinessmanExt::actualBank()
{
    return sw.actualBusinessman().getBankAccount();
}

BankAccount& BusinessmanExt::normalBank()
{
    return sw.normalBusinessman().getBankAccount();
}

BankAccount& BusinessmanExt::externalBank()
{
    return sw.externalBusinessman().getBankAccount();
}

People& BusinessmanExt::getPeople()
{
    return people;
}

BankAccount& BusinessmanExt::getBankAccount()
{
    return bank;
}

bool BusinessmanExt::save(QIODevice& out)
{
    return p().save(out);
}

QString& BusinessmanExt::getOGRN(QString& retval) const
{
    return p().getOGRN(retval);
}

void BusinessmanExt::setOGRN(const QString& val)
{
    p().setOGRN(val);
}

QDate& BusinessmanExt::getOGRNDate(QDate& retval) const
{
    return p().getOGRNDate(retval);
}

void BusinessmanExt::setOGRNDate(const QDate& val)
{
    p().setOGRNDate(val);
}

bool BusinessmanExt::getUsno() const
{
    return p().getUsno();
}

void BusinessmanExt::setUsno(bool val)
{
    p().setUsno(val);
}

QString& BusinessmanExt::getBux(QString& retval) const
{
    return p().getBux(retval);
}

void BusinessmanExt::setBux(const QString& val)
{
    p().setBux(val);
}

QString& BusinessmanExt::getBuxPost(QString& retval) const
{
    return p().getBuxPost(retval);
}

void BusinessmanExt::setBuxPost(const QString& val)
{
    p().setBuxPost(val);
}
