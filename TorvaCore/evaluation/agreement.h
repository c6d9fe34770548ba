#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QString>

class BankGuaranty;
class Money;
class QDate;
class QIODevice;

// The valuation agreement: number, date, place and fee, the value-added tax
// on the fee, and the agreement's bank guaranty.
class KELMORAC_EXPORT Agreement
{
public:
    Agreement();
    virtual ~Agreement();

    virtual bool save(QIODevice& out) = 0;
    virtual QString& getNumber(QString& number) const = 0;
    virtual void setNumber(const QString& number) = 0;
    virtual QDate& getDate(QDate& date) const = 0;
    virtual void setDate(const QDate& date) = 0;
    virtual Money& getAmount(Money& amount) const = 0;
    virtual void setAmount(const Money& amount) = 0;
    virtual QString& getLocation(QString& location) const = 0;
    virtual void setLocation(const QString& location) = 0;
    virtual BankGuaranty& getBankGuaranty() = 0;

    bool getTag(const QString& tag, QString& value, tagflag_t flags);
    // Derived from the fee at every call at the fixed rate of 18 per cent.
    Money& getAmountTax(Money& tax) const;

protected:
    QString keyNumber;
    QString keyDate;
    QString keyAmount;
    QString keyLocation;
    QString keyAmountTax;
};
