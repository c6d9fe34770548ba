/*
 * Backs the agreement with the evaluation's tag storage. Each getter and setter reads or writes
 * one tag under the key strings set up by the base class, so the object holds no values of its
 * own. The bank guaranty is built over the same storage and owned here. save writes the
 * agreement's tags, then delegates to the guaranty and returns its result.
 */
#include "agreementontag.h"

#include "records/bankguarantyontag.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/tagfield.h"
#include "base/money.h"
#include "base/tagutils.h"

#include <QDate>
#include <QIODevice>

AgreementOnTag::AgreementOnTag(EvaluationTagStorage& storage)
    : storage(storage)
    , guaranty(new BankGuarantyOnTag(storage))
{
}

AgreementOnTag::~AgreementOnTag()
{
    delete guaranty;
}

bool AgreementOnTag::save(QIODevice& out)
{
    // The agreement's lines in the order the evaluation file holds them; the
    // guaranty's follow.
    static const TagField::Of<AgreementOnTag> fields[] = {
        { &AgreementOnTag::keyNumber, TagKind::Text },
        { &AgreementOnTag::keyDate, TagKind::Date },
        { &AgreementOnTag::keyAmount, TagKind::Money },
        { &AgreementOnTag::keyLocation, TagKind::Text },
    };
    // The tax key is absent from the list because its value is derived from the fee when read.
    // TagField::save's outcome is not checked, so only the guaranty's save decides the return
    // value.
    TagField::save(storage, *this, fields, out);
    return guaranty->save(out);
}

QString& AgreementOnTag::getNumber(QString& number) const
{
    // Each getter returns its out parameter so it can be used inline, as getTag does with the date
    // and money calls.
    storage.getTag(keyNumber, number);
    return number;
}

void AgreementOnTag::setNumber(const QString& number)
{
    storage.setTag(keyNumber, number);
}

QDate& AgreementOnTag::getDate(QDate& date) const
{
    storage.getTag(keyDate, date);
    return date;
}

void AgreementOnTag::setDate(const QDate& date)
{
    storage.setTag(keyDate, date);
}

Money& AgreementOnTag::getAmount(Money& amount) const
{
    storage.getTag(keyAmount, amount);
    return amount;
}

void AgreementOnTag::setAmount(const Money& amount)
{
    storage.setTag(keyAmount, amount);
}

QString& AgreementOnTag::getLocation(QString& location) const
{
    storage.getTag(keyLocation, location);
    return location;
}

void AgreementOnTag::setLocation(const QString& location)
{
    storage.setTag(keyLocation, location);
}

BankGuaranty& AgreementOnTag::getBankGuaranty()
{
    return *guaranty;
}
