#pragma once

#include "base/money.h"
#include "base/real.h"

#include <QList>
#include <QString>
#include <QXmlDefaultHandler>

class AnalogTable;

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// Reads one reply of the analog search script into the reply record: the
// result, the job's outcome and the vehicles found. Element names count
// whatever their case, attribute names only as written; every occurrence of
// an element sets all its values anew, the absent or unreadable ones to
// their defaults.
class VehicleSearchXmlHandler : public QXmlDefaultHandler
{
public:
    struct vehicle_t
    {
        QString brand;
        QString model;
        QString equipment;
        QString body;
        QString trans;
        QString actuality;
        QString state;
        QString location;
        QString condition;
        QString url;
        int year = -1;
        Money cost;
        Real power;
        Real mileage;
    };

    VehicleSearchXmlHandler();

    void clear();

    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& atts) override;
    bool endElement(const QString& namespaceURI, const QString& localName,
                    const QString& qName) override;
    bool characters(const QString& ch) override;
    bool fatalError(const QXmlParseException& exception) override;

    int responseCode() const;
    QString responseMessage() const;
    int responseRequestId() const;
    int responseSearchCode() const;
    QString responseSearchMessage() const;
    int responseSearchState() const;
    int responseTotalFoundVehicles() const;
    int responseInListVehicles() const;

    // Appends the listed vehicles that the table does not hold yet.
    bool responseAppend(AnalogTable& tbl);
    // True when no line of the table equals the vehicle.
    bool checkDupes(vehicle_t& v, AnalogTable& tbl);

private:
    int intAttr(const QString& name) const;
    QString textAttr(const QString& name) const;

    QString currentText;
    QXmlAttributes attr;
    int _code;
    int _rid;
    int _scode;
    int _state;
    int _total;
    QString _msg;
    QString _smsg;
    QList<vehicle_t> list;
};

QT_WARNING_POP
