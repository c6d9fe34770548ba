#pragma once

#include "base/constants.h"
#include "records/customer.h"
#include "kelmorac_export.h"

#include <QDate>
#include <QMap>
#include <QPixmap>
#include <QString>

class AppraisalBusinessman;
class AppraisalOrg;
class EvaluationStorage;
class QIODevice;
class QSqlQuery;

// The appraisal company under which an engaged appraiser works: a legal
// entity or an individual entrepreneur, kept in the catalog database and
// copied into an evaluation under the engaged appraiser's index.
class KELMORAC_EXPORT AppraisalCompany : public Customer {
public:
    enum tagcode_t { UNK = 0, PNUMBER, PINSURER, PDATE, PLIMIT, POVERLIMIT, PADD };

    AppraisalCompany();
    explicit AppraisalCompany(int id);
    AppraisalCompany(int index, EvaluationStorage& storage);
    ~AppraisalCompany() override;

    bool getTag(const QString& tag, QString& value, tagflag_t flags) override;
    // A company is written into an evaluation only with an index.
    bool save(QIODevice& out) override;
    customertype_t getType() const override;
    void setType(customertype_t kind) override;
    Organization& getOrg() override;
    People& getPeople() override;
    Businessman& getBusinessman() override;

    QString& getPolicyNumber(QString& value) const;
    void setPolicyNumber(const QString& value);
    QDate& getPolicyDate(QDate& value) const;
    void setPolicyDate(const QDate& value);
    QString& getPolicyInsurer(QString& value) const;
    void setPolicyInsurer(const QString& value);
    int getPolicyLimit() const;
    void setPolicyLimit(int value);
    bool getPolicyAdditionalResponsibility() const;
    void setPolicyAdditionalResponsibility(bool value);
    QString& getAddInfo(QString& value) const;
    void setAddInfo(const QString& value);
    QPixmap& getLogo(QPixmap& value) const;
    void setLogo(const QPixmap& value);
    bool isLogo() const;

    AppraisalOrg& getAppraisalOrg();
    AppraisalBusinessman& getAppraisalBusinessman();

    void load();
    void load(int id);
    // Writes the company and its details of the current kind in one
    // transaction: all of it or, when a statement fails, nothing (false).
    bool save();
    void bindValues(QSqlQuery& query) const;
    bool save(int index, QIODevice& out);
    void loadFromStorage(int index, EvaluationStorage& storage);
    void loadLogo();

    void setChanged();
    bool isChanged() const;

private:
    void init(int id);
    void initKeys();
    void setKeys();

    int ident;
    QMap<QString, tagcode_t> tagMap;
    customertype_t appraisalCompanyType;
    QString pNumber;
    QString pInsurer;
    QString addInfo;
    QString keyCompanyType;
    QString valOrg;
    QString valBman;
    QDate pDate;
    int pLimit;
    bool pAdd;
    QPixmap logo;
    bool changed;
    AppraisalOrg* org;
    AppraisalBusinessman* bman;
};
