#pragma once

#include "kelmoraw_export.h"

#include <QValidator>

class QLineEdit;

// A validator of a number field that also tells what the field shows once it
// is left: the number the text reads as, in the form the program prints it,
// so that what the field shows is what the page reads.
class KELMORAW_EXPORT NumberValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    // False when the text, fixed up as leaving the field fixes it, is no
    // number the field holds; else `out` is the text the field then shows
    // (empty for nothing at all).
    bool shown(const QString& text, QString& out) const;

protected:
    // Sets the validator on the field, which owns it, and makes the field
    // keep what it holds (NumberField).
    static void put(QLineEdit& field, NumberValidator* validator);

private:
    // The printed form of an acceptable text.
    virtual QString printed(const QString& acceptable) const = 0;
};
