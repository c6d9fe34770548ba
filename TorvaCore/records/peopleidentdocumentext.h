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

    bool isExternal();
    PeopleIdentDocument& p();

private:
    PeopleExt& people;
};
