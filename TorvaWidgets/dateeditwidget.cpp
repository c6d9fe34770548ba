#include "dateeditwidget.h"

#include <QCalendarWidget>
#include <QKeyEvent>

namespace {

const QDate lowestTyped(1900, 1, 1);
const QDate defaultDate(2000, 1, 1);
// Shown as the empty field; the day before the lowest date holds that place.
const QString emptyText = QStringLiteral(" ");

} // namespace

DateEditWidget::DateEditWidget(QWidget* parent)
    : QDateEdit(parent)
{
    setup();
}

DateEditWidget::DateEditWidget(const QDate& date, QWidget* parent)
    : QDateEdit(date, parent)
{
    setup();
}

void DateEditWidget::setup()
{
    oldValue = QDate();
    remembered = false;
    nullAsToday = false;
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The calendar is made when it first opens (see mousePressEvent): a
    // window holds many date fields, and each calendar is a large widget.
    setCalendarPopup(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setSpecialValueText(emptyText);
    place(QDate());
    remember();
    connect(this, &QAbstractSpinBox::editingFinished, this, &DateEditWidget::closeTypedRange);
}

void DateEditWidget::closeTypedRange()
{
    if (!typingFromEmpty)
        return;
    typingFromEmpty = false;
    const QDate limit = ceiling.isValid() ? ceiling : QDate::currentDate();
    const QDate typed = shown();
    place(typed.isValid() && typed > limit ? limit : typed);
}

QDate DateEditWidget::shown() const
{
    const QDate value = date();
    return value == minimumDate() ? QDate() : value;
}

void DateEditWidget::place(const QDate& value)
{
    QDate low = lowestTyped;
    QDate high = ceiling.isValid() ? ceiling : QDate::currentDate();
    if (value.isValid()) {
        low = qMin(low, value);
        high = qMax(high, value);
    }
    const QDate emptyMark = low.addDays(-1);
    setDateRange(emptyMark, high);
    QDateEdit::setDate(value.isValid() ? value : emptyMark);
}

void DateEditWidget::remember()
{
    oldValue = shown();
    remembered = true;
}

void DateEditWidget::setDate(const QDate& value)
{
    if (value.isValid()) {
        place(value);
        remember();
    } else if (nullAsToday) {
        setToday();
    } else {
        place(QDate());
        remember();
    }
}

QDate& DateEditWidget::getDate(QDate& retval) const
{
    retval = shown();
    return retval;
}

void DateEditWidget::setToday()
{
    place(QDate::currentDate());
    remember();
}

void DateEditWidget::setDefaultDate()
{
    place(defaultDate);
    remember();
}

void DateEditWidget::setCeiling(const QDate& date)
{
    ceiling = date;
    place(shown());
}

void DateEditWidget::setNullAsToday(bool flag)
{
    nullAsToday = flag;
}

bool DateEditWidget::isModified() const
{
    return !remembered || shown() != oldValue;
}

void DateEditWidget::setModified(bool flag)
{
    if (flag) {
        oldValue = QDate();
        remembered = false;
    } else {
        remember();
    }
}

QAbstractSpinBox::StepEnabled DateEditWidget::stepEnabled() const
{
    return StepNone;
}

QValidator::State DateEditWidget::validate(QString& input, int& pos) const
{
    if (input.trimmed().isEmpty())
        return QValidator::Acceptable;
    return QDateEdit::validate(input, pos);
}

QDateTime DateEditWidget::dateTimeFromText(const QString& text) const
{
    if (text.trimmed().isEmpty())
        return minimumDateTime();
    return QDateEdit::dateTimeFromText(text);
}

void DateEditWidget::focusInEvent(QFocusEvent* event)
{
    // The upper limit is the day of entry, not the day the field was made.
    place(shown());
    QDateEdit::focusInEvent(event);
}

void DateEditWidget::keyPressEvent(QKeyEvent* event)
{
    // Typing into an empty field starts from today's date, day first, as the
    // empty text has no sections to type over.
    const QString text = event->text();
    if (!shown().isValid() && !text.isEmpty() && text.at(0).isDigit()) {
        // Until the year is typed a day or month may lie after the limit
        // (the 28th typed on the 14th): the range stays open while typing,
        // and closes when editing finishes.
        const QDate limit = ceiling.isValid() ? ceiling : QDate::currentDate();
        place(qMin(QDate::currentDate(), limit));
        setMaximumDate(QDate(7999, 12, 31));
        typingFromEmpty = true;
        setSelectedSection(QDateTimeEdit::DaySection);
    }
    QDateEdit::keyPressEvent(event);
}

void DateEditWidget::mousePressEvent(QMouseEvent* event)
{
    // The popup calendar is the field's child once made.
    if (!findChild<QCalendarWidget*>()) {
        calendarWidget()->setFirstDayOfWeek(Qt::Monday);
        calendarWidget()->setStyleSheet(QStringLiteral("background-color: palette(base);"));
    }
    QDateEdit::mousePressEvent(event);
    // The calendar of an empty field opens on the current month.
    if (!shown().isValid() && calendarWidget()) {
        const QDate today = QDate::currentDate();
        calendarWidget()->setCurrentPage(today.year(), today.month());
    }
}

bool DateEditWidget::focusNextPrevChild(bool next)
{
    // An empty field has no sections to step through: Tab leaves it.
    if (!shown().isValid())
        return QWidget::focusNextPrevChild(next);
    return QDateEdit::focusNextPrevChild(next);
}
