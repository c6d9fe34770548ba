#include "fields/dateeditwidget.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

const QDate lowestTyped(1900, 1, 1);
const QDate defaultDate(2000, 1, 1);
// Shown as the empty field; the day before the lowest date holds that place.
const QString emptyText = QStringLiteral(" ");
const QString dateFormat = QStringLiteral("dd.MM.yyyy");

// The calendar's days on the base colour, whatever the field's own colour;
// the header keeps the highlight colours, so that month and year show.
const QString calendarStyle = QStringLiteral(
    "QCalendarWidget QWidget { background-color: palette(base); color: palette(text); }\n"
    "QCalendarWidget QWidget#qt_calendar_navigationbar, QCalendarWidget QToolButton {"
    " background-color: palette(highlight); color: palette(highlighted-text); }");

bool isSeparator(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('/');
}

// A whole date as people type it: "15.03.2015", "5.3.2015" or "15032015".
const QRegularExpression& wholeDotted()
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})[.,/](\\d{1,2})[.,/](\\d{4})$"));
    return re;
}

const QRegularExpression& wholeDigits()
{
    static const QRegularExpression re(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    return re;
}

// The beginning of such a date.
bool isDateBeginning(const QString& text)
{
    static const QRegularExpression dotted(
        QStringLiteral("^\\d{1,2}([.,/](\\d{0,2}([.,/]\\d{0,4})?)?)?$"));
    static const QRegularExpression digits(QStringLiteral("^\\d{0,8}$"));
    return dotted.match(text).hasMatch() || digits.match(text).hasMatch();
}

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
    setDisplayFormat(dateFormat);
    // The calendar is made when it first opens (see mousePressEvent): a
    // window holds many date fields, and each calendar is a large widget.
    setCalendarPopup(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setSpecialValueText(emptyText);
    place(QDate());
    remember();
    connect(this, &QDateTimeEdit::dateChanged, this, [this]() { setRefused(false); });
}

QDate DateEditWidget::shown() const
{
    const QDate value = date();
    return value == emptyMark ? QDate() : value;
}

QDate DateEditWidget::lowest() const
{
    return floor.isValid() ? floor : lowestTyped;
}

QDate DateEditWidget::highest() const
{
    return ceiling.isValid() ? ceiling : QDate::currentDate();
}

void DateEditWidget::place(const QDate& value)
{
    QDate low = lowest();
    QDate high = qMax(low, highest());
    if (value.isValid()) {
        low = qMin(low, value);
        high = qMax(high, value);
    }
    emptyMark = low.addDays(-1);
    setDateRange(emptyMark, high);
    QDateEdit::setDate(value.isValid() ? value : emptyMark);
    // The day that marks the empty field is not offered in the calendar.
    if (QCalendarWidget* calendar = findChild<QCalendarWidget*>()) {
        // The calendar's selection would set the field.
        const QSignalBlocker quiet(calendar);
        calendar->setMinimumDate(low);
    }
}

void DateEditWidget::remember()
{
    oldValue = shown();
    remembered = true;
}

void DateEditWidget::setDate(const QDate& value)
{
    setRefused(false);
    if (value.isValid()) {
        place(floor.isValid() ? qMax(floor, value) : value);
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
    setRefused(false);
    const QDate today = QDate::currentDate();
    place(floor.isValid() ? qMax(floor, today) : today);
    remember();
}

void DateEditWidget::setDefaultDate()
{
    setRefused(false);
    place(floor.isValid() ? qMax(floor, defaultDate) : defaultDate);
    remember();
}

void DateEditWidget::setCeiling(const QDate& date)
{
    ceiling = date;
    place(shown());
}

void DateEditWidget::setFloor(const QDate& date)
{
    floor = date;
    QDate value = shown();
    if (value.isValid() && floor.isValid() && value < floor)
        value = floor;
    place(value);
}

bool DateEditWidget::isRefused() const
{
    return mark.isShown();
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

QDate DateEditWidget::typedDate(const QString& text) const
{
    const QString trimmed = text.trimmed();
    QRegularExpressionMatch match = wholeDotted().match(trimmed);
    if (!match.hasMatch())
        match = wholeDigits().match(trimmed);
    if (!match.hasMatch())
        return QDate();
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
    if (!date.isValid())
        return date;
    return qMax(lowest(), qMin(date, qMax(lowest(), highest())));
}

QValidator::State DateEditWidget::validate(QString& input, int& pos) const
{
    if (input.trimmed().isEmpty())
        return QValidator::Acceptable;
    if (typingWhole) {
        if (!isDateBeginning(input.trimmed()))
            return QValidator::Invalid;
        return typedDate(input).isValid() ? QValidator::Acceptable : QValidator::Intermediate;
    }
    return QDateEdit::validate(input, pos);
}

// A whole date outside the limits is moved to the nearer limit; anything else
// is left for the refusal, never turned into another date.
void DateEditWidget::fixup(QString& input) const
{
    const QDate date = typedDate(input);
    if (date.isValid())
        input = date.toString(dateFormat);
}

QDateTime DateEditWidget::dateTimeFromText(const QString& text) const
{
    if (text.trimmed().isEmpty())
        return QDateTime(emptyMark, QTime(0, 0));
    if (typingWhole) {
        const QDate date = typedDate(text);
        if (date.isValid())
            return QDateTime(date, QTime(0, 0));
    }
    return QDateEdit::dateTimeFromText(text);
}

void DateEditWidget::takeTyped()
{
    wholeSelected = false;
    movedOnByDigit = false;
    if (!typing)
        return;
    typing = false;
    if (typingWhole)
        setKeyboardTracking(true);
    typingWhole = false;
    const QString text = lineEdit()->displayText();
    if (text.trimmed().isEmpty()) {
        place(QDate());
        setRefused(false);
        return;
    }
    // A whole date, kept within the limits; the field shows it in its own
    // form.
    const QDate typed = typedDate(text);
    if (typed.isValid()) {
        place(typed);
        setRefused(false);
        return;
    }
    // The date the field had stays; the text that gives none goes.
    place(beforeTyping);
    setRefused(true);
}

void DateEditWidget::setRefused(bool flag)
{
    if (flag)
        mark.show(tr("Not a date: type it as 15.03.2015 or 15032015"));
    else
        mark.hide();
}

void DateEditWidget::focusInEvent(QFocusEvent* event)
{
    // The upper limit is the day of entry, not the day the field was made.
    place(shown());
    QDateEdit::focusInEvent(event);
}

void DateEditWidget::focusOutEvent(QFocusEvent* event)
{
    takeTyped();
    QDateEdit::focusOutEvent(event);
}

void DateEditWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        takeTyped();
        QDateEdit::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    const QChar typed = text.isEmpty() ? QChar() : text.at(0);
    QLineEdit* line = lineEdit();
    if (!typing
        && ((typed.isPrint() && !event->matches(QKeySequence::SelectAll))
            || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)) {
        typing = true;
        beforeTyping = shown();
        const bool selectedAll = line->selectedText().size() == line->text().size();
        if (typed.isDigit() && (!beforeTyping.isValid() || wholeSelected || selectedAll)) {
            // A digit typed into the empty field or over the whole text
            // begins a whole date, typed with or without separators, and
            // taken when the typing ends.
            typingWhole = true;
            setKeyboardTracking(false);
            line->selectAll();
        } else {
            // Section by section any date may pass on the way to the one
            // meant: the limits apply when the typing is taken.
            setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
            if (selectedAll)
                line->selectAll();
        }
    }
    // Select all takes the whole text, not the section the cursor is in.
    if (event->matches(QKeySequence::SelectAll)) {
        line->selectAll();
        wholeSelected = true;
        event->accept();
        return;
    }
    wholeSelected = false;
    if (typingWhole) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    // Section by section the field moves on by itself once a section is
    // full: the separator typed after it is the one already there.
    if (isSeparator(typed) && movedOnByDigit) {
        movedOnByDigit = false;
        event->accept();
        return;
    }
    const Section before = currentSection();
    QDateEdit::keyPressEvent(event);
    movedOnByDigit = typed.isDigit() && currentSection() != before;
}

void DateEditWidget::mousePressEvent(QMouseEvent* event)
{
    wholeSelected = false;
    // The popup calendar is the field's child once made.
    if (!findChild<QCalendarWidget*>()) {
        calendarWidget()->setFirstDayOfWeek(Qt::Monday);
        calendarWidget()->setStyleSheet(calendarStyle);
    }
    QDateEdit::mousePressEvent(event);
    if (QCalendarWidget* calendar = calendarWidget()) {
        {
            // The calendar's selection would set the field.
            const QSignalBlocker quiet(calendar);
            calendar->setMinimumDate(minimumDate().addDays(1));
        }
        // The calendar of an empty field opens on the current month.
        if (!shown().isValid()) {
            const QDate today = QDate::currentDate();
            calendar->setCurrentPage(today.year(), today.month());
        }
    }
}

bool DateEditWidget::focusNextPrevChild(bool next)
{
    // An empty field has no sections to step through, nor has a date typed
    // whole: Tab leaves it.
    if (!shown().isValid() || typingWhole)
        return QWidget::focusNextPrevChild(next);
    return QDateEdit::focusNextPrevChild(next);
}
