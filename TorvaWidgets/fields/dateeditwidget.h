#pragma once

#include "kelmoraw_export.h"

#include "fields/refusalmark.h"

#include <QDate>
#include <QDateEdit>

// A date field that remembers its unchanged date and may be empty. An empty
// field stands for an absent date: the program shows one by giving an invalid
// date, the user by clearing the text, and getDate then gives an invalid date.
// Dates are typed or picked in the calendar, never stepped. Typing is limited
// to 01.01.1900 up to the day of entry; a date set by the program is shown as
// given. A whole date typed over the field may have the dots or not
// ("15.03.2015", "5.3.2015", "15032015"); a partial or impossible one is
// refused: the field keeps its date and shows a red frame until a date is
// given.
class KELMORAW_EXPORT DateEditWidget : public QDateEdit {
    Q_OBJECT
    // True while the field shows that a typed text was refused.
    Q_PROPERTY(bool refused READ isRefused)

public:
    explicit DateEditWidget(QWidget* parent = nullptr);
    // The date is not shown: the field starts empty like every other one.
    DateEditWidget(const QDate& date, QWidget* parent = nullptr);

    // Shows the date and remembers it. An invalid date empties the field, or
    // shows today when setNullAsToday(true) was called.
    void setDate(const QDate& date);
    // The shown date; an invalid date when the field is empty.
    QDate& getDate(QDate& retval) const;
    void setToday();
    void setDefaultDate();
    void setNullAsToday(bool flag);
    // The latest date that can be typed or picked, in place of the day of
    // entry; a date set by the program is still shown as given.
    void setCeiling(const QDate& date);
    // The earliest date the field holds, whether typed, picked or set by the
    // program; a date shown before it is raised to it. Invalid: none.
    void setFloor(const QDate& date);
    bool isRefused() const;

    // True when the shown date (or the empty state) differs from the one
    // remembered, and always after setModified(true).
    bool isModified() const;
    // true forgets the remembered date; false remembers the shown one.
    void setModified(bool flag);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    StepEnabled stepEnabled() const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setup();
    // The shown date, invalid when the field is empty.
    QDate shown() const;
    // Shows the date (empty for an invalid one) within limits that hold it.
    void place(const QDate& date);
    // The earliest and latest dates that typing gives.
    QDate lowest() const;
    QDate highest() const;
    // The date a whole typed text stands for, kept within the limits;
    // invalid for a partial or impossible date.
    QDate typedDate(const QString& text) const;
    // Takes what was typed: a whole date (kept within the limits) or the
    // empty field; anything else is refused, and the field shows the date it
    // had again.
    void takeTyped();
    void setRefused(bool flag);
    void remember();

    QDate oldValue;
    // Invalid: the day of entry.
    QDate ceiling;
    // Invalid: none.
    QDate floor;
    // The whole field is being typed over, separators as the user likes.
    bool typingWhole = false;
    // The user selected the whole text (the field would narrow it to a
    // section).
    bool wholeSelected = false;
    // The last digit filled a section and moved on to the next one.
    bool movedOnByDigit = false;
    // Keys have changed the text since the field last took what was typed;
    // the date shown before they did.
    bool typing = false;
    QDate beforeTyping;
    // The date that stands for the empty field, the day before the lowest.
    QDate emptyMark;
    // The red frame of a refused text.
    RefusalMark mark { *this, QStringLiteral("DateEditWidget") };
    bool nullAsToday;
    bool remembered;
};
