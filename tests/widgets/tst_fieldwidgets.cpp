/*
 * Qt Test cases for the program's input fields, driven as a user would, with simulated keys, mouse
 * clicks, wheel events and the clipboard inside a shown, active window. The date edit keeps a
 * remembered date, and its modified flag compares the shown date against that date. It also
 * enforces a floor and a ceiling, and it marks refused input through a "refused" property and a
 * red style. Money, real and count validators are installed on plain line edits and tested across
 * locales: what the field shows after leaving must be what NumberText or NumberField reads back.
 * Further cases cover the modified flags of combo, check, radio and text widgets, the WidgetUtils
 * lookup helpers, mandatory labels built from Informer reasons, and loading the Russian
 * translation. Tests that change the default QLocale save it and restore it before their first
 * assertion, because a failed check returns at once and would otherwise leave the locale changed
 * for later tests.
 */
#include "fields/checkboxwidget.h"
#include "fields/dateeditwidget.h"
#include "messagerecorder.h"
#include "fields/countvalidator.h"
#include "fields/moneyvalidator.h"
#include "fields/numberfield.h"
#include "fields/plaintexteditwidget.h"
#include "popupanswerer.h"
#include "fields/qcomboboxnowheel.h"
#include "fields/qlabelfixaspect.h"
#include "fields/radiobuttonwidget.h"
#include "fields/realvalidator.h"
#include "widgettesting.h"
#include "fields/widgetutils.h"

#include "base/informer.h"
#include "base/money.h"
#include "base/numbertext.h"
#include "base/real.h"
#include "catalog/simplevalcatalog.h"

#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

// Registers Real with the meta-type system so it can be a QTest data column and travel in a
// QVariant, as lookupReal_data does.
Q_DECLARE_METATYPE(Real)

namespace {

// The date that setDefaultDate is expected to give; dateModifiedRule compares against it.
const QDate defaultDate(2000, 1, 1);

// A three-entry catalog mapping names to 0.8, 1.0 and 1.2. lookupReal looks values up in it; for
// example, 1.2 must select the combo item whose text was added with 1.2.
class Coefficients : public SimpleValCatalog {
public:
    Coefficients()
    {
        add(QStringLiteral("низкий"), 0.8);
        add(QStringLiteral("средний"), 1.0);
        add(QStringLiteral("высокий"), 1.2);
    }
};

// Reads the text of the edit's inner QLineEdit, so the test sees exactly what is displayed. For an
// empty field the data rows expect a single space.
QString shownText(DateEditWidget& edit)
{
    return edit.findChild<QLineEdit*>()->text();
}

// Types into the date field as a person does: into the field, then either
// select all and erase, or the digits from the day on (the field moves from
// day to month to year itself); Return.
void typeDate(DateEditWidget& edit, const QString& text)
{
    // Dropping and retaking the focus produces a fresh focus-in event, even when the field already
    // had the focus from an earlier call.
    edit.clearFocus();
    edit.setFocus();
    if (text.isEmpty()) {
        // Ctrl+A selects the whole text so the following Backspace empties every section at once.
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&edit, Qt::Key_Backspace);
    } else {
        // Starting at the day section makes the typed digits fill day, month and year in that
        // order. For example, "03022011" becomes 3 February 2011.
        edit.setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(&edit, text);
    }
    // Return commits the typed text; the tests read the date only after this.
    QTest::keyClick(&edit, Qt::Key_Return);
}

// Types over the whole field as a person does: a click into its text,
// everything selected, the text typed, and Tab to leave the field.
void typeOver(DateEditWidget& edit, const QString& text)
{
    QLineEdit* line = edit.findChild<QLineEdit*>();
    // The click at x = 6 lands inside the text, well away from the calendar arrow at the right
    // edge, which other tests click at width - 4.
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(6, line->height() / 2));
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, text);
    // Leaving with Tab runs whatever the field does when it loses focus, such as taking or
    // refusing the text.
    QTest::keyClick(&edit, Qt::Key_Tab);
}

