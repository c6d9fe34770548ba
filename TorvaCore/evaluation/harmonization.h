#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QList>
#include <QMap>
#include <QString>

class Criterion;
class EvaluationStorage;
class Money;
class QIODevice;
class Real;
class Torvane;

typedef QList<Criterion*> criterion_t;

// Reconciles the registered approaches' values into the one value the
// report states: each approach's share is the sum of its criteria weights
// over the sum of all weights. The criteria rows live in memory while the
// evaluation is open and reach the tags only through save and load; the
// shares and the reconciled value are recomputed on every request.
class KELMORAC_EXPORT Harmonization
{
public:
    explicit Harmonization(EvaluationStorage& storage);
    ~Harmonization();

    void setTorvane(Torvane& tv);
    bool isTorvane() const;

    // Replaces the rows by the default criteria, weighted for the
    // approaches registered now.
    void initCriterion();
    // Replaces the rows by those found in the tags.
    void load();
    bool save(QIODevice& out);

    int countCriterion() const;
    Criterion& getCriterion(int i);
    void addCriterion(int i);
    void delCriterion(int i);

    // Per cent; null when all weights add up to zero.
    Real& getApproachWeight(evaluationapproach_t type, Real& retval) const;
    Money& getExpendix(evaluationapproach_t type, Money& retval) const;
    QString& getApproachName(evaluationapproach_t type, QString& retval) const;
    bool isApproach(evaluationapproach_t type);

    QString& getAssumptions(QString& retval) const;
    void setAssumptions(const QString& val);
    QString& getAssumptionParagraph(QString& retval, int n) const;

    // Null when no approach is registered, when a registered approach has no
    // value, when the weights add up to zero, or when near-cancelling weights
    // take it beyond the range of an amount.
    Money& getCost(Money& retval) const;

    bool getTag(const QString& tag, QString& value, tagflag_t flags) const;
    bool getCriterionTableTag(const QString& tag, QString& value, tagflag_t flags) const;

protected:
    void clearCriterion();
    Torvane& TV() const;
    EvaluationStorage& getStorage() const;

private:
    Q_DISABLE_COPY(Harmonization)

    EvaluationStorage& storage;
    Torvane* torvane;
    criterion_t criterion;

    QString keyCost;
    QString keyAssumptions;
    QMap<QString, evaluationapproach_t> keyApproach;
};
