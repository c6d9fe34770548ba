#pragma once

#include <QString>
#include <QStringList>

class AnalogTable;

// What the analog search tests share beside the stand-in server.
namespace SearchFixture {

// One line per analog: the fields the search fills, in the order brand,
// model, equipment, body, transmission, condition, actuality, state,
// location, source, year, power, mileage, source price; null numbers read
// "null".
QStringList lines(const AnalogTable& table);

} // namespace SearchFixture
