/*
 * Declares PeopleExt, which overrides every People call and also the ExtSwitcherIdent calls
 * isExternal, actualIdent, normalIdent and externalIdent. Its member identdoc sends each
 * identity-document call back to this object's actualIdent(), so the document in use is chosen
 * again on every call.
 */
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

    bool isExternal() override;
    PeopleIdentDocument& actualIdent() override;
    PeopleIdentDocument& normalIdent() override;
    PeopleIdentDocument& externalIdent() override;

    People& p() const;

private:
    // Held by reference, so the switch must outlive this person.
    ExtSwitcherPeople& sw;
    // Holds a reference back to this object, so it is valid only while this person lives.
    PeopleIdentDocumentExt identdoc;
};
