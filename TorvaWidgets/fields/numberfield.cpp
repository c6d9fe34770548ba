/*
 * Gives each line edit at most one NumberField, found as its direct child, which watches the
 * field's focus-out, its Return key and its text signals. The held text follows what the program
 * sets, while a user edit only clears the refusal mark. Settling asks the field's NumberValidator
 * for the final text. An acceptable text is replaced by its printed form, which becomes the held
 * text; anything else is replaced by the held text and marked refused. The static readers settle
 * first, then parse the text now shown through NumberText or MoneyValidator.
 */
#include "fields/numberfield.h"

#include "fields/moneyvalidator.h"
#include "fields/numbervalidator.h"

#include "base/money.h"
#include "base/numbertext.h"
#include "base/real.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

NumberField* numberFieldOf(const QLineEdit& field)
{
    // Only direct children count, so a keeper of some nested widget is never taken for this
    // field's.
    return field.findChild<NumberField*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

NumberField::NumberField(QLineEdit& field)
    : QObject(&field)
    , field(field)
    , mark(field, QStringLiteral("QLineEdit"))
    , held(field.text())
{
    field.installEventFilter(this);
    // A change the user makes is told by textEdited, just before
    // textChanged; the text the program sets is what the field holds.
    connect(&field, &QLineEdit::textEdited, this, [this]() {
        typed = true;
        unmark();
    });
    connect(&field, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Program changes, including show() from settle, arrive with typed false and become the
        // held text; a user change is skipped, and the flag is reset for the next change.
        if (!typed) {
            held = text;
            unmark();
        }
        typed = false;
    });
}

void NumberField::attach(QLineEdit& field)
{
    // Installing a validator again on the same field keeps the single keeper it already has.
    if (!numberFieldOf(field))
        new NumberField(field);
}

Money NumberField::money(QLineEdit& field)
{
    settle(field);
    return NumberText::toMoney(field.text());
}

Real NumberField::real(QLineEdit& field)
{
    settle(field);
    return NumberText::toReal(field.text());
}

int NumberField::integer(QLineEdit& field)
{
    settle(field);
    return NumberText::toInteger(field.text());
}

int NumberField::rubles(QLineEdit& field)
{
    settle(field);
    return MoneyValidator::readRubles(field.text());
}

bool NumberField::settle(QLineEdit& field)
{
    NumberField* keeper = numberFieldOf(field);
    // A field without a keeper has nothing to settle and counts as settled.
    return keeper ? keeper->settle() : true;
}

void NumberField::unmark()
{
    mark.hide();
    field.setProperty("refused", false);
}

bool NumberField::settle()
{
    const auto* validator = qobject_cast<const NumberValidator*>(field.validator());
    const QString text = field.text();
    QString shown;
    // Unchanged text needs no work: held "1 500" and text "1 500" return at once.
    if (!validator || text == held)
        return true;
    if (validator->shown(text, shown)) {
        if (shown != text)
            show(shown);
        held = shown;
        return true;
    }
    // show() fires textChanged, which unmarks, so the mark is set after it and stays.
    show(held);
    mark.show(tr("Not a number: the field keeps what it held"));
    field.setProperty("refused", true);
    return false;
}

void NumberField::show(const QString& text)
{
    // QLineEdit::setText resets the modified flag, so it is saved and put back.
    const bool modified = field.isModified();
    field.setText(text);
    field.setModified(modified);
}

bool NumberField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &field) {
        if (event->type() == QEvent::FocusOut) {
            settle();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Returning true consumes the key, so nothing behind the field acts on it.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !settle())
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
