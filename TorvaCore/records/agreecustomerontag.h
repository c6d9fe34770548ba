#pragma once

#include "records/agreecustomer.h"
#include "records/businessmanontag.h"
#include "records/organizationontag.h"
#include "records/peopleontag.h"

class EvaluationTagStorage;

// The agreement's customer kept as tags of the evaluation. All three party
// records live as long as the customer and keep their tags whatever the kind;
// the kind only chooses which one is handed out, answered from and saved.
class KELMORAC_EXPORT AgreeCustomerOnTag : public AgreeCustomer
{
public:
    explicit AgreeCustomerOnTag(EvaluationTagStorage& storage);

    bool save(QIODevice& out) override;
    customertype_t getType() const override;
    void setType(customertype_t type) override;
    Organization& getOrg() override;
    People& getPeople() override;
    Businessman& getBusinessman() override;

private:
    EvaluationTagStorage& storage;
    OrganizationOnTag org;
    PeopleOnTag people;
    BusinessmanOnTag businessman;
    const QString key;
    const QString valOrg;
    const QString valBP;
    const QString valP;
};
