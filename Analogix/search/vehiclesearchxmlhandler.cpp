/*
 * SAX callbacks fill one reply record. Each start tag stores its attributes in attr for intAttr
 * and textAttr to read. The lower-cased tag name then decides what is set: the result fields, the
 * vehicles summary, or a new entry in the vehicle list. endElement, characters and fatalError
 * accept everything, and characters only gathers text into currentText. The getters read back the
 * record, and responseAppend copies into an AnalogTable those listed vehicles that checkDupes
 * finds missing from it.
 */
#include "vehiclesearchxmlhandler.h"

#include "analogtable.h"

#include <TorvaLog/logger.h>

// The Qt SAX classes used here are deprecated, so deprecation warnings are silenced for the whole
// file.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

VehicleSearchXmlHandler::VehicleSearchXmlHandler()
{
    clear();
}

void VehicleSearchXmlHandler::clear()
{
    // -1 marks an absent number, which is also the default intAttr returns.
    _code = -1;
    _rid = -1;
    _scode = -1;
    _state = -1;
    _total = -1;
    _msg.clear();
    _smsg.clear();
    list.clear();
}

// Finds the attribute by its exact name and parses it in base 10. For example, "2015" gives 2015,
// while a missing attribute, "" or "n/a" gives -1.
int VehicleSearchXmlHandler::intAttr(const QString& name) const
{
    const int at = attr.index(name);
    if (at < 0)
        return -1;
    bool ok = false;
    const int value = attr.value(at).toInt(&ok, 10);
    return ok ? value : -1;
}

QString VehicleSearchXmlHandler::textAttr(const QString& name) const
{
    const int at = attr.index(name);
    // A missing attribute gives a null QString.
    return at < 0 ? QString() : attr.value(at);
}

bool VehicleSearchXmlHandler::startElement(const QString&, const QString&, const QString& qName,
                                           const QXmlAttributes& atts)
{
    LOG_DEBUG() << "VehicleSearch xml " << qName;
    // The attributes are kept so that the two helpers read those of the current element.
    attr = atts;
    // Comparison is done in lower case, so "Vehicle" and "VEHICLE" both match "vehicle".
    const QString name = qName.toLower();
    if (name == QLatin1String("search")) {
        // the root carries nothing
    } else if (name == QLatin1String("result")) {
        _msg = textAttr(QStringLiteral("msg"));
        _code = intAttr(QStringLiteral("code"));
        _state = intAttr(QStringLiteral("state"));
        _rid = intAttr(QStringLiteral("request_id"));
    } else if (name == QLatin1String("vehicles")) {
        _total = intAttr(QStringLiteral("total"));
        _scode = intAttr(QStringLiteral("searchresult"));
        _smsg = textAttr(QStringLiteral("searchmsg"));
    } else if (name == QLatin1String("vehicle")) {
        vehicle_t v;
        v.brand = textAttr(QStringLiteral("brand"));
        v.model = textAttr(QStringLiteral("model"));
        v.equipment = textAttr(QStringLiteral("equipment"));
        v.body = textAttr(QStringLiteral("body"));
        v.trans = textAttr(QStringLiteral("trans"));
        v.actuality = textAttr(QStringLiteral("actuality"));
        v.state = textAttr(QStringLiteral("state"));
        v.location = textAttr(QStringLiteral("location"));
        v.condition = textAttr(QStringLiteral("condition"));
        v.url = textAttr(QStringLiteral("url"));
        v.year = intAttr(QStringLiteral("year"));
        bool ok = false;
        // cost, power and mileage are set only when their text parses as an integer. For example,
        // "350000" sets the cost, while "350 000" leaves the default-constructed value.
        int value = textAttr(QStringLiteral("cost")).toInt(&ok, 10);
        if (ok)
            v.cost.let(static_cast<long>(value), 0);
        value = textAttr(QStringLiteral("power")).toInt(&ok, 10);
        if (ok)
            v.power.let(value);
        value = textAttr(QStringLiteral("mileage")).toInt(&ok, 10);
        if (ok)
            v.mileage.let(value);
        // Every vehicle element adds an entry, even one with no attributes, and identical vehicles
        // in one reply are all listed.
        list.append(v);
    } else {
        LOG_DEBUG() << "invalid tag:" << qName;
    }
    // Gathered text restarts at each element, so currentText holds only what followed the latest
    // start tag.
    currentText.clear();
    return true;
}

bool VehicleSearchXmlHandler::endElement(const QString&, const QString&, const QString&)
{
    return true;
}

bool VehicleSearchXmlHandler::characters(const QString& ch)
{
    currentText += ch;
    return true;
}

bool VehicleSearchXmlHandler::fatalError(const QXmlParseException&)
{
    return true;
}

int VehicleSearchXmlHandler::responseCode() const
{
    return _code;
}

QString VehicleSearchXmlHandler::responseMessage() const
{
    return _msg;
}

int VehicleSearchXmlHandler::responseRequestId() const
{
    return _rid;
}

int VehicleSearchXmlHandler::responseSearchCode() const
{
    return _scode;
}

QString VehicleSearchXmlHandler::responseSearchMessage() const
{
    return _smsg;
}

int VehicleSearchXmlHandler::responseSearchState() const
{
    return _state;
}

int VehicleSearchXmlHandler::responseTotalFoundVehicles() const
{
    return _total;
}

int VehicleSearchXmlHandler::responseInListVehicles() const
{
    // The number of vehicle elements read, which may differ from the total the server reported.
    return list.size();
}

// Compares twelve fields of the vehicle with every line of the table; condition and mileage take
// no part. It returns false at the first line that matches in all twelve, and true for an empty
// table.
bool VehicleSearchXmlHandler::checkDupes(vehicle_t& v, AnalogTable& tbl)
{
    QString text;
    Money price;
    Real number;
    for (int i = 0; i < tbl.lineCount(); ++i) {
        if (tbl.getBrand(i, text) != v.brand || tbl.getModel(i, text) != v.model
            || tbl.getBody(i, text) != v.body || !(tbl.getPriceSource(i, price) == v.cost)
            || tbl.getYear(i) != v.year || tbl.getEquipment(i, text) != v.equipment
            || !(tbl.getPower(i, number) == v.power) || tbl.getTransmission(i, text) != v.trans
            || tbl.getLocation(i, text) != v.location || tbl.getActuality(i, text) != v.actuality
            || tbl.getState(i, text) != v.state || tbl.getSource(i, text) != v.url)
            continue;
        return false;
    }
    return true;
}

bool VehicleSearchXmlHandler::responseAppend(AnalogTable& tbl)
{
    // Each vehicle is checked against the table, including lines added earlier in this loop, so
    // two equal vehicles in one reply produce one line.
    for (vehicle_t& v : list) {
        if (!checkDupes(v, tbl))
            continue;
        tbl.insertLine();
        // The fields are written to the last line, lineCount() - 1.
        const int line = tbl.lineCount() - 1;
        tbl.setBrand(line, v.brand);
        tbl.setModel(line, v.model);
        tbl.setBody(line, v.body);
        tbl.setPriceSource(line, v.cost);
        tbl.setYear(line, v.year);
        tbl.setEquipment(line, v.equipment);
        tbl.setPower(line, v.power);
        tbl.setTransmission(line, v.trans);
        tbl.setLocation(line, v.location);
        tbl.setActuality(line, v.actuality);
        tbl.setState(line, v.state);
        tbl.setSource(line, v.url);
        tbl.setMileage(line, v.mileage);
    }
    // Returns true whatever was added, including when nothing was.
    return true;
}

QT_WARNING_POP