bool sendWheel(QWidget* target)
{
    // Sends one wheel notch downward (an angle delta of -120) at the widget's centre and reports
    // whether the widget accepted it. A false result means the event was left for the parent.
    const QPoint pos = target->rect().center();
    QWheelEvent wheel(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    return wheel.isAccepted();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and each name_data slot feeds
// rows to the slot of the same name through QFETCH.
class TestFieldWidgets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void dateSetRemembers_data();
    void dateSetRemembers();
    void dateModifiedRule();
    void dateUserEmptiesAndFills();
    void datePastTypedIntoEmptyField_data();
    void datePastTypedIntoEmptyField();
    void dateTypedAfterTodayIsLimited();
    void dateTypedAsPeopleType_data();
    void dateTypedAsPeopleType();
    void dateBadTypedRefused_data();
    void dateBadTypedRefused();
    void dateFloorHeld();
    void dateNotStepped();
    void dateCalendarOpensOnClick_data();
    void dateCalendarOpensOnClick();
    void dateCalendarHeaderShown();

    void moneyTypedOrPasted_data();
    void moneyTypedOrPasted();
    void moneyWhereCommasGroup_data();
    void moneyWhereCommasGroup();
    void leftFieldShowsWhatItHolds_data();
    void leftFieldShowsWhatItHolds();
    void printedReadsBack_data();
    void printedReadsBack();
    void returnOnNoNumberKeepsTheDialog_data();
    void returnOnNoNumberKeepsTheDialog();
    void realTypedOrPasted_data();
    void realTypedOrPasted();

    void flagsRaisedByCodeAndUser();
    void comboIgnoresWheel();
    void boilerplateEntryRequestsText();
    void labelKeepsAspect();

    void fillLookupKeepsShownText_data();
    void fillLookupKeepsShownText();
    void lookupByIdent();
    void lookupReal_data();
    void lookupReal();
    void mandatoryLabel_data();
    void mandatoryLabel();
    void mandatoryLabelTextKeepsTooltip();
    void russianTranslationBesideTheLibrary();
};

void TestFieldWidgets::initTestCase()
{
    // Test mode points QStandardPaths at test-only directories, so anything the widgets store
    // under standard locations stays apart from a real user's files.
    QStandardPaths::setTestModeEnabled(true);
}

void TestFieldWidgets::dateSetRemembers_data()
{
    // Each row gives the date set by code, whether a null date is to be shown as today, the date
    // getDate must return and write out, and the text the field must display.
    QTest::addColumn<QDate>("given");
    QTest::addColumn<bool>("nullAsToday");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<QString>("text");

    const QDate today = QDate::currentDate();
    const QDate future = today.addYears(2);
    QTest::newRow("date") << QDate(2015, 6, 30) << false << QDate(2015, 6, 30) << "30.06.2015";
    // A null date leaves the field empty and shown as a single space; an impossible date such as
    // 30 February is treated the same way.
    QTest::newRow("null stays empty") << QDate() << false << QDate() << " ";
    QTest::newRow("invalid stays empty") << QDate(2015, 2, 30) << false << QDate() << " ";
    QTest::newRow("null as today")
        << QDate() << true << today << today.toString(QStringLiteral("dd.MM.yyyy"));
    // A date two years ahead is kept when set by code, so the limit of today that applies to
    // typing does not cut dates the program sets.
    QTest::newRow("future date kept")
        << future << false << future << future.toString(QStringLiteral("dd.MM.yyyy"));
    QTest::newRow("old date kept")
        << QDate(1850, 3, 1) << false << QDate(1850, 3, 1) << "01.03.1850";
}

void TestFieldWidgets::dateSetRemembers()
{
    QFETCH(QDate, given);
    QFETCH(bool, nullAsToday);
    QFETCH(QDate, expected);
    QFETCH(QString, text);

    DateEditWidget edit;
    // A date is set first so every row replaces a filled field rather than starting from the
    // constructor's state.
    edit.setDate(QDate(2010, 1, 1));
    edit.setNullAsToday(nullAsToday);
    edit.setDate(given);
    // out starts at an unrelated date, so the second comparison proves getDate writes its result
    // into out even when that result is null.
    QDate out(1999, 9, 9);
    QCOMPARE(edit.getDate(out), expected);
    QCOMPARE(out, expected);
    QCOMPARE(shownText(edit), text);
    // Dates set by code never count as changes by the user.
    QVERIFY(!edit.isModified());
}

void TestFieldWidgets::dateModifiedRule()
{
    DateEditWidget edit;
    QDate out;
    QVERIFY2(!edit.getDate(out).isValid(), "a new date field is empty");
    QVERIFY(!edit.isModified());

    // The default date and today are both set by code, so neither may raise the modified flag.
    edit.setDefaultDate();
    QCOMPARE(edit.getDate(out), defaultDate);
    QVERIFY(!edit.isModified());
    edit.setToday();
    QCOMPARE(edit.getDate(out), QDate::currentDate());
    QVERIFY(!edit.isModified());

    edit.setDate(QDate(2020, 5, 17));
    // setModified(true) makes the field forget its remembered date, so it reports modified even
    // though the shown date has not changed.
    edit.setModified(true);
    QVERIFY2(edit.isModified(), "forgetting the date makes the field modified");
    // setModified(false) remembers the date now shown (17 May). The steps below then check the
    // flag against that date.
    edit.setModified(false);
    QVERIFY(!edit.isModified());

    // The calendar sets the date through the base class.
    static_cast<QDateEdit&>(edit).setDate(QDate(2020, 5, 18));
    QVERIFY(edit.isModified());
    static_cast<QDateEdit&>(edit).setDate(QDate(2020, 5, 17));
    QVERIFY2(!edit.isModified(), "back at the remembered date");

    // The same forget-and-remember rule must hold when the remembered value is an empty field.
    edit.setDate(QDate());
    edit.setModified(true);
    QVERIFY2(edit.isModified(), "an empty field can be forgotten too");
    edit.setModified(false);
    QVERIFY(!edit.isModified());
}

void TestFieldWidgets::dateUserEmptiesAndFills()
{
    QWidget window;
    DateEditWidget* edit = new DateEditWidget(&window);
    QVERIFY(WidgetTesting::showActive(window));

    // The field starts filled so that emptying it is a real change by the user.
    edit->setDate(QDate(2019, 4, 12));
    typeDate(*edit, QString());
    QDate out;
    // On failure, the message shows the text left in the field.
    QVERIFY2(!edit->getDate(out).isValid(), qPrintable(shownText(*edit)));
    QVERIFY2(edit->isModified(), "emptied by the user");
    edit->setModified(false);
    QVERIFY(!edit->isModified());

    // Digits only, with the field moving itself from day to month to year: 03 02 2011 is 3
    // February 2011.
    typeDate(*edit, QStringLiteral("03022011"));
    QCOMPARE(edit->getDate(out), QDate(2011, 2, 3));
    QVERIFY2(edit->isModified(), "filled by the user");
}

void TestFieldWidgets::datePastTypedIntoEmptyField_data()
{
    // ceilingDays is an offset from today for setCeiling. Zero means no ceiling is set, and then
    // the maximum is expected to be today.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<int>("ceilingDays");

    // Typing starts from today: a day after today's, in the current month,
    // lies beyond the limit until the month and year follow.
    QTest::newRow("day after today's") << "28012011" << QDate(2011, 1, 28) << 0;
    QTest::newRow("last day of a month") << "31012011" << QDate(2011, 1, 31) << 0;
    QTest::newRow("under a ceiling") << "28012011" << QDate(2011, 1, 28) << -40;
    // A date after the limit is corrected to it.
    QTest::newRow("after the ceiling") << QDate::currentDate().toString(QStringLiteral("ddMMyyyy"))
                                       << QDate::currentDate().addDays(-40) << -40;
}

// Whatever the day of the month, a whole date typed into an empty field is
// the date shown, or the limit for a date after it.
void TestFieldWidgets::datePastTypedIntoEmptyField()
{
    QFETCH(QString, typed);
    QFETCH(QDate, shown);
    QFETCH(int, ceilingDays);

    QWidget window;
    DateEditWidget* edit = new DateEditWidget(&window);
    // The ceiling is set only for non-zero rows, so zero rows check the field's own default
    // maximum.
    if (ceilingDays != 0)
        edit->setCeiling(QDate::currentDate().addDays(ceilingDays));
    QVERIFY(WidgetTesting::showActive(window));
    // Emptying the field makes the typed digits start from the first section with no earlier date
    // to edit.
    edit->setDate(QDate());
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QDate out;
    QCOMPARE(edit->getDate(out), shown);
    // The maximum must equal today plus the row's offset: today when no ceiling was set, or today
    // - 40 otherwise.
    QCOMPARE(edit->maximumDate(), QDate::currentDate().addDays(ceilingDays));
}

void TestFieldWidgets::dateTypedAfterTodayIsLimited()
{
    QWidget window;
    DateEditWidget* edit = new DateEditWidget(&window);
    QVERIFY(WidgetTesting::showActive(window));

    // A field made on an earlier day: the limit follows the day of entry.
    edit->setDate(QDate::currentDate().addDays(-3));
    edit->setMaximumDate(QDate::currentDate().addDays(-3));
    const QDate tomorrow = QDate::currentDate().addDays(1);
    typeDate(*edit, QDate::currentDate().toString(QStringLiteral("ddMMyyyy")));
    QDate out;
    QCOMPARE(edit->getDate(out), QDate::currentDate());
    // A date a year and a day ahead must be brought down to today or earlier. The message shows
    // the date actually taken.
    typeDate(*edit, tomorrow.addYears(1).toString(QStringLiteral("ddMMyyyy")));
    QVERIFY2(edit->getDate(out) <= QDate::currentDate(), qPrintable(out.toString()));
}

void TestFieldWidgets::dateTypedAsPeopleType_data()
{
    // Each row gives the starting date (null for an empty field), the text typed over the whole
    // field, and the date expected afterwards.
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("expected");

    const QDate filled(2019, 4, 12);
    QTest::newRow("empty, dots") << QDate() << "15.03.2015" << QDate(2015, 3, 15);
    QTest::newRow("empty, digits") << QDate() << "15032015" << QDate(2015, 3, 15);
    QTest::newRow("empty, last day of a month") << QDate() << "31.01.2011" << QDate(2011, 1, 31);
    QTest::newRow("filled, dots") << filled << "15.03.2015" << QDate(2015, 3, 15);
    QTest::newRow("filled, digits") << filled << "15032015" << QDate(2015, 3, 15);
    // A single-digit day and month with dots must still be read day-first: 5.3.2015 is 5 March
    // 2015.
    QTest::newRow("filled, single-digit day and month") << filled << "5.3.2015" << QDate(2015, 3, 5);
    // 29 February is accepted in the leap year 2016; the refused rows try it in 2015.
    QTest::newRow("filled, 29 February") << filled << "29.02.2016" << QDate(2016, 2, 29);
}

// A date typed over the whole field, with or without the dots, is the date
// the field then holds.
void TestFieldWidgets::dateTypedAsPeopleType()
{
    QFETCH(QDate, start);
    QFETCH(QString, typed);
    QFETCH(QDate, expected);

    // Hosted places the widget in its own window, reached through host.window and host.widget, for
    // the duration of the test.
    WidgetTesting::Hosted<DateEditWidget> host;
    QVERIFY(WidgetTesting::showActive(host.window));
    DateEditWidget* edit = host.widget;
    edit->setDate(start);
    typeOver(*edit, typed);
    QDate out;
    QCOMPARE(edit->getDate(out), expected);
    // The display must be normalised to two-digit day and month with dots, whatever was typed.
    QCOMPARE(shownText(*edit), expected.toString(QStringLiteral("dd.MM.yyyy")));
    QVERIFY(edit->isModified());
    // An accepted entry must leave no refusal mark.
    QVERIFY(!edit->property("refused").toBool());
}

void TestFieldWidgets::dateBadTypedRefused_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("typed");

    const QDate filled(2019, 4, 12);
    // Rows are partial dates (no year, or a two-digit year as in "150320") and impossible ones (31
    // February, 29 February 2015, month 13, day 32). Each must be refused.
    QTest::newRow("empty, day and month") << QDate() << "15.03";
    QTest::newRow("filled, day and month") << filled << "15.03";
    QTest::newRow("filled, year cut short") << filled << "150320";
    QTest::newRow("empty, 31 February") << QDate() << "31.02.2015";
    QTest::newRow("filled, 29 February of a common year") << filled << "29.02.2015";
    QTest::newRow("filled, month 13") << filled << "15.13.2015";
    QTest::newRow("empty, day 32") << QDate() << "32.01.2015";
}

