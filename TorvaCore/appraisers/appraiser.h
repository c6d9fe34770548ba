#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QDate>
#include <QMap>
#include <QString>

class EvaluationStorage;
class QIODevice;
class QSqlQuery;

// One appraiser or specialist: an entry of the appraiser catalog in the
// catalog database, or the copy of an engaged appraiser inside an evaluation.
// The record keeps its fields in members; a setter changes nothing else.
class KELMORAC_EXPORT Appraiser {
public:
    enum appraisertype_t { SPECIALIST = 1, APPRAISER = 2 };
    enum tagcode_t {
        FNAME = 0,
        LNAME,
        MNAME,
        LOCATION,
        ADDINFO,
        CATEGORY,
        DNUMBER,
        DSERIAL,
        DDATE,
        DORG,
        SRO,
        SRONUMBER,
        SROLOCATION,
        INUMBER,
        IDATE,
        IORG,
        LIMIT,
        AGE,
        ADDRESP
    };

    Appraiser();
    explicit Appraiser(int id);
    Appraiser(int index, EvaluationStorage& storage);
    virtual ~Appraiser();

    virtual QString& getFirstName(QString& value) const;
    virtual void setFirstName(const QString& value);
    virtual QString& getMiddleName(QString& value) const;
    virtual void setMiddleName(const QString& value);
    virtual QString& getLastName(QString& value) const;
    virtual void setLastName(const QString& value);

    QString& getLocation(QString& value) const;
    void setLocation(const QString& value);
    QString& getAddInfo(QString& value) const;
    void setAddInfo(const QString& value);
    QString& getCategory(QString& value) const;
    void setCategory(const QString& value);
    QString& getDiplomNumber(QString& value) const;
    void setDiplomNumber(const QString& value);
    QString& getDiplomSerial(QString& value) const;
    void setDiplomSerial(const QString& value);
    QString& getDiplomOrg(QString& value) const;
    void setDiplomOrg(const QString& value);
    QDate& getDiplomDate(QDate& value) const;
    void setDiplomDate(const QDate& value);
    QString& getSRO(QString& value) const;
    void setSRO(const QString& value);
    QString& getSRONumber(QString& value) const;
    void setSRONumber(const QString& value);
    QString& getSROLocation(QString& value) const;
    void setSROLocation(const QString& value);
    QString& getInsurNumber(QString& value) const;
    void setInsurNumber(const QString& value);
    QString& getInsurOrg(QString& value) const;
    void setInsurOrg(const QString& value);
    QDate& getInsurDate(QDate& value) const;
    void setInsurDate(const QDate& value);
    int getInsurLimit() const;
    void setInsurLimit(int value);
    int getAge() const;
    void setAge(int value);
    bool getAdditionalResponsilbility() const;
    void setAdditionalResponcibility(bool value);

    appraisertype_t getType() const;
    void setType(appraisertype_t value);

    // Answers a report tag given without its index; true when the tag
    // belongs to the table of the current kind.
    bool getTag(const QString& tag, QString& value, tagflag_t flags) const;

    // Writes the record's lines of an evaluation file under the index.
    bool save(int index, QIODevice& out) const;
    void loadFromStorage(int index, const EvaluationStorage& storage);

    // Catalog database. Both report whether they did their work: load finds
    // the row of the id, save commits all of its statements or none.
    bool load(int id);
    bool load();
    bool save();

private:
    void init(int id);
    void initTags();
    bool save_appr(QSqlQuery& query);
    void bindSValues(QSqlQuery& query) const;
    void bindAValues(QSqlQuery& query) const;

    int ident;
    int idAppr;
    appraisertype_t type;
    QString firstname;
    QString lastname;
    QString middlename;
    QString addinfo;
    QString category;
    QString location;
    QString dnumber;
    QString dserial;
    QString dorg;
    QString sro;
    QString sronumber;
    QString srolocation;
    QString inumber;
    QString iorg;
    int limit;
    int age;
    QDate ddate;
    QDate idate;
    bool addresp;
    QString valA;
    QString valS;
    QString keyType;
    QMap<QString, tagcode_t> tagMap;
};
