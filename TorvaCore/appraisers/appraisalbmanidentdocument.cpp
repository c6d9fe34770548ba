/*
 * Holds the identity document fields of an entrepreneur and fills them from that entrepreneur's
 * businessman row. Every setter marks the document changed. load needs the row id given at
 * construction and does nothing for -1.
 */
#include "appraisalbmanidentdocument.h"

#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"

#include <QSqlQuery>
#include <QVariant>

AppraisalBmanIdentDocument::AppraisalBmanIdentDocument(int bmanId)
    : PeopleIdentDocument(BUSINESSMAN, APPRAISALCOMPANY)
    , ident(bmanId)
    , doctype(-1)
    , changed(false)
{
}

AppraisalBmanIdentDocument::~AppraisalBmanIdentDocument() = default;

// Writes nothing and reports success: the document is stored with the businessman row, whose
// bindValues reads it through the getters.
bool AppraisalBmanIdentDocument::save(QIODevice&)
{
    return true;
}

QString& AppraisalBmanIdentDocument::getType(QString& value) const
{
    return value = name;
}

QString& AppraisalBmanIdentDocument::getSerial(QString& value) const
{
    return value = serial;
}

QString& AppraisalBmanIdentDocument::getNumber(QString& value) const
{
    return value = number;
}

QDate& AppraisalBmanIdentDocument::getDate(QDate& value) const
{
    return value = date;
}

QString& AppraisalBmanIdentDocument::getGov(QString& value) const
{
    return value = gov;
}

void AppraisalBmanIdentDocument::setType(const QString& value)
{
    name = value;
    changed = true;
}

void AppraisalBmanIdentDocument::setSerial(const QString& value)
{
    serial = value;
    changed = true;
}

void AppraisalBmanIdentDocument::setNumber(const QString& value)
{
    number = value;
    changed = true;
}

void AppraisalBmanIdentDocument::setDate(const QDate& value)
{
    date = value;
    changed = true;
}

void AppraisalBmanIdentDocument::setGov(const QString& value)
{
    gov = value;
    changed = true;
}

bool AppraisalBmanIdentDocument::isChanged() const
{
    return changed;
}

void AppraisalBmanIdentDocument::setChanged()
{
    changed = true;
}

void AppraisalBmanIdentDocument::load()
{
    if (ident == -1)
        return;
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    query.prepare(QStringLiteral("select o.idoctype, o.idocnumber, o.idocserial, o.idocdate, "
                                 "o.idocorg from businessman o where id_bman=?"));
    query.addBindValue(ident);
    // An exec failure or a missing row leaves every field as it was.
    if (!SqlTransaction::exec(query) || !query.next())
        return;
    QString text;
    // Columns are read in query order, number before serial; the setters used here leave changed
    // set after a load.
    setType(text = query.value(0).toString());
    setNumber(text = query.value(1).toString());
    setSerial(text = query.value(2).toString());
    // A null date column gives an invalid QDate.
    QDate issued = query.value(3).toDate();
    setDate(issued);
    setGov(text = query.value(4).toString());
}
