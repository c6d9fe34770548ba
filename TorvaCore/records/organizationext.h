#pragma once

#include "records/bankaccountext.h"
#include "records/extswitcherbankaccount.h"
#include "records/organization.h"

class ExtSwitcherOrganization;

// Legal entity under the owner's tag names whose data live in the legal
// entity its switch names at the moment of each call.
class KELMORAC_EXPORT OrganizationExt : public Organization, public ExtSwitcherBankAccount
{
public:
    OrganizationExt(ExtSwitcherOrganization& sw, customerrole_t role);

    bool save(QIODevice& out) override;
    QString& getLegalForm(QString& retval) override;
    void setLegalForm(QString& val) override;
    QString& getName(QString& retval) override;
    void setName(QString& val) override;
    QString& getLocation(QString& retval) override;
    void setLocation(QString& val) override;
    QString& getINN(QString& retval) override;
    void setINN(QString& val) override;
    QString& getOGRN(QString& retval) override;
    void setOGRN(QString& val) override;
    QDate& getOGRNDate(QDate& retval) override;
    void setOGRNDate(QDate& val) override;
    QString& getKPP(QString& retval) override;
    void setKPP(QString& val) override;
    bool getUsno() override;
    void setUsno(bool val) override;
    BankAccount& getBankAccount() override;
    QString& getLeader(QString& retval) override;
    void setLeader(QString& val) override;
    QString& getLeaderA(QString& retval) override;
    void setLeaderA(QString& val) override;
    QString& getLeaderPost(QString& retval) override;
    void setLeaderPost(QString& val) override;
    QString& getLeaderPostA(QString& retval) override;
    void setLeaderPostA(QString& val) override;
    QString& getLeaderReason(QString& retval) override;
    void setLeaderReason(QString& val) override;
    QString& getBux(QString& retval) override;
    void setBux(QString& val) override;
    QString& getBuxPost(QString& retval) override;
    void setBuxPost(QString& val) override;
    QString& getPhone(QString& retval) override;
    void setPhone(QString& val) override;
    QString& getEmail(QString& retval) override;
    void setEmail(QString& val) override;

    bool isExternal() override;
    BankAccount& actualBank() override;
    BankAccount& normalBank() override;
    BankAccount& externalBank() override;

    Organization& p();

private:
    ExtSwitcherOrganization& sw;
    BankAccountExt bank;
};
