#pragma once

#include "kelmorac_export.h"

#include <QString>

class Money;
class Real;

// Numbers as the screen shows them and reads them back from what the user
// types: in the user's locale, with its digit grouping and decimal separator,
// so that every number on a page looks alike. Reading is the number fields'
// own (TypedNumber), so that a page reads what its field takes, and whatever
// is shown here reads back to the same value. Evaluation files and report
// tags keep their own forms (TagUtils).
class KELMORAC_EXPORT NumberText {
public:
    // Empty for a null value or the absent integer -1.
    static QString money(const Money& value);
    static QString real(const Real& value);
    static QString integer(int value);

    // A null value, or -1, when the text is empty or no number; `ok` may be
    // null.
    static Money toMoney(const QString& text, bool* ok = nullptr);
    static Real toReal(const QString& text, bool* ok = nullptr);
    static int toInteger(const QString& text, bool* ok = nullptr);
};
