#pragma once

#include "records/peopleidentdocument.h"

class PeopleExt;

// Identity document under the owner's tag names; its data live in the
// document of the person its PeopleExt currently stands for.
class KELMORAC_EXPORT PeopleIdentDocumentExt : public PeopleIdentDocument
{
public:
    PeopleIdentDocumentExt(PeopleExt& people, customertype_t kind, customerrole_t role);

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

    bool isExternal();
    PeopleIdentDocument& p() const;

private:
    PeopleExt& people;
};
