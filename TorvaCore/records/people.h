#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QString>

class PeopleIdentDocument;
class QIODevice;

// A private person taking part in the evaluation, with the identity document.
class KELMORAC_EXPORT People
{
public:
    People(customertype_t kind, customerrole_t role);
    virtual ~People();

    virtual bool getTag(const QString& tag, QString& retval, tagflag_t flags) const;
    virtual bool save(QIODevice& out) = 0;
    virtual QString& getFirstName(QString& retval) const = 0;
    virtual void setFirstName(const QString& val) = 0;
    virtual QString& getMiddleName(QString& retval) const = 0;
    virtual void setMiddleName(const QString& val) = 0;
    virtual QString& getLastName(QString& retval) const = 0;
    virtual void setLastName(const QString& val) = 0;
    virtual QString& getLocation(QString& retval) const = 0;
    virtual void setLocation(const QString& val) = 0;
    virtual PeopleIdentDocument& getIdentDocument() = 0;
    virtual QString& getINN(QString& retval) const = 0;
    virtual void setINN(const QString& val) = 0;
    virtual QString& getEmail(QString& retval) const = 0;
    virtual void setEmail(const QString& val) = 0;
    virtual QString& getPhone(QString& retval) const = 0;
    virtual void setPhone(const QString& val) = 0;

    // Last name, first name and middle name, each followed by one blank but
    // the last; nothing is trimmed or skipped.
    QString& getFIO(QString& retval) const;

protected:
    void initkeys(customertype_t kind, customerrole_t role);

    QString keyFirstName;
    QString keyMiddleName;
    QString keyLastName;
    QString keyLocation;
    QString keyINN;
    QString keyPhone;
    QString keyEmail;

private:
    // The document for getTag, which changes nothing: the accessor only creates
    // the part on first use.
    PeopleIdentDocument& documentPart() const { return const_cast<People*>(this)->getIdentDocument(); }
};
