/*
 * Wraps an account whose tag names come from its own kind and role, while every read, write and
 * save goes to the account that p returns. p asks the switch object for its actualBank on every
 * call, so a change of target takes effect on the very next call.
 */
#include "bankaccountext.h"

#include "records/extswitcherbankaccount.h"

BankAccountExt::BankAccountExt(ExtSwitcherBankAccount& sw, customertype_t kind,
                               customerrole_t role)
    : BankAccount(kind, role)
    , sw(sw)
{
}

BankAccount& BankAccountExt::p() const
{
    return sw.actualBank();
}

bool BankAccountExt::save(QIODevice& out)
{
    // The lines written are those the target account produces, so the tag names held in this
    // object's own keys are not used when saving.
    return p().save(out);
}

QString& BankAccountExt::getAccount(QString& retval) const
{
    return p().getAccount(retval);
}

void BankAccountExt::setAccount(const QString& val)
{
    p().setAccount(val);
}

QString& BankAccountExt::getBank(QString& retval) const
{
    return p().getBank(retval);
}

void BankAccountExt::setBank(const QString& val)
{
    p().setBank(val);
}

QString& BankAccountExt::getRAccount(QString& retval) const
{
    return p().getRAccount(retval);
}

void BankAccountExt::setRAccount(const QString& val)
{
    p().setRAccount(val);
}

QString& BankAccountExt::getBIC(QString& retval) const
{
    return p().getBIC(retval);
}

void BankAccountExt::setBIC(const QString& val)
{
    p().setBIC(val);
}
