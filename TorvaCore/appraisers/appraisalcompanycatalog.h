#pragma once

#include "kelmorac_export.h"

#include <QMap>
#include <QString>

class AppraisalCompany;

// The appraisal companies of the catalog database as display names by id;
// one instance per process, loaded on first use, never destroyed.
class KELMORAC_EXPORT AppraisalCompanyCatalog {
public:
    static AppraisalCompanyCatalog& getInstance();

    void load();
    QMap<int, QString> getNames() const;
    // A new record loaded by id; the caller owns it.
    AppraisalCompany* getAppraisalCompany(int id) const;
    static QString& makeName(const QString& name, bool isOrg, QString& displayName);
    QString& makeName(AppraisalCompany& company, QString& displayName) const;
    int findIndex(AppraisalCompany& company) const;

private:
    AppraisalCompanyCatalog();
    AppraisalCompanyCatalog(const AppraisalCompanyCatalog&) = delete;
    AppraisalCompanyCatalog& operator=(const AppraisalCompanyCatalog&) = delete;

    QMap<int, QString> map;
};
