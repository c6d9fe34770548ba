/*
 * Correction table keyed by analog power, carrying ratio and cost corrections. getKey formats the
 * analog's power through Real::toString. matchKey turns any text that reads as a finite number
 * into a 17-significant-digit form, so "150,0" and "150.0" both become "150" and match one row.
 */
#include "powercorrectiontable.h"

#include "analogtable.h"

#include "base/real.h"

#include <QLocale>

#include <cmath>

namespace {

// The locale's own form first, then the C form, then either decimal
// separator with the digit groups taken out.
bool readNumber(const QString& text, double& value)
{
    bool ok = false;
    value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    if (!ok) {
        QString plain = text;
        plain.remove(QLatin1Char(' '));
        plain.remove(QChar(0x00A0));
        plain.remove(QChar(0x202F));
        // With plain, no-break and narrow no-break spaces removed, "1 234,5" becomes "1234.5" for
        // the C locale.
        plain.replace(QLatin1Char(','), QLatin1Char('.'));
        value = QLocale::c().toDouble(plain, &ok);
    }
    return ok && std::isfinite(value);
}

} // namespace

PowerCorrectionTable::PowerCorrectionTable(EvaluationAnalogix& oru)
    : CorrectionTable(oru, QStringLiteral("МОЩНОСТЬ"), RATIO_AND_COST)
{
}

QString& PowerCorrectionTable::getKey(int j, QString& out) const
{
    Real power;
    return getAnalogTable().getPower(j, power).toString(out, true);
}

QString& PowerCorrectionTable::matchKey(const QString& value, QString& key) const
{
    double number = 0;
    if (value.isEmpty() || !readNumber(value, number))
        key = value;
    else
        key = QString::number(number, 'g', 17);
    return key;
}
