#pragma once

#include "kelmoraw_export.h"

#include "fields/refusalmark.h"

#include <QObject>
#include <QString>

class Money;
class QLineEdit;
class Real;

// Keeps a number field (a line edit with a NumberValidator) showing what it
// holds. When it is left, or read while it is being typed in, a number is
// shown in the form the program prints it ("1 500 000," becomes
// "1 500 000"); text that is no number ("1 000 00") gives way to the number
// the field held before, and the field is marked as refused until it is
// typed in again. Return on such a text restores it too and goes no further,
// so that a dialog is not closed on it. The readers settle the field first,
// so that a page reads what the field shows after it, whatever the focus.
class KELMORAW_EXPORT NumberField : public QObject {
    Q_OBJECT

public:
    // Attached once to a field by its validator.
    static void attach(QLineEdit& field);

    // Settles the field (when it is a number field) and reads what it shows.
    static Money money(QLineEdit& field);
    static Real real(QLineEdit& field);
    // -1 when empty or no number.
    static int integer(QLineEdit& field);
    // The whole rubles of an amount, its kopecks dropped; -1 when empty or no
    // amount (MoneyValidator::readRubles).
    static int rubles(QLineEdit& field);
    // Settles the field; false when its text was no number and was replaced.
    static bool settle(QLineEdit& field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit NumberField(QLineEdit& field);

    bool settle();
    // Shows the text, keeping the field's modified flag.
    void show(const QString& text);
    void unmark();

    QLineEdit& field;
    RefusalMark mark;
    // The text the field shows for the number it holds.
    QString held;
    // The change of the text under way is the user's.
    bool typed = false;
};
