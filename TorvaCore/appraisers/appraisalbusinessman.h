/*
 * Declares the entrepreneur details of an appraisal company, the Businessman that AppraisalCompany
 * creates and caches for the BUSINESSMAN kind. It holds the person's names, location, INN and
 * contacts, the OGRN data, the accountant fields and the usno flag. A bank account and an identity
 * document are reached through pointers, and an AppraisalPeople is embedded. Data comes in from
 * the catalog with load or from an evaluation with loadFromStorage. It goes out with
 * save(companyId) to the catalog or with save(index, out) to an evaluation.
 */
#pragma once

#include "appraisers/appraisalpeople.h"
#include "records/businessman.h"
#include "kelmorac_export.h"

#include <QDate>
#include <QString>

class AppraisalBankAccount;
class AppraisalBmanIdentDocument;
class EvaluationStorage;
class QIODevice;
class QSqlQuery;

// Entrepreneur details of an appraisal company: one row of table businessman,
// tied to the company by its id, with the person, document and bank account.
class KELMORAC_EXPORT AppraisalBusinessman : public Businessman {
public:
    explicit AppraisalBusinessman(int companyId);
    ~AppraisalBusinessman() override;

    // The entrepreneur is written into an evaluation only with an index.
    bool save(QIODevice& out) override;
    QString& getOGRN(QString& value) const override;
    void setOGRN(const QString& value) override;
    QDate& getOGRNDate(QDate& value) const override;
    void setOGRNDate(const QDate& value) override;
    bool getUsno() const override;
    void setUsno(bool value) override;
    QString& getBux(QString& value) const override;
    void setBux(const QString& value) override;
    QString& getBuxPost(QString& value) const override;
    void setBuxPost(const QString& value) override;
    BankAccount& getBankAccount() override;
    People& getPeople() override;

    virtual QString& getFirstName(QString& value) const;
    virtual void setFirstName(const QString& value);
    virtual QString& getMiddleName(QString& value) const;
    virtual void setMiddleName(const QString& value);
    virtual QString& getLastName(QString& value) const;
    virtual void setLastName(const QString& value);
    virtual QString& getLocation(QString& value) const;
    virtual void setLocation(const QString& value);
    virtual QString& getINN(QString& value) const;
    virtual void setINN(const QString& value);
    virtual QString& getEmail(QString& value) const;
    virtual void setEmail(const QString& value);
    virtual QString& getPhone(QString& value) const;
    virtual void setPhone(const QString& value);
    virtual PeopleIdentDocument& getIdentDocument();
    virtual AppraisalPeople& getAppraisalPeople();

    bool isChanged() const;
    void setChanged();
    AppraisalBankAccount& getAppraisalBankAccount();
    void bindValues(QSqlQuery& query, int companyId);
    void load();
    // Runs inside the company's transaction; false at the first failed
    // statement, the ids then being as they were before.
    bool save(int companyId);
    bool save(int index, QIODevice& out);
    void loadFromStorage(int index, const EvaluationStorage& storage);

private:
    friend class AppraisalCompany;

    // Catalog keys of the entrepreneur, its company, its bank account row and the account object's
    // own key. AppraisalCompany, a friend, takes them with keepIds before its transaction and puts
    // them back with restoreIds when any step fails. This way no id is left pointing at a row that
    // was never committed.
    struct Ids {
        int ident;
        int idBank;
        int idBman;
        int bankIdent;
    };
    Ids keepIds() const;
    void restoreIds(const Ids& ids);

    int ident;
    int idBank;
    int idBman;
    QString ogrn;
    QString firstname;
    QString middlename;
    QString lastname;
    QString location;
    QString inn;
    QString email;
    QString phone;
    QString bux;
    QString buxpost;
    QDate ogrnDate;
    bool usno;
    AppraisalBankAccount* bank;
    AppraisalBmanIdentDocument* doc;
    AppraisalPeople people;
    bool changed;
};
