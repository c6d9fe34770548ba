/*
 * Declares the tag-backed private person, which answers every People call from the evaluation
 * storage and carries its identity document as a member.
 */
#pragma once

#include "records/people.h"
#include "records/peopleidentdocumentontag.h"

class EvaluationTagStorage;

// Private person kept as tags of the evaluation.
class KELMORAC_EXPORT PeopleOnTag : public People
{
public:
    // For callers that have only a role; the kind-taking form does the work.
    PeopleOnTag(EvaluationTagStorage& storage, customerrole_t role);
    PeopleOnTag(EvaluationTagStorage& storage, customertype_t kind, customerrole_t role);

    bool save(QIODevice& out) override;
    QString& getFirstName(QString& retval) const override;
    void setFirstName(const QString& val) override;
    QString& getMiddleName(QString& retval) const override;
    void setMiddleName(const QString& val) override;
    QString& getLastName(QString& retval) const override;
    void setLastName(const QString& val) override;
    QString& getLocation(QString& retval) const override;
    void setLocation(const QString& val) override;
    PeopleIdentDocument& getIdentDocument() override;
    QString& getINN(QString& retval) const override;
    void setINN(const QString& val) override;
    QString& getEmail(QString& retval) const override;
    void setEmail(const QString& val) override;
    QString& getPhone(QString& retval) const override;
    void setPhone(const QString& val) override;

private:
    // Common read path of the text getters.
    QString& text(const QString& key, QString& retval) const;

    // Not owned. The storage must outlive both this person and its document, which holds the same
    // reference.
    EvaluationTagStorage& storage;
    // Built from the same storage, kind and role as the person, and destroyed with it.
    PeopleIdentDocumentOnTag ident;
};
