#pragma once

#include "records/bankaccount.h"
#include "base/constants.h"
#include "kelmorac_export.h"

#include <QString>

class EvaluationStorage;
class QIODevice;
class QSqlQuery;

// Bank account of an appraisal company: kept in members, stored in table
// bankaccount, copied into an evaluation under the engaged appraiser's index.
class KELMORAC_EXPORT AppraisalBankAccount : public BankAccount {
public:
    AppraisalBankAccount(customertype_t kind, int id);
    ~AppraisalBankAccount() override;

    // An account is written into an evaluation only with an index.
    bool save(QIODevice& out) override;
    QString& getAccount(QString& value) const override;
    void setAccount(const QString& value) override;
    QString& getBank(QString& value) const override;
    void setBank(const QString& value) override;
    QString& getRAccount(QString& value) const override;
    void setRAccount(const QString& value) override;
    QString& getBIC(QString& value) const override;
    void setBIC(const QString& value) override;

    int getIdent() const;
    bool isChanged() const;
    void setChanged();
    void refreshBank();

    void load();
    // Inserts or updates the row inside the owner's transaction; false when
    // the statement failed, the id then stays as it was.
    bool save();
    // save() for the account of an owner row: a new account is linked to the
    // owner in `linkTable`, the link to the account `linkedId` named before
    // (one that no longer exists) dropped, and `linkedId` set to the account.
    bool saveLinked(
        const QString& linkTable, const QString& ownerColumn, int ownerId, int& linkedId);
    bool save(int index, QIODevice& out);
    static QString& loadOne(
        const QString& base, int index, const EvaluationStorage& storage, QString& value);
    void loadFromStorage(int index, const EvaluationStorage& storage);
    void bindValues(QSqlQuery& query);

private:
    friend class AppraisalOrg;
    friend class AppraisalBusinessman;

    int ident;
    QString account;
    QString bank;
    QString raccount;
    QString bic;
    bool changed;
};
