/*
 * Declares the in-memory form of an appraisal company's organization record. It implements the
 * Organization accessors over plain fields and moves them two ways: load, save(companyId) and
 * bindValues for the SQL side, and save(index, out) with loadFromStorage for an evaluation stream
 * under an index. Ids holds the three row ids plus a bank identifier, so keepIds and restoreIds
 * can snapshot and put back the ids around a save. AppraisalCompany, as a friend, can reach these
 * private helpers.
 */
#pragma once

#include "kelmorac_export.h"
#include "records/organization.h"

#include <QDate>
#include <QString>

class AppraisalBankAccount;
class EvaluationStorage;
class QIODevice;
class QSqlQuery;

// Legal-entity details of an appraisal company: one row of table org, tied to
// the company by its id, with the company's bank account.
class KELMORAC_EXPORT AppraisalOrg : public Organization {
public:
    explicit AppraisalOrg(int companyId);
    AppraisalOrg(int index, EvaluationStorage& storage);
    ~AppraisalOrg() override;

    // Writes under the storage index the record was read from.
    bool save(QIODevice& out) override;
    QString& getLegalForm(QString& value) const override;
    void setLegalForm(const QString& value) override;
    QString& getName(QString& value) const override;
    void setName(const QString& value) override;
    QString& getLocation(QString& value) const override;
    void setLocation(const QString& value) override;
    QString& getINN(QString& value) const override;
    void setINN(const QString& value) override;
    QString& getOGRN(QString& value) const override;
    void setOGRN(const QString& value) override;
    QDate& getOGRNDate(QDate& value) const override;
    void setOGRNDate(const QDate& value) override;
    QString& getKPP(QString& value) const override;
    void setKPP(const QString& value) override;
    bool getUsno() const override;
    void setUsno(bool value) override;
    BankAccount& getBankAccount() override;
    QString& getLeader(QString& value) const override;
    void setLeader(const QString& value) override;
    QString& getLeaderA(QString& value) const override;
    void setLeaderA(const QString& value) override;
    QString& getLeaderPost(QString& value) const override;
    void setLeaderPost(const QString& value) override;
    QString& getLeaderPostA(QString& value) const override;
    void setLeaderPostA(const QString& value) override;
    QString& getLeaderReason(QString& value) const override;
    void setLeaderReason(const QString& value) override;
    QString& getBux(QString& value) const override;
    void setBux(const QString& value) override;
    QString& getBuxPost(QString& value) const override;
    void setBuxPost(const QString& value) override;
    QString& getPhone(QString& value) const override;
    void setPhone(const QString& value) override;
    QString& getEmail(QString& value) const override;
    void setEmail(const QString& value) override;

    AppraisalBankAccount& getAppraisalBankAccount();
    void load();
    // Runs inside the company's transaction; false at the first failed
    // statement, the ids then being as they were before.
    bool save(int companyId);
    void bindValues(QSqlQuery& query, int companyId);
    bool save(int index, QIODevice& out);
    void loadFromStorage(int index, EvaluationStorage& storage);
    void setStorageIndex(int index);
    int getStorageIndex() const;
    void setChanged();
    bool isChanged() const;

private:
    // Friend access gives the company the private Ids snapshot and the raw id fields.
    friend class AppraisalCompany;

    // A snapshot of the identifiers a save can change: the three ids below and an identifier for
    // the bank account, which has no field of its own here.
    struct Ids {
        int ident;
        int idOrg;
        int idBank;
        int bankIdent;
    };
    Ids keepIds() const;
    void restoreIds(const Ids& ids);

    // Row identifiers of the record; with the bank identifier they are what keepIds captures.
    int ident;
    int idOrg;
    int idBank;
    AppraisalBankAccount* bank;
    QString name;
    QString location;
    QString inn;
    QString ogrn;
    QString kpp;
    QString leader;
    QString leaderA;
    QString leaderPost;
    QString leaderPostA;
    QString leaderReason;
    QString phone;
    QString email;
    QString legalform;
    QString bux;
    QString buxPost;
    QDate ogrnDate;
    bool usno;
    // Raised through setChanged and read through isChanged.
    bool changed;
    // Index under which the record sits in an evaluation storage, set and read through
    // setStorageIndex and getStorageIndex and used by the index-free save.
    int storageIndex;
};
