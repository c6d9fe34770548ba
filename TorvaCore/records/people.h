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

    virtual bool getTag(const QString& tag, QString& retval, tagflag_t flags);
    virtual bool save(QIODevice& out) = 0;
    virtual QString& getFirstName(QString& retval) = 0;
    virtual void setFirstName(QString& val) = 0;
    virtual QString& getMiddleName(QString& retval) = 0;
    virtual void setMiddleName(QString& val) = 0;
    virtual QString& getLastName(QString& retval) = 0;
    virtual void setLastName(QString& val) = 0;
    virtual QString& getLocation(QString& retval) = 0;
    virtual void setLocation(QString& val) = 0;
    virtual PeopleIdentDocument& getIdentDocument() = 0;
    virtual QString& getINN(QString& retval) = 0;
    virtual void setINN(QString& val) = 0;
    virtual QString& getEmail(QString& retval) = 0;
    virtual void setEmail(QString& val) = 0;
    virtual QString& getPhone(QString& retval) = 0;
    virtual void setPhone(QString& val) = 0;

    // Last name, first name and middle name, each followed by one blank but
    // the last; nothing is trimmed or skipped.
    QString& getFIO(QString& retval);

protected:
    void initkeys(customertype_t kind, customerrole_t role);

    QString keyFirstName;
    QString keyMiddleName;
    QString keyLastName;
    QString keyLocation;
    QString keyINN;
    QString keyPhone;
    QString keyEmail;
};
