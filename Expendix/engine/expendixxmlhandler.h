#pragma once

#include "base/real.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QXmlDefaultHandler>

#include <memory>

class SqlTransaction;

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// Reads the market-cost coefficient catalog of the catalogue server into
// expendix_model (a pair per local vehicle model, matched by the server's
// model id) and expendix_other (named entries per local vehicle type).
//
// Both tables are replaced in one transaction, begun by prepareUpdate and
// committed by doneUpdate only when the reply was read to its end and held
// at least one catalog element; otherwise the handler rolls it back when it
// is destroyed. The server's model and type ids are looked up in maps read
// once, so the import stays linear in the reply's size.
class ExpendixXmlHandler : public QXmlDefaultHandler {
public:
    ExpendixXmlHandler();
    ~ExpendixXmlHandler() override;

    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
        const QXmlAttributes& atts) override;
    bool endElement(
        const QString& namespaceURI, const QString& localName, const QString& qName) override;
    bool characters(const QString& ch) override;
    bool fatalError(const QXmlParseException& exception) override;

    bool prepareUpdate();
    // Commits what the parse stored; false, with nothing changed, when the
    // reply was broken or held no catalog element.
    bool doneUpdate();

    void processModel(int id, const Real& Kt, const Real& Lt);
    void processOther(int id, int type, const Real& Kt, const Real& Lt, const QString& name);
    // The local vehicle-type id of the server's one; -1 when there is none.
    int getVehicleType(int vt_gid) const;

private:
    // The attribute as an integer; false when it is absent or no integer.
    bool attrInt(const QString& name, int& value) const;
    // The attribute as a finite number; null when absent or malformed.
    Real attrReal(const QString& name) const;
    bool readIds(const QString& statement, QHash<int, int>& ids);

    QString currentText;
    QXmlAttributes attr;
    QSqlDatabase dbh;
    std::unique_ptr<SqlTransaction> transaction;
    QSqlQuery insertModel;
    QSqlQuery insertOther;
    QHash<int, int> localModels;
    QHash<int, int> localTypes;
    int catalogElements = 0;
    bool broken = false;
};

QT_WARNING_POP