// A partial or impossible date is not taken: the field keeps the date it had
// (or stays empty) and shows a red frame until a date is given.
void TestFieldWidgets::dateBadTypedRefused()
{
    QFETCH(QDate, start);
    QFETCH(QString, typed);

    WidgetTesting::Hosted<DateEditWidget> host;
    QVERIFY(WidgetTesting::showActive(host.window));
    DateEditWidget* edit = host.widget;
    // An existing style is set first so the test can check that the red mark is added beside it
    // and later removed without touching it.
    edit->setStyleSheet(QStringLiteral("background-color: rgb(255, 224, 190);"));
    edit->setDate(start);
    typeOver(*edit, typed);
    QDate out;
    QCOMPARE(edit->getDate(out), start);
    // A refused entry is not a change, because the date stays what it was before typing.
    QVERIFY2(!edit->isModified(), qPrintable(shownText(*edit)));
    QVERIFY(edit->property("refused").toBool());
    QVERIFY2(edit->styleSheet().contains(QStringLiteral("red")), qPrintable(edit->styleSheet()));
    QVERIFY(edit->styleSheet().contains(QStringLiteral("rgb(255, 224, 190)")));
    // typeOver ends with Tab, so the mark must survive after the field has lost focus.
    QVERIFY2(!edit->hasFocus(), "the mark stays when the focus has left");

    // A valid date typed afterwards must clear the property and restore the style sheet to exactly
    // its earlier text.
    typeOver(*edit, QStringLiteral("01.12.2020"));
    QCOMPARE(edit->getDate(out), QDate(2020, 12, 1));
    QVERIFY(!edit->property("refused").toBool());
    QCOMPARE(edit->styleSheet(), QStringLiteral("background-color: rgb(255, 224, 190);"));
}

// A date before the floor is neither typed nor set nor picked, and the floor
// outlasts the dates the program sets.
void TestFieldWidgets::dateFloorHeld()
{
    WidgetTesting::Hosted<DateEditWidget> host;
    QVERIFY(WidgetTesting::showActive(host.window));
    DateEditWidget* edit = host.widget;
    const QDate floor(2024, 3, 1);
    edit->setDate(QDate(2024, 2, 10));
    // Setting a floor above the current date (10 February) raises the field to the floor, 1 March.
    edit->setFloor(floor);
    QDate out;
    QCOMPARE(edit->getDate(out), floor);

    // Program-set dates, including an empty one in between, must not remove the floor: 20 February
    // set afterwards still yields 1 March, and none of this counts as a user change.
    edit->setDate(QDate(2024, 3, 15));
    edit->setDate(QDate());
    edit->setDate(QDate(2024, 2, 20));
    QCOMPARE(edit->getDate(out), floor);
    QVERIFY(!edit->isModified());

    edit->setDate(QDate(2024, 3, 15));
    // Both the dotted and the digit-only forms of a date before the floor must end at or above the
    // floor.
    typeOver(*edit, QStringLiteral("20.02.2024"));
    QVERIFY2(edit->getDate(out) >= floor, qPrintable(out.toString()));
    typeOver(*edit, QStringLiteral("20022024"));
    QVERIFY2(edit->getDate(out) >= floor, qPrintable(out.toString()));
    // A click near the right edge hits the drop-down arrow and opens the calendar popup.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 4, edit->height() / 2));
    QCalendarWidget* calendar = edit->findChild<QCalendarWidget*>();
    QVERIFY(calendar);
    QTRY_VERIFY(calendar->isVisible());
    // The popup's own minimum must match the floor, so no earlier day can be picked in it.
    QCOMPARE(calendar->minimumDate(), floor);
    // The popup lives in its own top-level window, so it is closed explicitly rather than left
    // open for the tests that follow.
    calendar->window()->close();
}

void TestFieldWidgets::dateNotStepped()
{
    QWidget window;
    DateEditWidget* edit = new DateEditWidget(&window);
    QVERIFY(WidgetTesting::showActive(window));
    edit->setDate(QDate(2018, 8, 8));
    edit->setFocus();
    // Arrow keys and a wheel notch would normally step a date edit. Here the date must stay 8
    // August 2018 and the field unmodified.
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Down);
    sendWheel(edit);
    QDate out;
    QCOMPARE(edit->getDate(out), QDate(2018, 8, 8));
    QVERIFY(!edit->isModified());
}

void TestFieldWidgets::dateCalendarOpensOnClick_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("page");
    // Only the year and month of page are compared: an empty field opens on the current month, and
    // a filled one on the month of its date.
    const QDate today = QDate::currentDate();
    QTest::newRow("empty field, current month") << QDate() << QDate(today.year(), today.month(), 1);
    QTest::newRow("the shown date's month") << QDate(2015, 6, 30) << QDate(2015, 6, 1);
}

// The calendar a click on the arrow opens starts the week on Monday whatever
// the locale, on the month of the shown date, within the field's range.
void TestFieldWidgets::dateCalendarOpensOnClick()
{
    QFETCH(QDate, date);
    QFETCH(QDate, page);
    // A locale whose week starts on Sunday.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QWidget window;
    DateEditWidget* edit = new DateEditWidget(&window);
    edit->setCeiling(QDate::currentDate().addDays(30));
    edit->setDate(date);
    QVERIFY(WidgetTesting::showActive(window));
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 4, edit->height() / 2));
    QLocale::setDefault(QLocale::c());

    QCalendarWidget* calendar = edit->findChild<QCalendarWidget*>();
    QVERIFY(calendar);
    QTRY_VERIFY(calendar->isVisible());
    // Monday is required even though the default locale starts its week on Sunday.
    QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday);
    QVERIFY(calendar->styleSheet().contains(QStringLiteral("background-color: palette(base);")));
    QCOMPARE(calendar->yearShown(), page.year());
    QCOMPARE(calendar->monthShown(), page.month());
    // The popup's maximum must follow the field's maximum, here today + 30 days.
    QCOMPARE(calendar->maximumDate(), edit->maximumDate());
    // The popup found among the children must be the same object calendarWidget() returns, so
    // settings made on one apply to what the user sees.
    QCOMPARE(calendar, edit->calendarWidget());
    calendar->window()->close();
}

