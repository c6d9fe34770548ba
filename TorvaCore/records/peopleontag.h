#pragma once

#include "records/people.h"
#include "records/peopleidentdocumentontag.h"

class EvaluationTagStorage;

// Private person kept as tags of the evaluation.
class KELMORAC_EXPORT PeopleOnTag : public People
{
public:
    PeopleOnTag(EvaluationTagStorage& storage, customerrole_t role);
    PeopleOnTag(EvaluationTagStorage& storage, customertype_t kind, customerrole_t role);

    bool save(QIODevice& out) override;
    QString& getFirstName(QString& retval) override;
    void setFirstName(QString& val) override;
    QString& getMiddleName(QString& retval) override;
    void setMiddleName(QString& val) override;
    QString& getLastName(QString& retval) override;
    void setLastName(QString& val) override;
    QString& getLocation(QString& retval) override;
    void setLocation(QString& val) override;
    PeopleIdentDocument& getIdentDocument() override;
    QString& getINN(QString& retval) override;
    void setINN(QString& val) override;
    QString& getEmail(QString& retval) override;
    void setEmail(QString& val) override;
    QString& getPhone(QString& retval) override;
    void setPhone(QString& val) override;

private:
    QString& text(const QString& key, QString& retval);

    EvaluationTagStorage& storage;
    PeopleIdentDocumentOnTag ident;
};
