#pragma once

#include "evaluation/evaluationjob.h"
#include "kelmorac_export.h"

class EvaluationTagStorage;

class KELMORAC_EXPORT EvaluationJobOnTag : public EvaluationJob
{
public:
    explicit EvaluationJobOnTag(EvaluationTagStorage& storage);
    ~EvaluationJobOnTag() override;

    bool save(QIODevice& out) override;
    QString& getGoal(QString& goal) const override;
    void setGoal(const QString& goal) override;
    QString& getUsage(QString& usage) const override;
    void setUsage(const QString& usage) override;
    QString& getResultLimits(QString& limits) const override;
    void setResultLimits(const QString& limits) override;
    QString& getInputLimits(QString& limits) const override;
    void setInputLimits(const QString& limits) override;
    int getDays() const override;
    QString& getDays(QString& term) const override;
    QDate& getDate(QDate& date) const override;
    void setDate(const QDate& date) override;
    QDate& getReportDate(QDate& date) const override;
    void setReportDate(const QDate& date) override;
    // The stored finish date, else the one the term text names.
    QDate& getFinishDate(QDate& date) const override;
    void setFinishDate(const QDate& date) override;

protected:
    // Older evaluations keep only a term text: a date written in it, or a
    // number of days counted from the agreement date.
    QDate& parseFinishDateFromDays(QDate& date) const;

private:
    QDate& agreementDate(QDate& date) const;

    EvaluationTagStorage& storage;
};