// The calendar's header names the month and the year legibly: its buttons'
// text stands out from their background.
void TestFieldWidgets::dateCalendarHeaderShown()
{
    QWidget window;
    DateEditWidget* edit = new DateEditWidget(&window);
    edit->setDate(QDate(2015, 6, 30));
    QVERIFY(WidgetTesting::showActive(window));
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 4, edit->height() / 2));
    QCalendarWidget* calendar = edit->findChild<QCalendarWidget*>();
    QVERIFY(calendar);
    QTRY_VERIFY(calendar->isVisible());

    // These object names are the ones Qt gives the month and year buttons in a calendar's
    // navigation bar.
    for (const char* name : { "qt_calendar_monthbutton", "qt_calendar_yearbutton" }) {
        QWidget* button = calendar->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(button && button->isVisible(), name);
        // Each button is rendered to an image and its pixels are counted by colour.
        const QImage image = button->grab().toImage();
        QMap<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        }
        // The most frequent colour is taken as the button's background. The loop keeps whichever
        // key has the largest count.
        QRgb background = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > counts.value(background))
                background = it.key();
        }
        int contrasting = 0;
        // A pixel counts as contrasting when its grey level differs from the background's by more
        // than 80 on the 0-255 scale. For example, grey 30 text on grey 240 differs by 210 and
        // counts.
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (qAbs(qGray(it.key()) - qGray(background)) > 80)
                contrasting += it.value();
        }
        // More than ten contrasting pixels means some legible text was drawn; a label in the
        // background's own colour gives almost none.
        QVERIFY2(contrasting > 10, name);
    }
    QCOMPARE(calendar->monthShown(), 6);
    QCOMPARE(calendar->yearShown(), 2015);
    calendar->window()->close();
}

void TestFieldWidgets::moneyTypedOrPasted_data()
{
    // negative selects a signed validator, paste sends the input through the clipboard instead of
    // keystrokes, and shown is the text after Tab. These rows set no locale, so shown follows the
    // default locale in force when the test runs.
    QTest::addColumn<bool>("negative");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    // In kopecks; -1 for no amount.
    QTest::addColumn<qint64>("kopecks");

    // A no-break space is the group separator some locales print, so the field must take it as
    // well as an ordinary space.
    const QString nbsp(QChar(0x00A0));
    QTest::newRow("groups typed as spaces") << false << false << "1 250 000,50" << "1250000.50"
                                            << qint64(125000050);
    QTest::newRow("the locale's groups") << false << false << "1" + nbsp + "250,5"
                                         << "1250.50" << qint64(125050);
    QTest::newRow("a point for kopecks") << false << false << "1250000.05" << "1250000.05"
                                         << qint64(125000005);
    // Words are not an amount, so nothing is taken and the field ends empty.
    QTest::newRow("words") << false << false << "пять тысяч" << "" << qint64(-1);
    // Typed one key at a time, the characters of a trailing currency are dropped and the amount
    // before them stays.
    QTest::newRow("currency after the amount")
        << false << false << "1 250 000,50 руб." << "1250000.50" << qint64(125000050);
    // A third decimal digit is dropped, not rounded: 12,345 is 12.34.
    QTest::newRow("a third kopeck digit") << false << false << "12,345" << "12.34" << qint64(1234);
    // A second separator is dropped, so 12,3,4 reads as 12.34.
    QTest::newRow("two decimal separators") << false << false << "12,3,4" << "12.34" << qint64(1234);
    // In a positive-only field the minus key is ignored and the digits stay, so -500 becomes 500.
    QTest::newRow("minus where amounts are positive") << false << false << "-500" << "500"
                                                      << qint64(50000);
    QTest::newRow("minus where it means something") << true << false << "-500" << "-500"
                                                    << qint64(-50000);
    // Eleven nines typed become ten, the most rubles the field holds: 9999999999 rubles is
    // 999999999900 kopecks.
    QTest::newRow("more rubles than an amount holds")
        << false << false << "99999999999" << "9999999999" << qint64(999999999900);
    // Unlike typing, a paste is judged whole: text with a currency is refused as a unit, leaving
    // the field empty.
    QTest::newRow("pasted with the currency") << false << true << "1 250 000,50 руб." << ""
                                              << qint64(-1);
    QTest::newRow("pasted amount") << false << true << "1 250 000,50" << "1250000.50"
                                   << qint64(125000050);
    // Kopecks left after a refused currency or separator never join the
    // rubles as a group of their own; groups after the first have three
    // digits.
    QTest::newRow("kopecks in words") << false << false << "1 250 000 руб. 50 коп."
                                      << "" << qint64(-1);
    QTest::newRow("kopecks in words after plain rubles") << false << false << "1250000 руб. 50 коп."
                                                         << "" << qint64(-1);
    QTest::newRow("kopecks pasted as a group") << false << true << "1 250 000 50"
                                               << "" << qint64(-1);
    QTest::newRow("a short group") << false << false << "1 25"
                                   << "" << qint64(-1);
    // A fourth digit cannot enter a three-digit group and is dropped, so "1 2500" reads as 1250.
    QTest::newRow("a fourth digit in a group") << false << false << "1 2500"
                                               << "1250" << qint64(125000);
    // Kopecks without rubles are not taken for rubles.
    QTest::newRow("kopecks alone") << false << false << ",50"
                                   << "0.50" << qint64(50);
    QTest::newRow("kopecks alone, negative") << true << false << "-,5"
                                             << "-0.50" << qint64(-50);
}

