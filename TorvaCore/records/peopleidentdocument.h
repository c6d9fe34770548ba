/*
 * Declares the abstract identity document. It has a pure virtual getter and setter for each field,
 * keyed by tag names that the constructor builds from the party's kind and role.
 */
#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QDate>
#include <QString>

class QIODevice;

// Identity document of a person: kind, serial, number, date of issue and
// issuing authority.
class KELMORAC_EXPORT PeopleIdentDocument
{
public:
    PeopleIdentDocument(customertype_t kind, customerrole_t role);
    virtual ~PeopleIdentDocument();

    virtual bool save(QIODevice& out) = 0;
    virtual QString& getType(QString& retval) const = 0;
    virtual void setType(const QString& val) = 0;
    virtual QString& getSerial(QString& retval) const = 0;
    virtual void setSerial(const QString& val) = 0;
    virtual QString& getNumber(QString& retval) const = 0;
    virtual void setNumber(const QString& val) = 0;
    virtual QDate& getDate(QDate& retval) const = 0;
    virtual void setDate(const QDate& val) = 0;
    virtual QString& getGov(QString& retval) const = 0;
    virtual void setGov(const QString& val) = 0;

    // Fills retval for one of the five keys and returns true; for any other tag it returns false.
    bool getTag(const QString& tag, QString& retval, tagflag_t flags) const;

protected:
    // Set once by the constructor; subclasses use them as storage keys.
    QString keyName;
    QString keySerial;
    QString keyNumber;
    QString keyDate;
    QString keyGov;
};
