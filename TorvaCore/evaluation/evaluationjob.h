#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QString>

class QDate;
class QIODevice;

// The terms of the valuation assignment. The term of the valuation has no
// setter: it follows from the agreement date and the finish date.
class KELMORAC_EXPORT EvaluationJob
{
public:
    EvaluationJob();
    virtual ~EvaluationJob();

    virtual bool save(QIODevice& out) = 0;
    virtual QString& getGoal(QString& goal) const = 0;
    virtual void setGoal(const QString& goal) = 0;
    virtual QString& getUsage(QString& usage) const = 0;
    virtual void setUsage(const QString& usage) = 0;
    virtual QString& getResultLimits(QString& limits) const = 0;
    virtual void setResultLimits(const QString& limits) = 0;
    virtual QString& getInputLimits(QString& limits) const = 0;
    virtual void setInputLimits(const QString& limits) = 0;
    // Days from the agreement date to the finish date; -1 when either is unknown.
    virtual int getDays() const = 0;
    virtual QString& getDays(QString& term) const = 0;
    virtual QDate& getDate(QDate& date) const = 0;
    virtual void setDate(const QDate& date) = 0;
    virtual QDate& getReportDate(QDate& date) const = 0;
    virtual void setReportDate(const QDate& date) = 0;
    virtual QDate& getFinishDate(QDate& date) const = 0;
    virtual void setFinishDate(const QDate& date) = 0;

    bool getTag(const QString& tag, QString& value, tagflag_t flags) const;

protected:
    QString keyGoal;
    QString keyUsage;
    QString keyResultLimits;
    QString keyInputLimits;
    QString keyDays;
    QString keyDaysNum;
    QString keyDate;
    QString keyReport;
    QString keyFinish;
};
