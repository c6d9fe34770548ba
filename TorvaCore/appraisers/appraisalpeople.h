#pragma once

#include "kelmorac_export.h"
#include "records/people.h"

class AppraisalBusinessman;
class EvaluationStorage;
class QIODevice;

// The person behind an entrepreneur appraisal company: every field lives in
// the entrepreneur record that contains this facade.
class KELMORAC_EXPORT AppraisalPeople : public People {
public:
    explicit AppraisalPeople(AppraisalBusinessman& bman);
    ~AppraisalPeople() override;

    // The person is written into an evaluation only with an index.
    bool save(QIODevice& out) override;
    QString& getFirstName(QString& value) override;
    void setFirstName(QString& value) override;
    QString& getMiddleName(QString& value) override;
    void setMiddleName(QString& value) override;
    QString& getLastName(QString& value) override;
    void setLastName(QString& value) override;
    QString& getLocation(QString& value) override;
    void setLocation(QString& value) override;
    PeopleIdentDocument& getIdentDocument() override;
    QString& getINN(QString& value) override;
    void setINN(QString& value) override;
    QString& getEmail(QString& value) override;
    void setEmail(QString& value) override;
    QString& getPhone(QString& value) override;
    void setPhone(QString& value) override;

    bool save(int index, QIODevice& out);
    void loadFromStorage(int index, const EvaluationStorage& storage);

private:
    struct Field {
        QString People::*key;
        QString& (AppraisalPeople::*get)(QString&);
        void (AppraisalPeople::*set)(QString&);
    };
    // The person's tags in the order the evaluation file holds them.
    static const Field fields[7];

    AppraisalBusinessman& bman;
};