// A money field takes what reads as an amount, as it is typed or pasted, and
// nothing else: what it shows is the amount read from it.
void TestFieldWidgets::moneyTypedOrPasted()
{
    QFETCH(bool, negative);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(qint64, kopecks);

    WidgetTesting::Hosted<QLineEdit> host;
    QLineEdit* field = host.widget;
    MoneyValidator::install(*field, negative ? MoneyValidator::Signed : MoneyValidator::Positive);
    QVERIFY(WidgetTesting::showActive(host.window));
    field->setFocus();
    if (paste) {
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        // Characters below 0x80 go through keyClick, which maps them to keys. Anything else, such
        // as Cyrillic or the no-break space, is sent as a key event carrying just the text.
        for (const QChar c : input) {
            if (c.unicode() < 0x80)
                QTest::keyClick(field, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(field->text(), shown);
    const Money amount = NumberText::toMoney(field->text());
    if (kopecks == -1) {
        QVERIFY2(amount.isNull(), qPrintable(field->text()));
    } else {
        QVERIFY(!amount.isNull());
        // Rubles are turned into kopecks rounding half away from zero, which absorbs binary error.
        // For example, 12.34 * 100 = 1233.999… + 0.5 truncates to 1234, and -500 * 100 - 0.5 =
        // -50000.5 truncates to -50000.
        QCOMPARE(qint64(amount.getRubles() * 100 + (amount.getRubles() < 0 ? -0.5 : 0.5)), kopecks);
    }
}

// Where the locale groups digits with a comma, as the program's locale is
// when none is set ("1,500.50"), a comma parts groups where it can and the
// kopecks where it cannot: a typed amount keeps its magnitude in kopeck and
// whole-ruble fields alike, and the field reads as the number text reads it.
void TestFieldWidgets::moneyWhereCommasGroup_data()
{
    // wholeRubles installs a field that keeps rubles only; amount is then compared in rubles
    // instead of kopecks.
    QTest::addColumn<bool>("wholeRubles");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    // In kopecks, or whole rubles for a whole-ruble field.
    QTest::addColumn<qint64>("amount");

    // In a whole-ruble field the kopecks are dropped: 30000000,50 is shown as 30,000,000 and reads
    // as 30000000 rubles.
    QTest::newRow("limit with kopecks") << true << false << "30000000,50" << "30,000,000"
                                        << qint64(30000000);
    QTest::newRow("limit in groups with kopecks")
        << true << false << "30 000 000,50" << "30,000,000" << qint64(30000000);
    QTest::newRow("limit pasted with a point") << true << true << "30000000.5" << "30,000,000"
                                               << qint64(30000000);
    QTest::newRow("limit in comma groups") << true << false << "30,000,000" << "30,000,000"
                                           << qint64(30000000);
    QTest::newRow("comma groups") << false << false << "1,500" << "1,500" << qint64(150000);
    QTest::newRow("comma groups and kopecks") << false << false << "1,500.50" << "1,500.50"
                                              << qint64(150050);
    // One digit after the comma cannot be a group, so the comma is taken as the decimal sign: 1,5
    // is 1.50, or 150 kopecks.
    QTest::newRow("a comma for kopecks") << false << false << "1,5" << "1.50" << qint64(150);
    // Three digits after the comma could form a group, but a group would make the amount too
    // large. The comma therefore separates the kopecks and the third digit is dropped, giving
    // 30,000,000.50.
    QTest::newRow("a third digit after rubles that cannot be a group")
        << false << false << "30000000,500" << "30,000,000.50" << qint64(3000000050);
    QTest::newRow("a third digit after space groups")
        << false << false << "30 000 000,505" << "30,000,000.50" << qint64(3000000050);
}

void TestFieldWidgets::moneyWhereCommasGroup()
{
    QFETCH(bool, wholeRubles);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(qint64, amount);

    const QLocale before;
    // The C locale omits group separators by default; clearing that option makes it print groups
    // with commas.
    QLocale commas = QLocale::c();
    commas.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(commas);
    WidgetTesting::Hosted<QLineEdit> host;
    QLineEdit* field = host.widget;
    MoneyValidator::install(*field, MoneyValidator::Positive,
        wholeRubles ? MoneyValidator::WholeRubles : MoneyValidator::Kopecks);
    // The window result, the text and both readings are captured first and asserted only after the
    // locale is restored, since a failed check would return before the restore.
    const bool active = WidgetTesting::showActive(host.window);
    if (active) {
        WidgetTesting::enterText(field, input, paste);
        QTest::keyClick(field, Qt::Key_Tab);
    }
    const QString text = field->text();
    // readRubles is how a whole-ruble field is read, and NumberText::toMoney how a kopeck field is
    // read; both run while the comma locale is still in force.
    const int rubles = MoneyValidator::readRubles(text);
    const Money money = NumberText::toMoney(text);
    QLocale::setDefault(before);

    QVERIFY(active);
    QCOMPARE(text, shown);
    if (wholeRubles) {
        QCOMPARE(qint64(rubles), amount);
    } else {
        QVERIFY2(!money.isNull(), qPrintable(text));
        QCOMPARE(qint64(money.getRubles() * 100 + 0.5), amount);
    }
}

void TestFieldWidgets::realTypedOrPasted_data()
{
    // aboveZero chooses between the AboveZero and FromZero validators, and top is passed to the
    // validator as the third argument; value -1 means no number is expected.
    QTest::addColumn<bool>("aboveZero");
    QTest::addColumn<double>("top");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    // -1 for no number.
    QTest::addColumn<double>("value");

    const QString nbsp(QChar(0x00A0));
    // Under the Russian locale the field shows a no-break space for groups and a comma for
    // decimals, whichever way they were typed.
    QTest::newRow("groups as the locale shows them")
        << true << -1.0 << false << "1" + nbsp + "234,5" << "1" + nbsp + "234,5" << 1234.5;
    QTest::newRow("groups typed as spaces") << true << -1.0 << false << "1 234.5" << "1" + nbsp + "234,5"
                                            << 1234.5;
    QTest::newRow("a short group") << true << -1.0 << false << "1 25" << "" << -1.0;
    // A fourth digit cannot enter a three-digit group and is dropped, so "1 2345" becomes 1 234.
    QTest::newRow("a fourth digit in a group") << true << -1.0 << false << "1 2345" << "1" + nbsp + "234"
                                               << 1234.0;
    QTest::newRow("zero where it is a value") << false << 100.0 << false << "0" << "0" << 0.0;
    QTest::newRow("the top") << false << 100.0 << false << "100,0" << "100" << 100.0;
    // 100.01 pasted into a field with top 100 is refused whole, leaving it empty.
    QTest::newRow("over the top, pasted") << false << 100.0 << true << "100.01" << "" << -1.0;
}

// A field of real numbers takes what reads as such a number within its
// bounds, as it is typed or pasted: what it shows is the number read.
void TestFieldWidgets::realTypedOrPasted()
{
    QFETCH(bool, aboveZero);
    QFETCH(double, top);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(double, value);
    // The locale is set before the validator is installed, so the field uses the Russian
    // separators.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));

    WidgetTesting::Hosted<QLineEdit> host;
    QLineEdit* field = host.widget;
    RealValidator::install(
        *field, aboveZero ? RealValidator::AboveZero : RealValidator::FromZero, top);
    QVERIFY(WidgetTesting::showActive(host.window));
    WidgetTesting::enterText(field, input, paste);
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(field->text(), shown);
    const Real number = NumberText::toReal(field->text());
    // The read value must be null exactly for the rows marked -1.
    QCOMPARE(number.isNull(), value == -1);
    if (!number.isNull())
        QCOMPARE(number.getVal(), value);
}

void TestFieldWidgets::flagsRaisedByCodeAndUser()
{
    QWidget window;
    QComboBoxNoWheel* combo = new QComboBoxNoWheel(&window);
    CheckBoxWidget* check = new CheckBoxWidget(QStringLiteral("флаг"), &window);
    RadioButtonWidget* radio = new RadioButtonWidget(QStringLiteral("выбор"), &window);
    PlainTextEditWidget* text = new PlainTextEditWidget(&window);
    QVBoxLayout* layout = new QVBoxLayout(&window);
    // A layout puts all four widgets into one shown window, so each can take keyboard focus.
    for (QWidget* w : QList<QWidget*> { combo, check, radio, text })
        layout->addWidget(w);
    QVERIFY(WidgetTesting::showActive(window));
    QVERIFY(!combo->isModified() && !check->isModified() && !radio->isModified()
        && !text->isModified());

    // Filled by code: every flag rises.
    combo->addItems({ QStringLiteral("а"), QStringLiteral("б") });
    check->setChecked(true);
    radio->setChecked(true);
    text->setPlainText(QStringLiteral("текст"));
    QVERIFY(
        combo->isModified() && check->isModified() && radio->isModified() && text->isModified());

    // The flags are cleared so the keyboard steps below are checked on their own.
    combo->setModified(false);
    check->setModified(false);
    radio->setModified(false);
    text->setModified(false);
    QVERIFY(!combo->isModified() && !check->isModified() && !radio->isModified()
        && !text->isModified());

    // Changed by the user.
    combo->setFocus();
    // Down moves the combo from item 0 to item 1, a change made by the user.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 1);
    QVERIFY(combo->isModified());
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    QVERIFY(!check->isChecked());
    QVERIFY(check->isModified());
    // A checked auto-exclusive radio button cannot be unchecked by the user. Turning that off lets
    // Space toggle this lone button off.
    radio->setAutoExclusive(false);
    radio->setFocus();
    QTest::keyClick(radio, Qt::Key_Space);
    QVERIFY(!radio->isChecked());
    QVERIFY(radio->isModified());
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("x"));
    QVERIFY(text->isModified());
}

void TestFieldWidgets::comboIgnoresWheel()
{
    QWidget window;
    QComboBoxNoWheel* combo = new QComboBoxNoWheel(&window);
    // Only exposure is awaited here, since the wheel event is sent directly to the widget.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    combo->addItems({ QStringLiteral("а"), QStringLiteral("б"), QStringLiteral("в") });
    combo->setCurrentIndex(1);
    // Filling and selecting from code raised the flag, so it is cleared before the wheel is tried.
    combo->setModified(false);
    combo->setFocus();

    // An ignored wheel event travels on to the parent, as in a scrolling form. The index and flag
    // must stay as they were.
    QVERIFY2(!sendWheel(combo), "the wheel event goes on to the parent");
    QCOMPARE(combo->currentIndex(), 1);
    QVERIFY(!combo->isModified());

    // A plain combo does take the wheel: the test would notice no difference.
    QComboBox plain(&window);
    plain.addItems({ QStringLiteral("а"), QStringLiteral("б"), QStringLiteral("в") });
    plain.setCurrentIndex(1);
    plain.show();
    sendWheel(&plain);
    QVERIFY(plain.currentIndex() != 1);
}

void TestFieldWidgets::boilerplateEntryRequestsText()
{
    QWidget window;
    PlainTextEditWidget* text = new PlainTextEditWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The spy counts boilerplateTextRequest emissions.
    QSignalSpy request(text, &PlainTextEditWidget::boilerplateTextRequest);

    QStringList entries;
    // The answerer reacts to a popup of class QMenu: it records every non-separator entry,
    // triggers the last one and closes the menu.
    PopupAnswerer answerer("QMenu", [&entries](QWidget* menu) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text();
        }
        menu->actions().last()->trigger();
        menu->close();
    });
    // The context-menu event goes to the viewport, the child that receives mouse events in a
    // scrolling text area.
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(5, 5), text->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(text->viewport(), &event);

    QCOMPARE(answerer.count(), 1);
    // The program's own entry must come last; the earlier entries are the menu's other actions.
    QCOMPARE(entries.last(), QStringLiteral("Boilerplate text"));
    QVERIFY(entries.size() > 1);
    // Triggering that entry must emit exactly one request.
    QCOMPARE(request.count(), 1);
}

