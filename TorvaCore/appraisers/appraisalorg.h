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
    QString& getLegalForm(QString& value) override;
    void setLegalForm(QString& value) override;
    QString& getName(QString& value) override;
    void setName(QString& value) override;
    QString& getLocation(QString& value) override;
    void setLocation(QString& value) override;
    QString& getINN(QString& value) override;
    void setINN(QString& value) override;
    QString& getOGRN(QString& value) override;
    void setOGRN(QString& value) override;
    QDate& getOGRNDate(QDate& value) override;
    void setOGRNDate(QDate& value) override;
    QString& getKPP(QString& value) override;
    void setKPP(QString& value) override;
    bool getUsno() override;
    void setUsno(bool value) override;
    BankAccount& getBankAccount() override;
    QString& getLeader(QString& value) override;
    void setLeader(QString& value) override;
    QString& getLeaderA(QString& value) override;
    void setLeaderA(QString& value) override;
    QString& getLeaderPost(QString& value) override;
    void setLeaderPost(QString& value) override;
    QString& getLeaderPostA(QString& value) override;
    void setLeaderPostA(QString& value) override;
    QString& getLeaderReason(QString& value) override;
    void setLeaderReason(QString& value) override;
    QString& getBux(QString& value) override;
    void setBux(QString& value) override;
    QString& getBuxPost(QString& value) override;
    void setBuxPost(QString& value) override;
    QString& getPhone(QString& value) override;
    void setPhone(QString& value) override;
    QString& getEmail(QString& value) override;
    void setEmail(QString& value) override;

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
    friend class AppraisalCompany;

    struct Ids {
        int ident;
        int idOrg;
        int idBank;
        int bankIdent;
    };
    Ids keepIds() const;
    void restoreIds(const Ids& ids);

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
    bool changed;
    int storageIndex;
};
