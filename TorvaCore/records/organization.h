/*
 * Declares the abstract organization record, made of three parts. Each field has a pure virtual
 * getter and setter. A role-dependent name map is filled by the constructor. A non-virtual getTag
 * reads fields through those getters. Each getter writes into the caller's variable and returns
 * that same reference. Subclasses decide where the values live and how save writes them.
 */
#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QDate>
#include <QMap>
#include <QString>

class BankAccount;
class QIODevice;

// A legal entity taking part in the evaluation. The tag names of its fields
// depend on the party's role and are built once, by the constructor.
class KELMORAC_EXPORT Organization
{
public:
    // Explicit codes 0 to 16. They are the values of tagMap and the keys a subclass can use to
    // find a field's tag name.
    enum tagcode_t {
        LEGALFORM = 0,
        NAME = 1,
        LOCATION = 2,
        INN = 3,
        OGRN = 4,
        OGRNDATE = 5,
        KPP = 6,
        LEADER = 7,
        LEADERA = 8,
        LEADERPOST = 9,
        LEADERPOSTA = 10,
        LEADERREASON = 11,
        BUX = 12,
        BUXPOST = 13,
        USNO = 14,
        PHONE = 15,
        EMAIL = 16
    };

    // The base constructor fills tagMap before any subclass constructor body runs, so subclasses
    // can already read it there.
    explicit Organization(customerrole_t role);
    virtual ~Organization();

    virtual bool save(QIODevice& out) = 0;
    virtual QString& getLegalForm(QString& retval) const = 0;
    virtual void setLegalForm(const QString& val) = 0;
    virtual QString& getName(QString& retval) const = 0;
    virtual void setName(const QString& val) = 0;
    virtual QString& getLocation(QString& retval) const = 0;
    virtual void setLocation(const QString& val) = 0;
    virtual QString& getINN(QString& retval) const = 0;
    virtual void setINN(const QString& val) = 0;
    virtual QString& getOGRN(QString& retval) const = 0;
    virtual void setOGRN(const QString& val) = 0;
    virtual QDate& getOGRNDate(QDate& retval) const = 0;
    virtual void setOGRNDate(const QDate& val) = 0;
    virtual QString& getKPP(QString& retval) const = 0;
    virtual void setKPP(const QString& val) = 0;
    virtual bool getUsno() const = 0;
    virtual void setUsno(bool val) = 0;
    // Non-const. getTag reaches bank tags only through this, by way of bankPart.
    virtual BankAccount& getBankAccount() = 0;
    virtual QString& getLeader(QString& retval) const = 0;
    virtual void setLeader(const QString& val) = 0;
    virtual QString& getLeaderA(QString& retval) const = 0;
    virtual void setLeaderA(const QString& val) = 0;
    virtual QString& getLeaderPost(QString& retval) const = 0;
    virtual void setLeaderPost(const QString& val) = 0;
    virtual QString& getLeaderPostA(QString& retval) const = 0;
    virtual void setLeaderPostA(const QString& val) = 0;
    virtual QString& getLeaderReason(QString& retval) const = 0;
    virtual void setLeaderReason(const QString& val) = 0;
    virtual QString& getBux(QString& retval) const = 0;
    virtual void setBux(const QString& val) = 0;
    virtual QString& getBuxPost(QString& retval) const = 0;
    virtual void setBuxPost(const QString& val) = 0;
    virtual QString& getPhone(QString& retval) const = 0;
    virtual void setPhone(const QString& val) = 0;
    virtual QString& getEmail(QString& retval) const = 0;
    virtual void setEmail(const QString& val) = 0;

    // Non-virtual, so subclasses change its result only through the getters and getBankAccount.
    bool getTag(const QString& tag, QString& retval, tagflag_t flags) const;

protected:
    // Maps each full tag name, base plus role suffix, to its code. It is protected so subclasses
    // can derive their own lookups from it.
    QMap<QString, tagcode_t> tagMap;

private:
    // The account for getTag, which changes nothing: the accessor only creates
    // the part on first use.
    BankAccount& bankPart() const { return const_cast<Organization*>(this)->getBankAccount(); }
};
