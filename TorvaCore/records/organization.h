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

    explicit Organization(customerrole_t role);
    virtual ~Organization();

    virtual bool save(QIODevice& out) = 0;
    virtual QString& getLegalForm(QString& retval) = 0;
    virtual void setLegalForm(QString& val) = 0;
    virtual QString& getName(QString& retval) = 0;
    virtual void setName(QString& val) = 0;
    virtual QString& getLocation(QString& retval) = 0;
    virtual void setLocation(QString& val) = 0;
    virtual QString& getINN(QString& retval) = 0;
    virtual void setINN(QString& val) = 0;
    virtual QString& getOGRN(QString& retval) = 0;
    virtual void setOGRN(QString& val) = 0;
    virtual QDate& getOGRNDate(QDate& retval) = 0;
    virtual void setOGRNDate(QDate& val) = 0;
    virtual QString& getKPP(QString& retval) = 0;
    virtual void setKPP(QString& val) = 0;
    virtual bool getUsno() = 0;
    virtual void setUsno(bool val) = 0;
    virtual BankAccount& getBankAccount() = 0;
    virtual QString& getLeader(QString& retval) = 0;
    virtual void setLeader(QString& val) = 0;
    virtual QString& getLeaderA(QString& retval) = 0;
    virtual void setLeaderA(QString& val) = 0;
    virtual QString& getLeaderPost(QString& retval) = 0;
    virtual void setLeaderPost(QString& val) = 0;
    virtual QString& getLeaderPostA(QString& retval) = 0;
    virtual void setLeaderPostA(QString& val) = 0;
    virtual QString& getLeaderReason(QString& retval) = 0;
    virtual void setLeaderReason(QString& val) = 0;
    virtual QString& getBux(QString& retval) = 0;
    virtual void setBux(QString& val) = 0;
    virtual QString& getBuxPost(QString& retval) = 0;
    virtual void setBuxPost(QString& val) = 0;
    virtual QString& getPhone(QString& retval) = 0;
    virtual void setPhone(QString& val) = 0;
    virtual QString& getEmail(QString& retval) = 0;
    virtual void setEmail(QString& val) = 0;

    bool getTag(const QString& tag, QString& retval, tagflag_t flags);

protected:
    QMap<QString, tagcode_t> tagMap;
};
