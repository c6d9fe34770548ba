#pragma once

#include "records/bankaccount.h"

class EvaluationTagStorage;

// Bank account kept as tags of the evaluation. A bank name or correspondent
// account that was never entered is taken from the bank directory by BIC.
class KELMORAC_EXPORT BankAccountOnTag : public BankAccount
{
public:
    BankAccountOnTag(EvaluationTagStorage& storage, customertype_t kind, customerrole_t role);

    bool save(QIODevice& out) override;
    QString& getAccount(QString& retval) const override;
    void setAccount(const QString& val) override;
    QString& getBank(QString& retval) const override;
    void setBank(const QString& val) override;
    QString& getRAccount(QString& retval) const override;
    void setRAccount(const QString& val) override;
    QString& getBIC(QString& retval) const override;
    void setBIC(const QString& val) override;

private:
    EvaluationTagStorage& storage;
};
