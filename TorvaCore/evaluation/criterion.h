#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QMap>
#include <QString>

class EvaluationStorage;
class QIODevice;

typedef QMap<evaluationapproach_t, int> weight_t;

// One row of the reconciliation table: a criterion's name and the integer
// weight the appraiser gives each approach against it. Weight tags carry the
// approach's own tag name, so they can only be formed for an approach that
// is registered at that moment.
class KELMORAC_EXPORT Criterion
{
public:
    explicit Criterion(EvaluationStorage& storage);
    ~Criterion();

    QString& getName(QString& retval) const;
    void setName(const QString& val);
    // -1 when the row has no weight for the approach.
    int getWeight(evaluationapproach_t type) const;
    void setWeight(evaluationapproach_t type, int val);

    bool save(QIODevice& out, int row);
    // False when the tags hold no row under that number.
    bool loadFromStorage(int row);

    // The name is the base name, the row index already removed.
    bool getTag(const QString& tag, QString& value, tagflag_t flags) const;
    bool getApproachWeightTag(const QString& tag, QString& value, tagflag_t flags) const;

    // The base of every weight tag: an approach's tag name, "_" and the row
    // index follow it.
    static QString weightTagBase();

protected:
    EvaluationStorage& getStorage() const;
    // Null when the approach is not registered.
    QString& mkTag(evaluationapproach_t type, QString& retval) const;
    QString& mkTag(evaluationapproach_t type, int row, QString& retval) const;

private:
    Q_DISABLE_COPY(Criterion)

    EvaluationStorage& criteriaStorage;
    QString name;
    weight_t weight;

    QString keyLine;
    QString keyName;
    QString keyWeight;
};
