#pragma once

#include "base/real.h"
#include "catalog/download/catalogmergetable.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QXmlDefaultHandler>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// Reads the vehicle catalog document of the catalogue server and merges it
// into the vehicle tables by name (and parent): a local row with the name of
// a server item takes the item's server id, other items are added, and rows
// the server no longer lists or that were added by hand stay.
//
// The document is read whole before anything is written, and the merge runs
// in one transaction that is rolled back when it cannot complete, so a reply
// that cannot be imported leaves the tables as they were.
class VehicleXmlHandler : public QXmlDefaultHandler {
public:
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
        const QXmlAttributes& atts) override;
    bool endElement(
        const QString& namespaceURI, const QString& localName, const QString& qName) override;
    bool characters(const QString& ch) override;
    bool fatalError(const QXmlParseException& exception) override;

    // A well-formed document with the root element "vehicle".
    bool isComplete() const;

    // Merges what the parse read in one transaction; false, with the
    // transaction rolled back, when the merge could not complete.
    bool merge();

    // The steps of the merge, run inside its transaction; false when a
    // statement fails.
    bool prepareUpdate();
    bool doneUpdate();

    bool processType(int id, const Real& treadMinHeight, const QString& name);
    bool processBody(int id, int typeId, const QString& name);
    bool processBrand(int id, int typeId, const QString& name);
    bool processModel(int id, int brandId, const QString& name);
    bool processTrans(int id, const QString& name);

    int getVehicleType(int vt_gid) const;
    int getVehicleBrand(int vb_gid) const;

private:
    enum itemkind_t { TYPE, BODY, BRAND, MODEL, TRANS };
    struct Item {
        itemkind_t kind;
        int id;
        int parent;
        Real tread;
        QString name;
    };

    int attrInt(const QString& name) const;

    QString currentText;
    QXmlAttributes attr;
    QSqlDatabase dbh;

    QList<Item> items;
    // The tables as the merge in progress finds and leaves them.
    CatalogMergeTable types { QStringLiteral("vehicletype"), QStringLiteral("id_vt"),
        QStringLiteral("vt_gid"), QString(), QStringLiteral("treadminh") };
    CatalogMergeTable bodies { QStringLiteral("vehiclebodytype"), QStringLiteral("id_vbt"),
        QStringLiteral("vbt_gid"), QStringLiteral("id_vt") };
    CatalogMergeTable brands { QStringLiteral("vehiclebrand"), QStringLiteral("id_vb"),
        QStringLiteral("vb_gid"), QStringLiteral("id_vt") };
    CatalogMergeTable models { QStringLiteral("vehiclemodel"), QStringLiteral("id_vm"),
        QStringLiteral("vm_gid"), QStringLiteral("id_vb") };
    CatalogMergeTable transmissions { QStringLiteral("transmission"), QStringLiteral("id_trans"),
        QStringLiteral("trans_gid") };
    QString root;
    bool broken = false;
};

QT_WARNING_POP
