#pragma once

#include "appraisers/agreeappraiser.h"
#include "kelmorac_export.h"

#include <QString>

class EvaluationTagStorage;

// The engaged appraiser of the evaluation's tag store: its person and company
// copies are read from the tags under the index they had when the evaluation
// was loaded, kept in memory and written back on save.
class KELMORAC_EXPORT AgreeAppraiserOnTag : public AgreeAppraiser {
public:
    AgreeAppraiserOnTag(int storageIndex, EvaluationTagStorage& storage);
    ~AgreeAppraiserOnTag() override;

    bool save(QIODevice& out) override;
    QString& getDegree(QString& value) const override;
    void setDegree(const QString& value) override;
    Appraiser& getAppraiser() override;
    AppraisalCompany& getAppraisalCompany() override;
    void setAppraiser(int id) override;
    void setAppraisalCompany(int id) override;

private:
    EvaluationTagStorage& storage;
    int storageIndex;
    Appraiser* appraiser;
    AppraisalCompany* appraisalCompany;
    QString valDegree;
};
