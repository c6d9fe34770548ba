#pragma once

#include "catalog/download/catalogmergetable.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QXmlDefaultHandler>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// Reads the identity-document kinds of the catalogue server and merges them
// into peopleidentdoc by exact name: a known name takes the server's id, a
// new one is added, and a name the server no longer delivers stays, marked 0
// in "loaded" and without a server id.
//
// The document is read whole before anything is written and merged in one
// transaction that is rolled back when it cannot complete.
class PeopleXmlHandler : public QXmlDefaultHandler {
public:
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
        const QXmlAttributes& atts) override;
    bool endElement(
        const QString& namespaceURI, const QString& localName, const QString& qName) override;
    bool characters(const QString& ch) override;
    bool fatalError(const QXmlParseException& exception) override;

    // A well-formed document with the root element "people".
    bool isComplete() const;

    // Merges what the parse read in one transaction; false, with the
    // transaction rolled back, when a statement fails or the merge cannot
    // complete.
    bool merge();

protected:
    // The steps of the merge, run inside its transaction; false when a
    // statement fails.
    bool prepareUpdate();
    bool doneUpdate();
    bool processIdentDoc(int id, const QString& name);

private:
    QString currentText;
    QXmlAttributes attr;
    QSqlDatabase dbh;

    QList<QPair<int, QString>> kinds;
    // The table as the merge in progress finds and leaves it.
    CatalogMergeTable identDocs { QStringLiteral("peopleidentdoc"), QStringLiteral("id_ident"),
        QStringLiteral("ident_gid") };
    QString root;
    bool broken = false;
};

QT_WARNING_POP
