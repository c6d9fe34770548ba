#include "bankaccountext.h"

#include "records/extswitcherbankaccount.h"

BankAccountExt::BankAccountExt(ExtSwitcherBankAccount& sw, customertype_t kind,
                               customerrole_t role)
    : BankAccount(kind, role)
    , sw(sw)
{
}

BankAccount& BankAccountExt::p()
{
    return sw.actualBank();
}

bool BankAccountExt::save(QIODevice& out)
{
    return p().save(out);
}

QString& BankAccountExt::getAccount(QString& retval)
{
    return p().getAccount(retval);
}

void BankAccountExt::setAccount(QString& val)
{
    p().setAccount(val);
}

QString& BankAccountExt::getBank(QString& retval)
{
    return p().getBank(retval);
}

void BankAccountExt::setBank(QString& val)
{
    p().setBank(val);
}

QString& BankAccountExt::getRAccount(QString& retval)
{
    return p().getRAccount(retval);
}

void BankAccountExt::setRAccount(QString& val)
{
    p().setRAccount(val);
}

QString& BankAccountExt::getBIC(QString& retval)
{
    return p().getBIC(retval);
}

void BankAccountExt::setBIC(QString& val)
{
    p().setBIC(val);
}