void TestFieldWidgets::labelKeepsAspect()
{
    QWidget window;
    QLabelFixAspect* label = new QLabelFixAspect(&window);
    label->resize(100, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A 400 × 300 picture has a 4:3 aspect ratio.
    QPixmap picture(400, 300);
    picture.fill(Qt::blue);
    label->setPixmapFullsized(picture);
    // In a 100 × 50 label the height limits: 50 × 4/3 = 66.7, so the pixmap is 66 × 50.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(66, 50));

    label->resize(200, 300);
    // In a 200 × 300 label the width limits: 200 × 3/4 = 150, so the pixmap is 200 × 150.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(200, 150));

    // An evaluation without photos shows none, and says nothing about it.
    MessageRecorder warnings({ QStringLiteral("null pixmap") });
    label->setPixmapFullsized(QPixmap());
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
    label->resize(120, 80);
    QCOMPARE(warnings.messages, QStringList());
}

void TestFieldWidgets::fillLookupKeepsShownText_data()
{
    // editable sets the combo's mode, before is the text current beforehand, and index and text
    // are the selection expected after the refill.
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    // A name still present after the refill is selected again by text.
    QTest::newRow("name kept") << false << "Москвич" << 0 << "Москвич";
    QTest::newRow("name gone") << false << "Волга" << -1 << "";
    // An editable combo keeps the typed text in its line edit even though no item matches.
    QTest::newRow("editable, name gone") << true << "Волга" << -1 << "Волга";
    // The combo is first set to the lowercase item. Matching is case-sensitive, so after the
    // refill nothing is selected.
    QTest::newRow("case differs") << false << "москвич" << -1 << "";
}

void TestFieldWidgets::fillLookupKeepsShownText()
{
    QFETCH(bool, editable);
    QFETCH(QString, before);
    QFETCH(int, index);
    QFETCH(QString, text);

    QComboBox combo;
    combo.setEditable(editable);
    // The old list holds both capitalisations so the case row can start on the lowercase one.
    combo.addItems(
        { QStringLiteral("Москвич"), QStringLiteral("Волга"), QStringLiteral("москвич") });
    combo.setCurrentText(before);
    QCOMPARE(combo.currentText(), before);

    // The lookup is given as ident/name pairs; each ident is stored as the item's data.
    WidgetUtils::fillLookup(
        &combo, { { 9, QStringLiteral("Лада") }, { 4, QStringLiteral("Москвич") } });
    QCOMPARE(combo.count(), 2);
    // The items do not keep the order they were given in: ident 4 ends first and ident 9 second.
    QCOMPARE(combo.itemText(0), QStringLiteral("Москвич"));
    QCOMPARE(combo.itemData(0).toInt(), 4);
    QCOMPARE(combo.itemText(1), QStringLiteral("Лада"));
    QCOMPARE(combo.itemData(1).toInt(), 9);
    QCOMPARE(combo.currentIndex(), index);
    QCOMPARE(combo.currentText(), text);
}

void TestFieldWidgets::lookupByIdent()
{
    QComboBox combo;
    // An empty combo has no current ident and reports -1.
    QCOMPARE(WidgetUtils::getLookupIdent(&combo), -1);
    WidgetUtils::fillLookup(
        &combo, { { 3, QStringLiteral("Седан") }, { 7, QStringLiteral("Купе") } });
    // setLookupIndex selects by ident, not by position: 7 is the second item.
    WidgetUtils::setLookupIndex(&combo, 7);
    QCOMPARE(combo.currentText(), QStringLiteral("Купе"));
    QCOMPARE(WidgetUtils::getLookupIdent(&combo), 7);
    // An ident missing from the list clears the selection, and the combo then reports -1.
    WidgetUtils::setLookupIndex(&combo, 5);
    QCOMPARE(combo.currentIndex(), -1);
    QCOMPARE(WidgetUtils::getLookupIdent(&combo), -1);
    // An item whose data is not a number also reports -1.
    combo.addItem(QStringLiteral("без номера"), QStringLiteral("x"));
    combo.setCurrentIndex(2);
    QCOMPARE(WidgetUtils::getLookupIdent(&combo), -1);
}

void TestFieldWidgets::lookupReal_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("withEmptyItem");
    QTest::addColumn<Real>("value");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    // 1.2 is found in the catalog and selects the item named for it, at index 0.
    QTest::newRow("known value") << false << false << Real(1.2) << 0 << "высокий";
    // A value missing from the catalog selects the added empty item, at index 3.
    QTest::newRow("unknown, empty item") << false << true << Real(7.0) << 3 << "";
    // In an editable combo, an unknown or null value leaves the index at 1 but empties the shown
    // text.
    QTest::newRow("unknown, editable") << true << false << Real(7.0) << 1 << "";
    QTest::newRow("null, editable") << true << false << Real() << 1 << "";
}

void TestFieldWidgets::lookupReal()
{
    QFETCH(bool, editable);
    QFETCH(bool, withEmptyItem);
    QFETCH(Real, value);
    QFETCH(int, index);
    QFETCH(QString, text);

    const Coefficients catalog;
    QComboBox combo;
    combo.setEditable(editable);
    combo.addItems(
        { QStringLiteral("высокий"), QStringLiteral("средний"), QStringLiteral("низкий") });
    // The optional fourth item has empty text, for the unknown-value row to fall back on.
    if (withEmptyItem)
        combo.addItem(QString());
    // Every row starts from the middle item, so a change or non-change of index can be seen.
    combo.setCurrentIndex(1);

    WidgetUtils::setLookupReal(&combo, catalog, value);
    QCOMPARE(combo.currentIndex(), index);
    QCOMPARE(combo.currentText(), text);

    // back starts at 5.0 so the check shows getLookupReal overwrote it: null when the shown text
    // is empty, the catalog value otherwise.
    Real back(5.0);
    WidgetUtils::getLookupReal(&combo, catalog, back);
    if (text.isEmpty())
        QVERIFY(back.isNull());
    else
        QCOMPARE(back.getVal(), value.getVal());
}

void TestFieldWidgets::mandatoryLabel_data()
{
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("tooltip");

    // With no reasons the tooltip is a fixed default text. One reason is shown as plain text, and
    // two become an HTML document with one paragraph per reason.
    QTest::newRow("no reason") << QStringList()
                               << "Нет описания причин по которым это значение отсутствует";
    QTest::newRow("one reason") << QStringList { "Нет даты договора" } << "Нет даты договора";
    QTest::newRow("two reasons")
        << QStringList { "Нет даты договора", "Нет даты выпуска" }
        << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
           "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
           "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
           "p, li { white-space: pre-wrap; }\n</style></head><body style=\" "
           "font-family:'Cantarell'; font-size:11pt; font-weight:400; font-style:normal;\">\n"
           "<p>Нет даты договора</p><p>Нет даты выпуска</p></body></html>";
}

