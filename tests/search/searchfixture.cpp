/*
 * Flattens an analog table into one pipe-joined string per line, so search tests can compare a
 * whole table with a single comparison of string lists. Numbers and money that are null are
 * written as the word null.
 */
#include "searchfixture.h"

#include "analogtable.h"

namespace SearchFixture {

QStringList lines(const AnalogTable& table)
{
    QStringList result;
    for (int i = 0; i < table.lineCount(); ++i) {
        QString s;
        QStringList fields;
        fields << table.getBrand(i, s) << table.getModel(i, s) << table.getEquipment(i, s)
               << table.getBody(i, s) << table.getTransmission(i, s) << table.getCondition(i, s)
               << table.getActuality(i, s) << table.getState(i, s) << table.getLocation(i, s)
               << table.getSource(i, s) << QString::number(table.getYear(i));
        Real r;
        table.getPower(i, r);
        // A null power or mileage is written as null rather than a number, so an absent value
        // differs from zero. The same Real r is filled again for mileage.
        fields << (r.isNull() ? QStringLiteral("null") : QString::number(r.getVal()));
        table.getMileage(i, r);
        fields << (r.isNull() ? QStringLiteral("null") : QString::number(r.getVal()));
        Money m;
        table.getPriceSource(i, m);
        fields << (m.isNull() ? QStringLiteral("null") : m.toString(s, Money::SIMPLEDIGITAL));
        result << fields.join(QLatin1Char('|'));
    }
    return result;
}

} // namespace SearchFixture
