/*
 * Declares the abstract bank guaranty of an agreement. Subclasses keep the values and write them
 * in save, while the base class holds fixed tag names and answers report tags through the pure
 * getters. Most getters fill an object supplied by the caller and return it.
 */
#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QString>

// Forward declarations are enough here because these types appear only as references.
class Money;
class QDate;
class QIODevice;

// The bank guaranty of the evaluation's agreement.
class KELMORAC_EXPORT BankGuaranty
{
public:
    BankGuaranty();
    virtual ~BankGuaranty();

    virtual bool save(QIODevice& out) = 0;
    virtual QString& getNumber(QString& number) const = 0;
    virtual void setNumber(const QString& number) = 0;
    virtual QDate& getDate(QDate& date) const = 0;
    virtual void setDate(const QDate& date) = 0;
    virtual Money& getLimit(Money& limit) const = 0;
    virtual void setLimit(const Money& limit) = 0;
    virtual QString& getBank(QString& bank) const = 0;
    virtual void setBank(const QString& bank) = 0;
    virtual QString& getBIC(QString& bic) const = 0;
    virtual void setBIC(const QString& bic) = 0;
    // Unlike the other getters, the responsibility flag is returned by value.
    virtual bool getResponsibility() const = 0;
    virtual void setResponsibility(bool val) = 0;

    bool getTag(const QString& tag, QString& value, tagflag_t flags) const;

protected:
    // Protected so that subclasses can save under the same names that getTag answers to.
    QString keyDate;
    QString keyNumber;
    QString keyBank;
    QString keyLimit;
    QString keyBIC;
    QString keyResponsibility;
};
