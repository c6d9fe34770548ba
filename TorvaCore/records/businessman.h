#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QDate>
#include <QString>

class BankAccount;
class People;
class PeopleIdentDocument;
class QIODevice;

// An individual entrepreneur: its own registration data, the person behind
// the business and the business's bank account.
class KELMORAC_EXPORT Businessman
{
public:
    explicit Businessman(customerrole_t role);
    virtual ~Businessman();

    virtual bool save(QIODevice& out) = 0;
    virtual QString& getOGRN(QString& retval) = 0;
    virtual void setOGRN(QString& val) = 0;
    virtual QDate& getOGRNDate(QDate& retval) = 0;
    virtual void setOGRNDate(QDate& val) = 0;
    virtual bool getUsno() = 0;
    virtual void setUsno(bool val) = 0;
    virtual QString& getBux(QString& retval) = 0;
    virtual void setBux(QString& val) = 0;
    virtual QString& getBuxPost(QString& retval) = 0;
    virtual void setBuxPost(QString& val) = 0;
    virtual BankAccount& getBankAccount() = 0;
    virtual People& getPeople() = 0;

    bool getTag(const QString& tag, QString& retval, tagflag_t flags);
    QString& getFIO(QString& retval);

    // The person part's fields, reached through getPeople().
    QString& getFirstName(QString& retval);
    void setFirstName(QString& val);
    QString& getMiddleName(QString& retval);
    void setMiddleName(QString& val);
    QString& getLastName(QString& retval);
    void setLastName(QString& val);
    QString& getLocation(QString& retval);
    void setLocation(QString& val);
    PeopleIdentDocument& getIdentDocument();
    QString& getINN(QString& retval);
    void setINN(QString& val);
    QString& getEmail(QString& retval);
    void setEmail(QString& val);
    QString& getPhone(QString& retval);
    void setPhone(QString& val);

protected:
    QString keyOGRN;
    QString keyOGRNDate;
    QString keyUSNO;
    QString keyBUX;
    QString keyBUXPost;
};
