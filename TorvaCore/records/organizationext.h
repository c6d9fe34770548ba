/*
 * Declares an organization that forwards all field access to the one a switch selects. It also
 * acts as the bank-account switch for its own BankAccountExt. It inherits the tag-name map for its
 * role from Organization, so lookup by name stays tied to this object even though the values come
 * from elsewhere.
 */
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
    // The switch is held by reference, not owned, and must outlive this object.
    OrganizationExt(ExtSwitcherOrganization& sw, customerrole_t role);

    bool save(QIODevice& out) override;
    QString& getLegalForm(QString& retval) const override;
    void setLegalForm(const QString& val) override;
    QString& getName(QString& retval) const override;
    void setName(const QString& val) override;
    QString& getLocation(QString& retval) const override;
    void setLocation(const QString& val) override;
    QString& getINN(QString& retval) const override;
    void setINN(const QString& val) override;
    QString& getOGRN(QString& retval) const override;
    void setOGRN(const QString& val) override;
    QDate& getOGRNDate(QDate& retval) const override;
    void setOGRNDate(const QDate& val) override;
    QString& getKPP(QString& retval) const override;
    void setKPP(const QString& val) override;
    bool getUsno() const override;
    void setUsno(bool val) override;
    // Gives the bank member, not the target's account.
    BankAccount& getBankAccount() override;
    QString& getLeader(QString& retval) const override;
    void setLeader(const QString& val) override;
    QString& getLeaderA(QString& retval) const override;
    void setLeaderA(const QString& val) override;
    QString& getLeaderPost(QString& retval) const override;
    void setLeaderPost(const QString& val) override;
    QString& getLeaderPostA(QString& retval) const override;
    void setLeaderPostA(const QString& val) override;
    QString& getLeaderReason(QString& retval) const override;
    void setLeaderReason(const QString& val) override;
    QString& getBux(QString& retval) const override;
    void setBux(const QString& val) override;
    QString& getBuxPost(QString& retval) const override;
    void setBuxPost(const QString& val) override;
    QString& getPhone(QString& retval) const override;
    void setPhone(const QString& val) override;
    QString& getEmail(QString& retval) const override;
    void setEmail(const QString& val) override;

    // Passed to the organization switch, so the bank side of this object agrees with it.
    bool isExternal() override;
    BankAccount& actualBank() override;
    BankAccount& normalBank() override;
    BankAccount& externalBank() override;

    // Public, so callers can reach the currently selected organization directly.
    Organization& p() const;

private:
    ExtSwitcherOrganization& sw;
    // Built after sw, from this object, ORG and the role.
    BankAccountExt bank;
};
