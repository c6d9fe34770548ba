#pragma once

#include "kelmorac_export.h"
#include "records/peopleidentdocument.h"

#include <QDate>
#include <QString>

class QIODevice;

// Identity document of an entrepreneur appraisal company, kept in the
// entrepreneur's row of table businessman; it never enters an evaluation.
class KELMORAC_EXPORT AppraisalBmanIdentDocument : public PeopleIdentDocument {
public:
    explicit AppraisalBmanIdentDocument(int bmanId);
    ~AppraisalBmanIdentDocument() override;

    bool save(QIODevice& out) override;
    QString& getType(QString& value) override;
    void setType(QString& value) override;
    QString& getSerial(QString& value) override;
    void setSerial(QString& value) override;
    QString& getNumber(QString& value) override;
    void setNumber(QString& value) override;
    QDate& getDate(QDate& value) override;
    void setDate(QDate& value) override;
    QString& getGov(QString& value) override;
    void setGov(QString& value) override;

    bool isChanged() const;
    void setChanged();
    void load();

private:
    int ident;
    int doctype;
    QString name;
    QString serial;
    QString number;
    QString gov;
    QDate date;
    bool changed;
};
