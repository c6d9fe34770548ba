#pragma once

#include "records/extswitcherident.h"
#include "records/people.h"
#include "records/peopleidentdocumentext.h"

class ExtSwitcherPeople;

// Person under the owner's tag names whose data live in the person its
// switch names at the moment of each call.
class KELMORAC_EXPORT PeopleExt : public People, public ExtSwitcherIdent
{
public:
    PeopleExt(ExtSwitcherPeople& sw, customertype_t kind, customerrole_t role);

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

    bool isExternal() override;
    PeopleIdentDocument& actualIdent() override;
    PeopleIdentDocument& normalIdent() override;
    PeopleIdentDocument& externalIdent() override;

    People& p();

private:
    ExtSwitcherPeople& sw;
    PeopleIdentDocumentExt identdoc;
};
