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
    QString& getFirstName(QString& value) const override;
    void setFirstName(const QString& value) override;
    QString& getMiddleName(QString& value) const override;
    void setMiddleName(const QString& value) override;
    QString& getLastName(QString& value) const override;
    void setLastName(const QString& value) override;
    QString& getLocation(QString& value) const override;
    void setLocation(const QString& value) override;
    PeopleIdentDocument& getIdentDocument() override;
    QString& getINN(QString& value) const override;
    void setINN(const QString& value) override;
    QString& getEmail(QString& value) const override;
    void setEmail(const QString& value) override;
    QString& getPhone(QString& value) const override;
    void setPhone(const QString& value) override;

    bool save(int index, QIODevice& out);
    void loadFromStorage(int index, const EvaluationStorage& storage);

private:
    struct Field {
        QString People::*key;
        QString& (AppraisalPeople::*get)(QString&) const;
        void (AppraisalPeople::*set)(const QString&);
    };
    // The person's tags in the order the evaluation file holds them.
    static const Field fields[7];

    AppraisalBusinessman& bman;
};
