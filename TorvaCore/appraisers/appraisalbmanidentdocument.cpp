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

bool AppraisalBmanIdentDocument::save(QIODevice&)
{
    return true;
}

QString& AppraisalBmanIdentDocument::getType(QString& value)
{
    return value = name;
}

QString& AppraisalBmanIdentDocument::getSerial(QString& value)
{
    return value = serial;
}

QString& AppraisalBmanIdentDocument::getNumber(QString& value)
{
    return value = number;
}

QDate& AppraisalBmanIdentDocument::getDate(QDate& value)
{
    return value = date;
}

QString& AppraisalBmanIdentDocument::getGov(QString& value)
{
    return value = gov;
}

void AppraisalBmanIdentDocument::setType(QString& value)
{
    name = value;
    changed = true;
}

void AppraisalBmanIdentDocument::setSerial(QString& value)
{
    serial = value;
    changed = true;
}

void AppraisalBmanIdentDocument::setNumber(QString& value)
{
    number = value;
    changed = true;
}

void AppraisalBmanIdentDocument::setDate(QDate& value)
{
    date = value;
    changed = true;
}

void AppraisalBmanIdentDocument::setGov(QString& value)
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
    if (!SqlTransaction::exec(query) || !query.next())
        return;
    QString text;
    setType(text = query.value(0).toString());
    setNumber(text = query.value(1).toString());
    setSerial(text = query.value(2).toString());
    QDate issued = query.value(3).toDate();
    setDate(issued);
    setGov(text = query.value(4).toString());
}