void TestFieldWidgets::mandatoryLabel()
{
    QFETCH(QStringList, messages);
    QFETCH(QString, tooltip);

    // Informer is a shared singleton, so the item's missing reasons are cleared before and after
    // each row; otherwise reasons would carry into the next row or test.
    Informer* informer = Informer::getInstance();
    const Informer::info_t item = Informer::COST_APPROACH_TIRE;
    informer->clearMissing(item);
    // Message i is recorded under reasons[i], so rows may carry at most two messages.
    const Informer::info_t reasons[] = { Informer::AGREEMENT_DATE, Informer::VEHICLE_BUILD_DATE };
    for (int i = 0; i < messages.size(); ++i)
        informer->setMissing(item, reasons[i], messages[i], Informer::NULLVALUE);

    QLabel label(QStringLiteral("12 000"));
    WidgetUtils::fillMandatoryLabel(item, &label, QString());
    QCOMPARE(label.toolTip(), tooltip);
    // An icon is set only when reasons exist, and it must be red at pixel (5, 5).
    QCOMPARE(label.pixmap(Qt::ReturnByValue).isNull(), messages.isEmpty());
    if (!messages.isEmpty())
        QCOMPARE(label.pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5), QColor(Qt::red));
    informer->clearMissing(item);
}

void TestFieldWidgets::mandatoryLabelTextKeepsTooltip()
{
    QLabel label;
    label.setToolTip(QStringLiteral("прежняя подсказка"));
    // When a text is passed, the label shows that text and its existing tooltip is left alone.
    WidgetUtils::fillMandatoryLabel(Informer::COST_APPROACH, &label, QStringLiteral("1 500"));
    QCOMPARE(label.text(), QStringLiteral("1 500"));
    QCOMPARE(label.toolTip(), QStringLiteral("прежняя подсказка"));
}

void TestFieldWidgets::russianTranslationBesideTheLibrary()
{
    QTranslator translator;
    // The .qm file is looked for in the test executable's directory.
    QVERIFY(translator.load(
        QCoreApplication::applicationDirPath() + QStringLiteral("/KelmoraW_ru.qm")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The three lookups come from different translation contexts, so one loaded file must cover
    // all of them.
    QCOMPARE(PlainTextEditWidget::tr("Boilerplate text"), QStringLiteral("Типовой текст"));
    QCOMPARE(
        QCoreApplication::translate("LogoWidget", "Open logo"), QStringLiteral("Открыть логотип"));
    QCOMPARE(
        QCoreApplication::translate("CatalogUpdater", "Warning"), QStringLiteral("Предупреждение"));
    // The translator is removed before it goes out of scope, so later tests see untranslated texts
    // and the application holds no pointer to a destroyed object.
    QCoreApplication::removeTranslator(&translator);
}

// Creates the application object that the widget tests need and runs the slots of
// TestFieldWidgets.
QTEST_MAIN(TestFieldWidgets)
namespace {

// The data columns carry the kind as an int, so rows pass int(MoneyKind) and the like.
enum NumberKind { MoneyKind, RealKind, CountKind };

// A field of the kind, signed where the kind can be, in a window of its own.
void installNumber(QLineEdit& field, int kind)
{
    if (kind == MoneyKind)
        MoneyValidator::install(field, MoneyValidator::Signed);
    else if (kind == RealKind)
        RealValidator::install(field, RealValidator::Negative);
    else
        CountValidator::install(field);
}

// What the field holds, in the C locale's plain form, as a page reads it.
QString readPlain(QLineEdit& field, int kind)
{
    QString plain;
    if (kind == MoneyKind)
        NumberField::money(field).toString(plain, Money::SIMPLEDIGITAL);
    else if (kind == RealKind)
        NumberField::real(field).toString(plain, false);
    else
        plain = QString::number(NumberField::integer(field));
    return plain;
}

} // namespace

void TestFieldWidgets::leftFieldShowsWhatItHolds_data()
{
    // locale names the default locale for the row, and kind picks the validator as installNumber
    // does.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("kind");
    // The text the program put in the field, in the C locale's plain form.
    QTest::addColumn<QString>("held");
    // Typed over the whole text, or after it ('\b' a BackSpace); pasted.
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("typed");
    // Left with Tab, or read by the page while the field has the focus.
    QTest::addColumn<bool>("readInIt");
    // shown is the field text after leaving or reading, reads is what readPlain returns, and
    // refused is whether the field must carry the refusal mark.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("reads");
    QTest::addColumn<bool>("refused");

    const QString ru = QStringLiteral("ru_RU");
    const QString nbsp(QChar(0x00A0));
    // How the Russian locale prints a million: 1, 000 and 000 with no-break spaces.
    const QString million = "1" + nbsp + "000" + nbsp + "000";
    const QString fifteen = "1" + nbsp + "500";
    // Each of these money rows runs twice, once left with Tab and once read while still focused;
    // the row name ends in "left" or "read in it".
    for (const bool readInIt : { false, true }) {
        const char* how = readInIt ? "read in it" : "left";
        // One Backspace after "1 000 000" leaves "1 000 00", whose last group is short. The field
        // refuses it and shows the million again.
        QTest::addRow("one BackSpace, %s", how) << ru << int(MoneyKind) << "1000000" << false << false
                                                << "\b" << readInIt << million << "1000000" << true;
        // "12 34" has a two-digit group, so it is no amount and the field goes back to 1 500.
        QTest::addRow("a short group, %s", how) << ru << int(MoneyKind) << "1500" << true << false
                                                << "12 34" << readInIt << fifteen << "1500" << true;
        QTest::addRow("kopecks after a short group, %s", how)
            << ru << int(MoneyKind) << "1500" << true << false << "12 34,5" << readInIt << fifteen
            << "1500" << true;
        // A trailing decimal sign with no kopecks is accepted and dropped from the shown text.
        QTest::addRow("a decimal sign without kopecks, %s", how)
            << ru << int(MoneyKind) << "" << true << false << "1 500 000," << readInIt
            << "1" + nbsp + "500" + nbsp + "000" << "1500000" << false;
    }
    QTest::newRow("kopecks without rubles") << ru << int(MoneyKind) << "" << true << false << ",50"
                                            << false << "0,50" << "0.50" << false;
    // U+2212, the typographic minus, pasted before a digit is taken as an ordinary minus.
    QTest::newRow("the typographic minus, pasted")
        << ru << int(MoneyKind) << "" << true << true << QString(QChar(0x2212)) + "5" << false << "-5"
        << "-5" << false;
    QTest::newRow("a real's short group") << ru << int(RealKind) << "2.5" << true << false << "1 25"
                                          << false << "2,5" << "2.5" << true;
    // Minus and fraction keys are dropped as typed in a count field, so the result is 4 with no
    // refusal mark.
    QTest::newRow("a count's minus refused") << ru << int(CountKind) << "" << true << false << "-4"
                                             << false << "4" << "4" << false;
    QTest::newRow("a count's fraction refused") << ru << int(CountKind) << "" << true << false << "4,5"
                                                << false << "4" << "4" << false;
    // Where a comma groups, a number typed with it is what the page reads.
    QTest::newRow("en_US index typed in groups")
        << "en_US" << int(RealKind) << "" << true << false << "1000,000" << false << "1,000,000"
        << "1000000" << false;
    // In de_CH, U+2019 groups digits. A comma followed by one digit must be the kopecks: 1234.50.
    QTest::newRow("de_CH amount with a comma for kopecks")
        << "de_CH" << int(MoneyKind) << "" << true << false << QString::fromUtf8("1\u2019234,5") << false
        << QString::fromUtf8("1\u2019234.50") << "1234.50" << false;
    // With nothing typed, the Indian grouping 10,00,000 that the program printed must stay and
    // read back as one million.
    QTest::newRow("en_IN amount kept as printed") << "en_IN" << int(MoneyKind) << "1000000" << false
                                                  << false << "" << false << "10,00,000" << "1000000"
                                                  << false;
}

// Once left or read, a number field shows exactly what the page reads from
// it; a text that is no number gives way to what the field held, marked as
// refused, and never to nothing or another amount.
void TestFieldWidgets::leftFieldShowsWhatItHolds()
{
    QFETCH(QString, locale);
    QFETCH(int, kind);
    QFETCH(QString, held);
    QFETCH(bool, over);
    QFETCH(bool, paste);
    QFETCH(QString, typed);
    QFETCH(bool, readInIt);
    QFETCH(QString, shown);
    QFETCH(QString, reads);
    QFETCH(bool, refused);

    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    WidgetTesting::Hosted<QLineEdit> host;
    QLineEdit* field = host.widget;
    installNumber(*field, kind);
    // A money value is parsed from its plain form and printed by NumberText::money, so the field
    // starts with the program's own print; ok stays true for an empty value.
    if (kind == MoneyKind) {
        bool ok = held.isEmpty();
        Money amount;
        if (!held.isEmpty())
            Money::fromString(amount, held, Money::SIMPLEDIGITAL, &ok);
        field->setText(NumberText::money(amount));
        QVERIFY(ok);
    } else {
        // Reals and counts are both printed as reals here; the count rows hold nothing.
        field->setText(held.isEmpty() ? QString() : NumberText::real(Real(held.toDouble())));
    }
    const bool active = WidgetTesting::showActive(host.window);
    // A focus reason of mouse avoids the select-all QLineEdit does on Tab focus, so the over
    // column alone decides whether typing replaces the text or follows it.
    field->setFocus(Qt::MouseFocusReason);
    if (over)
        field->selectAll();
    WidgetTesting::enterText(field, typed, paste);
    // The text before leaving is kept only for the failure message below.
    const QString whileTyping = field->text();
    const QString read = readInIt ? readPlain(*field, kind) : QString();
    if (!readInIt)
        QTest::keyClick(field, Qt::Key_Tab);
    const QString text = field->text();
    const bool marked = field->property("refused").toBool();
    const QString readAfter = readPlain(*field, kind);
    // Typing again takes the mark off.
    if (marked) {
        // End then Backspace is typing in the field again, which must take the refusal mark off.
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Backspace);
    }
    const bool markedAfterTyping = field->property("refused").toBool();
    // The locale is restored before any assertion, since a failed check returns at once.
    QLocale::setDefault(before);

    QVERIFY(active);
    // Typing over requires something typed, otherwise the row would merely select the text.
    QVERIFY2(!typed.isEmpty() || !over, qPrintable(whileTyping));
    QCOMPARE(text, shown);
    QCOMPARE(readAfter, reads);
    if (readInIt)
        QCOMPARE(read, reads);
    QCOMPARE(marked, refused);
    QVERIFY(!markedAfterTyping);
}

void TestFieldWidgets::returnOnNoNumberKeepsTheDialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");

    const QString nbsp(QChar(0x00A0));
    // "12 34" has a short group, so the field is refused and shows the 1 500 it held; "2 000," is
    // an amount and goes through.
    QTest::newRow("a short group") << "12 34" << false << "1" + nbsp + "500";
    QTest::newRow("an amount") << "2 000," << true << "2" + nbsp + "000";
}

