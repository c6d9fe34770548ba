/*
 * Declares the agreement kept in tag storage: it refers to storage it does not own and owns its
 * bank guaranty.
 */
#pragma once

#include "evaluation/agreement.h"
#include "kelmorac_export.h"

class EvaluationTagStorage;

/* The storage must outlive this object, because only a reference to it is kept. */
class KELMORAC_EXPORT AgreementOnTag : public Agreement
{
public:
    explicit AgreementOnTag(EvaluationTagStorage& storage);
    ~AgreementOnTag() override;

    bool save(QIODevice& out) override;
    QString& getNumber(QString& number) const override;
    void setNumber(const QString& number) override;
    QDate& getDate(QDate& date) const override;
    void setDate(const QDate& date) override;
    Money& getAmount(Money& amount) const override;
    void setAmount(const Money& amount) override;
    QString& getLocation(QString& location) const override;
    void setLocation(const QString& location) override;
    BankGuaranty& getBankGuaranty() override;

private:
    /* A default copy would duplicate the guaranty pointer, and both objects would then delete it. */
    Q_DISABLE_COPY(AgreementOnTag)

    EvaluationTagStorage& storage;
    /* Allocated in the constructor and deleted in the destructor, so it is never null while the
       object lives. */
    BankGuaranty* guaranty;
};
