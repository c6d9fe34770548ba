/*
 * Declares the abstract entrepreneur record. Subclasses supply storage for the registration
 * fields, for the accountant's name and post, and for the People and BankAccount parts. The base
 * keeps the role-specific tag names and builds tag lookup and person-field forwarding on top of
 * those parts.
 */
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
    // The role sets the suffix of every tag name this record answers to.
    explicit Businessman(customerrole_t role);
    virtual ~Businessman();

    virtual bool save(QIODevice& out) = 0;
    virtual QString& getOGRN(QString& retval) const = 0;
    virtual void setOGRN(const QString& val) = 0;
    virtual QDate& getOGRNDate(QDate& retval) const = 0;
    virtual void setOGRNDate(const QDate& val) = 0;
    virtual bool getUsno() const = 0;
    virtual void setUsno(bool val) = 0;
    virtual QString& getBux(QString& retval) const = 0;
    virtual void setBux(const QString& val) = 0;
    virtual QString& getBuxPost(QString& retval) const = 0;
    virtual void setBuxPost(const QString& val) = 0;
    // Both part accessors are non-const; const getters reach them through personPart() and
    // bankPart().
    virtual BankAccount& getBankAccount() = 0;
    virtual People& getPeople() = 0;

    // Returns false only when the own fields, the person part and the bank account all fail to
    // recognise the tag.
    bool getTag(const QString& tag, QString& retval, tagflag_t flags) const;
    QString& getFIO(QString& retval) const;

    // The person part's fields, reached through getPeople().
    QString& getFirstName(QString& retval) const;
    void setFirstName(const QString& val);
    QString& getMiddleName(QString& retval) const;
    void setMiddleName(const QString& val);
    QString& getLastName(QString& retval) const;
    void setLastName(const QString& val);
    QString& getLocation(QString& retval) const;
    void setLocation(const QString& val);
    PeopleIdentDocument& getIdentDocument();
    QString& getINN(QString& retval) const;
    void setINN(const QString& val);
    QString& getEmail(QString& retval) const;
    void setEmail(const QString& val);
    QString& getPhone(QString& retval) const;
    void setPhone(const QString& val);

protected:
    // Tag names are built once by the constructor from the role; subclasses use them as keys into
    // their storage.
    QString keyOGRN;
    QString keyOGRNDate;
    QString keyUSNO;
    QString keyBUX;
    QString keyBUXPost;

private:
    // The parts for the getters, which change nothing: the accessors only
    // create a part on first use.
    People& personPart() const { return const_cast<Businessman*>(this)->getPeople(); }
    BankAccount& bankPart() const { return const_cast<Businessman*>(this)->getBankAccount(); }
};
