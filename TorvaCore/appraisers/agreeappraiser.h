#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QString>

class AppraisalCompany;
class Appraiser;
class QIODevice;

// One appraiser engaged in the evaluation: the person, the appraisal company
// on whose behalf it works and its degree of participation.
class KELMORAC_EXPORT AgreeAppraiser {
public:
    AgreeAppraiser();
    virtual ~AgreeAppraiser();

    // Writes the degree, the person and the company under the list index.
    virtual bool save(QIODevice& out) = 0;
    virtual QString& getDegree(QString& value) const = 0;
    virtual void setDegree(const QString& value) = 0;
    virtual Appraiser& getAppraiser() = 0;
    virtual AppraisalCompany& getAppraisalCompany() = 0;
    // A catalog id above 0 loads from the catalog database; any other id
    // reads the copy held in the evaluation again.
    virtual void setAppraiser(int id) = 0;
    virtual void setAppraisalCompany(int id) = 0;

    // Answers a report tag given without its index.
    bool getTag(const QString& tag, QString& value, tagflag_t flags);
    void setIndex(int index);
    int getIndex() const;

protected:
    QString keyDegree;
    QString baseDegree;
    int idx;
};
