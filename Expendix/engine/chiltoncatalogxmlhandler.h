#pragma once

#include "base/real.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QXmlDefaultHandler>

#include <memory>

class SqlTransaction;

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// Reads the Chilton catalog of the catalogue server into expendix_chilton,
// one row per "chilton" element. The table is replaced in one transaction,
// begun by prepareUpdate and committed by doneUpdate only when the reply was
// read to its end and held at least one "chilton" element; otherwise the
// handler rolls it back when it is destroyed.
class ChiltonCatalogXmlHandler : public QXmlDefaultHandler {
public:
    ChiltonCatalogXmlHandler();
    ~ChiltonCatalogXmlHandler() override;

    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
        const QXmlAttributes& atts) override;
    bool endElement(
        const QString& namespaceURI, const QString& localName, const QString& qName) override;
    bool fatalError(const QXmlParseException& exception) override;

    bool prepareUpdate();
    // Commits what the parse stored; false, with nothing changed, when the
    // reply was broken or held no "chilton" element.
    bool doneUpdate();

    // A null name, characteristic or unit is stored as NULL, which the table
    // refuses; a null number is stored as NULL.
    void processOne(int id, const QString& name, const QString& fname, const QString& unit,
        const Real& min, const Real& max, const Real& exp);

private:
    QString attrText(const QString& name) const;
    Real attrReal(const QString& name) const;

    QXmlAttributes attr;
    QSqlDatabase dbh;
    std::unique_ptr<SqlTransaction> transaction;
    QSqlQuery insert;
    int catalogElements = 0;
    bool broken = false;
};

QT_WARNING_POP
