#pragma once

#include "records/peopleidentdocument.h"

class EvaluationTagStorage;

// Identity document kept as tags of the evaluation.
class KELMORAC_EXPORT PeopleIdentDocumentOnTag : public PeopleIdentDocument
{
public:
    PeopleIdentDocumentOnTag(EvaluationTagStorage& storage, customertype_t kind,
                             customerrole_t role);

    bool save(QIODevice& out) override;
    QString& getType(QString& retval) override;
    void setType(QString& val) override;
    QString& getSerial(QString& retval) override;
    void setSerial(QString& val) override;
    QString& getNumber(QString& retval) override;
    void setNumber(QString& val) override;
    QDate& getDate(QDate& retval) override;
    void setDate(QDate& val) override;
    QString& getGov(QString& retval) override;
    void setGov(QString& val) override;

private:
    EvaluationTagStorage& storage;
};
