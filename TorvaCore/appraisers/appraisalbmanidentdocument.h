/*
 * Declares the in-memory identity document of an entrepreneur appraisal company. Getters copy into
 * the caller's buffer and return it, setters store and flag a change, and load fills everything
 * from the catalog.
 */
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
    // bmanId is the businessman row id; -1 means there is no row, and load then does nothing.
    explicit AppraisalBmanIdentDocument(int bmanId);
    ~AppraisalBmanIdentDocument() override;

    bool save(QIODevice& out) override;
    QString& getType(QString& value) const override;
    void setType(const QString& value) override;
    QString& getSerial(QString& value) const override;
    void setSerial(const QString& value) override;
    QString& getNumber(QString& value) const override;
    void setNumber(const QString& value) override;
    QDate& getDate(QDate& value) const override;
    void setDate(const QDate& value) override;
    QString& getGov(QString& value) const override;
    void setGov(const QString& value) override;

    bool isChanged() const;
    void setChanged();
    void load();

private:
    int ident;
    int doctype;
    // Holds the document type returned by getType.
    QString name;
    QString serial;
    QString number;
    QString gov;
    QDate date;
    bool changed;
};
