/*
 * Declares the tag-backed bank guaranty: every BankGuaranty accessor is overridden to go to the
 * one EvaluationTagStorage that the record refers to.
 */
#pragma once

#include "records/bankguaranty.h"
#include "kelmorac_export.h"

class EvaluationTagStorage;

class KELMORAC_EXPORT BankGuarantyOnTag : public BankGuaranty
{
public:
    explicit BankGuarantyOnTag(EvaluationTagStorage& storage);
    ~BankGuarantyOnTag() override;

    bool save(QIODevice& out) override;
    QString& getNumber(QString& number) const override;
    void setNumber(const QString& number) override;
    QDate& getDate(QDate& date) const override;
    void setDate(const QDate& date) override;
    Money& getLimit(Money& limit) const override;
    void setLimit(const Money& limit) override;
    QString& getBank(QString& bank) const override;
    void setBank(const QString& bank) override;
    QString& getBIC(QString& bic) const override;
    void setBIC(const QString& bic) override;
    bool getResponsibility() const override;
    void setResponsibility(bool val) override;

private:
    /* Not owned, so it must outlive the record; the key* tags it is read and written under are
       inherited from BankGuaranty. */
    EvaluationTagStorage& storage;
};
