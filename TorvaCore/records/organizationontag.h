/*
 * Declares the tag-backed organization. Each field is read from and written to the evaluation's
 * tag storage under a role-dependent name. The bank account is kept as tags in the same storage.
 */
#pragma once

#include "records/bankaccountontag.h"
#include "records/organization.h"

class EvaluationTagStorage;

// Legal entity kept as tags of the evaluation.
class KELMORAC_EXPORT OrganizationOnTag : public Organization
{
public:
    // The storage is only referenced and must outlive this object and its bank account.
    OrganizationOnTag(EvaluationTagStorage& storage, customerrole_t role);

    bool save(QIODevice& out) override;
    QString& getLegalForm(QString& retval) override;
    void setLegalForm(QString& val) override;
    QString& getName(QString& retval) override;
    void setName(QString& val) override;
    QString& getLocation(QString& retval) override;
    void setLocation(QString& val) override;
    QString& getINN(QString& retval) override;
    void setINN(QString& val) override;
    QString& getOGRN(QString& retval) override;
    void setOGRN(QString& val) override;
    QDate& getOGRNDate(QDate& retval) override;
    void setOGRNDate(QDate& val) override;
    QString& getKPP(QString& retval) override;
    void setKPP(QString& val) override;
    bool getUsno() override;
    void setUsno(bool val) override;
    // Returns the member account, which this object owns.
    BankAccount& getBankAccount() override;
    QString& getLeader(QString& retval) override;
    void setLeader(QString& val) override;
    QString& getLeaderA(QString& retval) override;
    void setLeaderA(QString& val) override;
    QString& getLeaderPost(QString& retval) override;
    void setLeaderPost(QString& val) override;
    QString& getLeaderPostA(QString& retval) override;
    void setLeaderPostA(QString& val) override;
    QString& getLeaderReason(QString& retval) override;
    void setLeaderReason(QString& val) override;
    QString& getBux(QString& retval) override;
    void setBux(QString& val) override;
    QString& getBuxPost(QString& retval) override;
    void setBuxPost(QString& val) override;
    QString& getPhone(QString& retval) override;
    void setPhone(QString& val) override;
    QString& getEmail(QString& retval) override;
    void setEmail(QString& val) override;

private:
    // Shared read and write for string fields, keyed by code through tagMapR.
    QString& text(tagcode_t code, QString& retval);
    void setText(tagcode_t code, QString& val);

    EvaluationTagStorage& storage;
    // Declared after storage and built from it in the constructor.
    BankAccountOnTag bankAccount;
    // Inverse of tagMap, from code to full tag name, filled once by the constructor.
    QMap<tagcode_t, QString> tagMapR;
};