// Return in a money field of a dialog whose default button saves: an amount
// goes on to the button; a text that is no amount gives way to the amount the
// field held, marked, and the dialog stays open for the user to see it.
void TestFieldWidgets::returnOnNoNumberKeepsTheDialog()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);

    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
    QDialog dialog;
    QVBoxLayout* layout = new QVBoxLayout(&dialog);
    QLineEdit* field = new QLineEdit(&dialog);
    QPushButton* save = new QPushButton(QStringLiteral("Save"), &dialog);
    layout->addWidget(field);
    layout->addWidget(save);
    // As the dialog's default button, Save is pressed by Return in the line edit unless the field
    // stops the key.
    save->setDefault(true);
    QObject::connect(save, &QPushButton::clicked, &dialog, &QDialog::accept);
    MoneyValidator::install(*field);
    // The field starts with 1 500 rubles printed by NumberText in the Russian locale.
    field->setText(NumberText::money(Money().let(1500L, 0)));
    const bool active = WidgetTesting::showActive(dialog);
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    WidgetTesting::enterText(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    // Visibility, result, text and mark are all read before the locale is restored and before
    // anything is asserted.
    const bool visible = dialog.isVisible();
    const int result = dialog.result();
    const QString text = field->text();
    const bool refused = field->property("refused").toBool();
    QLocale::setDefault(before);

    QVERIFY(active);
    QCOMPARE(visible, !accepted);
    // The dialog may be accepted only when the typed text was an amount.
    QCOMPARE(result == QDialog::Accepted, accepted);
    QCOMPARE(text, shown);
    QCOMPARE(refused, !accepted);
}

void TestFieldWidgets::printedReadsBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("plain");

    // The amounts run from one kopeck to 9999999999.99, plus a negative one. The counts end at
    // 2147483647, the largest int.
    const char* amounts[] = { "0.01", "0.50", "999.99", "1000", "100000", "1000000", "12345678.90",
        "100000000", "9999999999.99", "-1500000.05" };
    const char* reals[] = { "0.5", "1234.5", "1234567.125", "-0.25" };
    const char* counts[] = { "1", "1000", "100000", "2147483647" };
    // Five locales times ten amounts, four reals and four counts give ninety rows, named like
    // "de_DE money 0.50".
    for (const char* locale : { "ru_RU", "C", "en_US", "de_DE", "en_IN" }) {
        for (const char* amount : amounts)
            QTest::addRow("%s money %s", locale, amount) << locale << int(MoneyKind) << amount;
        for (const char* real : reals)
            QTest::addRow("%s real %s", locale, real) << locale << int(RealKind) << real;
        for (const char* count : counts)
            QTest::addRow("%s count %s", locale, count) << locale << int(CountKind) << count;
    }
}

// Whatever the program prints into a number field, in any locale, the field
// takes as it is pasted, keeps once left and reads back to the same value.
void TestFieldWidgets::printedReadsBack()
{
    QFETCH(QString, locale);
    QFETCH(int, kind);
    QFETCH(QString, plain);

    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    QString printed;
    if (kind == MoneyKind) {
        Money amount;
        // No ok flag is passed; every plain amount in the rows is well formed.
        Money::fromString(amount, plain, Money::SIMPLEDIGITAL, nullptr);
        printed = NumberText::money(amount);
    } else if (kind == RealKind) {
        printed = NumberText::real(Real(plain.toDouble()));
    } else {
        printed = NumberText::integer(plain.toInt());
    }
    WidgetTesting::Hosted<QLineEdit> host;
    QLineEdit* field = host.widget;
    installNumber(*field, kind);
    const bool active = WidgetTesting::showActive(host.window);
    // The printed text is pasted as one piece, so the validator judges it whole, as when a user
    // copies a value shown elsewhere in the program.
    WidgetTesting::enterText(field, printed, true);
    const QString pasted = field->text();
    QTest::keyClick(field, Qt::Key_Tab);
    const QString left = field->text();
    const QString read = readPlain(*field, kind);
    QLocale::setDefault(before);

    QVERIFY(active);
    QVERIFY(!printed.isEmpty());
    // The paste must be taken unchanged, the text must survive leaving the field, and the value
    // read must equal the plain form the row began with.
    QCOMPARE(pasted, printed);
    QCOMPARE(left, printed);
    QCOMPARE(read, plain);
}

#include "tst_fieldwidgets.moc"
