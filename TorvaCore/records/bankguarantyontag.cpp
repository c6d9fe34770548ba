/*
 * Keeps a bank guaranty as tags of the evaluation. Each getter reads one tag from the shared
 * EvaluationTagStorage into the caller's variable and returns it, and each setter writes that tag
 * back, so the record holds no values of its own. save writes the six tags through TagField in a
 * fixed order and returns true in every case.
 */
#include "bankguarantyontag.h"

#include "evaluation/evaluationtagstorage.h"
#include "evaluation/tagfield.h"
#include "base/money.h"
#include "base/tagutils.h"

#include <QDate>
#include <QIODevice>

// Only a reference to the storage is kept, so the storage must outlive the record.
BankGuarantyOnTag::BankGuarantyOnTag(EvaluationTagStorage& storage)
    : storage(storage)
{
}

BankGuarantyOnTag::~BankGuarantyOnTag() = default;

bool BankGuarantyOnTag::save(QIODevice& out)
{
    // The guaranty's lines in the order the evaluation file holds them.
    static const TagField::Of<BankGuarantyOnTag> fields[] = {
        { &BankGuarantyOnTag::keyNumber, TagKind::Text },
        { &BankGuarantyOnTag::keyDate, TagKind::Date },
        { &BankGuarantyOnTag::keyLimit, TagKind::Money },
        { &BankGuarantyOnTag::keyBank, TagKind::Text },
        { &BankGuarantyOnTag::keyBIC, TagKind::Text },
        { &BankGuarantyOnTag::keyResponsibility, TagKind::Bool },
    };
    // Whatever TagField::save does, this method reports true.
    TagField::save(storage, *this, fields, out);
    return true;
}

QString& BankGuarantyOnTag::getNumber(QString& number) const
{
    // The caller's string is filled in place and the same reference returned, so the call can sit
    // inside a larger expression.
    storage.getTag(keyNumber, number);
    return number;
}

void BankGuarantyOnTag::setNumber(const QString& number)
{
    storage.setTag(keyNumber, number);
}

QDate& BankGuarantyOnTag::getDate(QDate& date) const
{
    storage.getTag(keyDate, date);
    return date;
}

void BankGuarantyOnTag::setDate(const QDate& date)
{
    storage.setTag(keyDate, date);
}

Money& BankGuarantyOnTag::getLimit(Money& limit) const
{
    storage.getTag(keyLimit, limit);
    return limit;
}

void BankGuarantyOnTag::setLimit(const Money& limit)
{
    storage.setTag(keyLimit, limit);
}

QString& BankGuarantyOnTag::getBank(QString& bank) const
{
    storage.getTag(keyBank, bank);
    return bank;
}

void BankGuarantyOnTag::setBank(const QString& bank)
{
    storage.setTag(keyBank, bank);
}

QString& BankGuarantyOnTag::getBIC(QString& bic) const
{
    storage.getTag(keyBIC, bic);
    return bic;
}

void BankGuarantyOnTag::setBIC(const QString& bic)
{
    storage.setTag(keyBIC, bic);
}

bool BankGuarantyOnTag::getResponsibility() const
{
    bool val = false;
    return storage.getTag(keyResponsibility, val);
}

void BankGuarantyOnTag::setResponsibility(bool val)
{
    storage.setTag(keyResponsibility, val);
}
