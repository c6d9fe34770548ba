#pragma once

#include "kelmoraw_export.h"

#include <QDate>
#include <QDateEdit>

// A date field that remembers its unchanged date and may be empty. An empty
// field stands for an absent date: the program shows one by giving an invalid
// date, the user by clearing the text, and getDate then gives an invalid date.
// Dates are typed or picked in the calendar, never stepped. Typing is limited
// to 01.01.1900 up to the day of entry; a date set by the program is shown as
// given.
class KELMORAW_EXPORT DateEditWidget : public QDateEdit {
    Q_OBJECT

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

    // True when the shown date (or the empty state) differs from the one
    // remembered, and always after setModified(true).
    bool isModified() const;
    // true forgets the remembered date; false remembers the shown one.
    void setModified(bool flag);

    QValidator::State validate(QString& input, int& pos) const override;

protected:
    StepEnabled stepEnabled() const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setup();
    // The shown date, invalid when the field is empty.
    QDate shown() const;
    // Shows the date (empty for an invalid one) within limits that hold it.
    void place(const QDate& date);
    // Ends typing that began in the empty field: the range closes again at
    // the limit, and a date after it is corrected to it.
    void closeTypedRange();
    void remember();

    QDate oldValue;
    // Invalid: the day of entry.
    QDate ceiling;
    bool typingFromEmpty = false;
    bool nullAsToday;
    bool remembered;
};
