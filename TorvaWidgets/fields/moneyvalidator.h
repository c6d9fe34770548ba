#pragma once

#include "kelmoraw_export.h"

#include "fields/numbervalidator.h"

class QLineEdit;

// Lets a line edit hold only what reads as an amount of money, as it is
// typed or pasted: digits, with group separators between them (the locale's,
// or a plain or no-break space, as people type them) and three digits in
// each group after the first, one decimal separator (the locale's, or a
// point or a comma where the locale does not group with it) followed by at
// most two kopeck digits, and a leading minus sign where a negative amount is
// meaningful. What the field shows is then what
// NumberText::toMoney reads; once left, it shows the amount as the program
// prints it. A field of whole rubles takes the kopecks too, so that they
// never join the rubles, but no more rubles than an int holds; readRubles
// reads it as its whole rubles, and so it is shown once left.
class KELMORAW_EXPORT MoneyValidator : public NumberValidator {
    Q_OBJECT

public:
    enum Sign { Positive, Signed };
    enum Unit { Kopecks, WholeRubles };

    explicit MoneyValidator(Sign sign = Positive, Unit unit = Kopecks, QObject* parent = nullptr);

    // Installs a validator on the field, owned by it, and makes the field
    // keep what it holds (NumberField).
    static MoneyValidator* install(QLineEdit& field, Sign sign = Positive, Unit unit = Kopecks);
    // The whole rubles of the amount the text shows, its kopecks dropped
    // ("30 000 000,50" reads 30000000); -1 when the text is empty, is not an
    // amount or has more rubles than an int holds.
    static int readRubles(const QString& text);

    State validate(QString& input, int& pos) const override;
    // Puts zero rubles before kopecks typed without them (",50" becomes
    // "0,50"); what is no amount yet stays as it is, for the field to
    // refuse.
    void fixup(QString& input) const override;

private:
    QString printed(const QString& acceptable) const override;

    Sign sign;
    Unit unit;
};
