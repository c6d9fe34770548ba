/*
 * Declares the identity document that keeps its fields in evaluation tags; every getter and setter
 * goes to the storage it was built with.
 */
#pragma once

#include "records/peopleidentdocument.h"

class EvaluationTagStorage;

// Identity document kept as tags of the evaluation.
class KELMORAC_EXPORT PeopleIdentDocumentOnTag : public PeopleIdentDocument
{
public:
    // kind and role pick the party suffix of the key names.
    PeopleIdentDocumentOnTag(EvaluationTagStorage& storage, customertype_t kind,
                             customerrole_t role);

    bool save(QIODevice& out) override;
    QString& getType(QString& retval) const override;
    void setType(const QString& val) override;
    QString& getSerial(QString& retval) const override;
    void setSerial(const QString& val) override;
    QString& getNumber(QString& retval) const override;
    void setNumber(const QString& val) override;
    QDate& getDate(QDate& retval) const override;
    void setDate(const QDate& val) override;
    QString& getGov(QString& retval) const override;
    void setGov(const QString& val) override;

private:
    // Referenced, not owned, so the storage must outlive this document.
    EvaluationTagStorage& storage;
};
