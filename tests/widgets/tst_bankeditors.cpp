/*
 * Qt Test cases for the bank account editor and the bank guaranty editor, driven both through
 * their setters and through simulated keys, clicks and focus changes from the WidgetTesting
 * helpers. RecordingListener acts as the bank directory: it records each request an editor makes
 * and writes a bank name and correspondent account back into that editor. Most cases host the
 * editor in a shown window beside an "after" widget, fill it, register the listener, then compare
 * getters, field texts, the modified flag and the focus chain. Order matters: a listener sees only
 * requests made after registration, and clearModified must follow program fills before a case
 * checks edits.
 */
#include "bank/bankaccountwidget.h"
#include "bank/bankguarantywidget.h"
#include "fields/dateeditwidget.h"
#include "widgettesting.h"

#include "base/money.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

using namespace WidgetTesting;

namespace {

// Records what editors ask and answers like the program's bank directory.
class RecordingListener : public BankAccountListener {
public:
    // Every action passed to doAction, in order; cases count it to learn how many times an editor
    // asked.
    QList<action_t> actions;
    // The BIC the editor reported at each request; a cleared editor contributes an empty string.
    QStringList bics;
    // Written back as the bank name on each request; a case may change it before registering to
    // tell the listener's answer from a record's name.
    QString name = QStringLiteral("ПАО Сбербанк");
    QString raccount = QStringLiteral("30101810400000000225");

    // Records first, then overwrites the editor's name and correspondent account, so after a
    // request the bank field shows name even if it held another one.
    void doAction(action_t action, BankAccountInterface& editor) override
    {
        actions << action;
        QString bic;
        // getBIC fills a caller buffer and returns the value; the return is what gets recorded.
        bics << editor.getBIC(bic);
        editor.setName(name);
        editor.setRAccount(raccount);
    }
};

// Looks a line edit up by object name; findChild yields null if none matches, so callers rely on
// the name existing.
QLineEdit* edit(QWidget& parent, const char* name)
{
    return parent.findChild<QLineEdit*>(QLatin1String(name));
}

// BIC goes first: with a listener registered, setBIC asks it, and the later setName then replaces
// the listener's name with the record's.
void fillAccount(BankAccountWidget& editor)
{
    editor.setBIC(QStringLiteral("044525225"));
    editor.setName(QStringLiteral("Банк из записи"));
    editor.setRAccount(QStringLiteral("30101810400000000225"));
    editor.setAccount(QStringLiteral("40702810000000000001"));
}

// Fields come out in the order BIC, name, correspondent account, account, each through its own
// buffer.
QStringList accountFields(BankAccountWidget& editor)
{
    QString bic, name, raccount, account;
    return { editor.getBIC(bic), editor.getName(name), editor.getRAccount(raccount),
        editor.getAccount(account) };
}

} // namespace

// Qt Test runs the private slots in declared order, initTestCase first, and feeds each _data
// slot's rows to the slot of the same name without the suffix.
class TestBankEditors : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void accountSetBicTellsListenerAtOnce();
    void accountUserBicEditTellsListenerOnLeaving();
    void programFillsAskNothingWhenTabbedThrough();
    void accountModifiedRule();
    void accountClear();
    void accountFocusAndTabOrder();

    void guarantyBicAndListener();
    void guarantyModifiedRule();
    void guarantyLimit_data();
    void guarantyLimit();
    void guarantyLimitTypedOrPasted_data();
    void guarantyLimitTypedOrPasted();
    void guarantyMoneyLimit_data();
    void guarantyMoneyLimit();
    void guarantyCheckBoxEnablesFields();
    void guarantyDateAndClear();
    void guarantyFocusAndTabOrder();
};

void TestBankEditors::initTestCase()
{
    // Test mode points the writable standard locations at test directories, so nothing the editors
    // store reaches real user data.
    QStandardPaths::setTestModeEnabled(true);
}

// Without a listener setBIC only sets the field; with one it asks at once, and the answer replaces
// the earlier name while the account stays empty.
void TestBankEditors::accountSetBicTellsListenerAtOnce()
{
    BankAccountWidget editor;
    editor.setBIC(QStringLiteral("044525225"));
    QCOMPARE(accountFields(editor), QStringList({ "044525225", "", "", "" }));

    RecordingListener listener;
    editor.registerListener(listener);
    editor.setName(QStringLiteral("прежний банк"));
    editor.setBIC(QStringLiteral("044525225"));
    QCOMPARE(
        listener.actions, QList<BankAccountListener::action_t> { BankAccountListener::changeBIC });
    QCOMPARE(listener.bics, QStringList { "044525225" });
    QCOMPARE(accountFields(editor),
        QStringList({ "044525225", "ПАО Сбербанк", "30101810400000000225", "" }));

    // An unchanged BIC set again still asks, raising the count to two.
    editor.setBIC(QStringLiteral("044525225"));
    QCOMPARE(listener.actions.size(), 2);
}

void TestBankEditors::accountUserBicEditTellsListenerOnLeaving()
{
    Hosted<BankAccountWidget> shown;
    QVERIFY(showActive(shown.window));
    fillAccount(*shown.widget);
    shown.widget->clearModified();
    RecordingListener listener;
    shown.widget->registerListener(listener);

    QLineEdit* bic = edit(shown.window, "bic");
    bic->setFocus(Qt::MouseFocusReason);
    // Selecting first makes the typed keys replace the BIC, so it reads exactly "0445".
    bic->selectAll();
    QTest::keyClicks(bic, QStringLiteral("0445"));
    // The bank name empties as soon as the user changes the BIC, yet the listener is not asked
    // while typing.
    QCOMPARE(edit(shown.window, "bank")->text(), QString());
    QVERIFY(listener.actions.isEmpty());
    // Leaving the field is what triggers the one request and sets the modified flag.
    QTest::keyClick(bic, Qt::Key_Tab);
    QCOMPARE(listener.bics, QStringList { "0445" });
    QCOMPARE(edit(shown.window, "bank")->text(), listener.name);
    QVERIFY(shown.widget->isModified());

    // Passing through the BIC again without changes asks nothing more.
    shown.visit("bic");
    QCOMPARE(listener.actions.size(), 1);
}

void TestBankEditors::programFillsAskNothingWhenTabbedThrough()
{
    Hosted<BankAccountWidget> shown;
    QVERIFY(showActive(shown.window));
    RecordingListener listener;
    listener.name = QStringLiteral("из справочника");
    shown.widget->registerListener(listener);

    fillAccount(*shown.widget);
    shown.widget->clearModified();
    // One request, from setBIC inside fillAccount; the later setName keeps the record's name
    // rather than the listener's "из справочника".
    QCOMPARE(listener.actions.size(), 1);
    shown.visit("bic");
    QCOMPARE(listener.actions.size(), 1);
    QCOMPARE(accountFields(*shown.widget),
        QStringList(
            { "044525225", "Банк из записи", "30101810400000000225", "40702810000000000001" }));
    // Tabbing through program-filled fields neither asks nor sets the modified flag.
    QVERIFY(!shown.widget->isModified());

    // clear asks the listener once, moving the count to two; visiting afterwards adds nothing.
    shown.widget->clear();
    QCOMPARE(listener.actions.size(), 2);
    shown.visit("bic");
    QCOMPARE(listener.actions.size(), 2);

    // The guaranty editor shares the listener, but its setBIC calls, clear and unchanged visits
    // leave the count at two.
    Hosted<BankGuarantyWidget> guaranty;
    QVERIFY(showActive(guaranty.window));
    guaranty.widget->registerListener(listener);
    guaranty.widget->setAdditionalResponsibility(true);
    guaranty.widget->setBIC(QStringLiteral("044525225"));
    guaranty.widget->setName(QStringLiteral("Банк из записи"));
    guaranty.widget->setBIC(QStringLiteral("044525999"));
    guaranty.visit("guarantyBIC");
    guaranty.widget->clear();
    guaranty.visit("guarantyBIC");
    QCOMPARE(listener.actions.size(), 2);
}

// Program fills leave the editor unmodified even without clearModified, and a typed change to the
// bank name does not set the flag.
void TestBankEditors::accountModifiedRule()
{
    Hosted<BankAccountWidget> shown;
    QVERIFY(showActive(shown.window));
    fillAccount(*shown.widget);
    QVERIFY2(!shown.widget->isModified(), "filled by the program");

    shown.visit("bank", QStringLiteral(" OAO"));
    QVERIFY2(!shown.widget->isModified(), "the bank name does not count");
    for (const char* field : { "bic", "raccount", "account" }) {
        // Resetting before each field makes that field's edit the only thing able to set the flag.
        shown.widget->clearModified();
        shown.visit(field, QStringLiteral("1"));
        QVERIFY2(shown.widget->isModified(), field);
    }
    shown.widget->clearModified();
    QVERIFY(!shown.widget->isModified());
}

// During clear the listener writes name and correspondent account back, yet all four fields read
// empty afterwards and the flag stays clear.
void TestBankEditors::accountClear()
{
    BankAccountWidget editor;
    fillAccount(editor);
    RecordingListener listener;
    editor.registerListener(listener);
    editor.clear();
    QCOMPARE(listener.bics, QStringList { QString() });
    QCOMPARE(accountFields(editor), QStringList({ "", "", "", "" }));
    QVERIFY(!editor.isModified());
}

void TestBankEditors::accountFocusAndTabOrder()
{
    Hosted<BankAccountWidget> shown;
    QVERIFY(showActive(shown.window));
    // The editor takes focus only by Tab and hands it to its first field.
    QCOMPARE(shown.widget->focusPolicy(), Qt::TabFocus);
    // Focus starts outside so that tab-reason focus on the editor moves into it.
    shown.after->setFocus(Qt::MouseFocusReason);
    shown.widget->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), QStringLiteral("bic"));
    // Each expected list starts at the focused field and has one name more than the count passed.
    QCOMPARE(tabChain(4), QStringList({ "bic", "raccount", "account", "bank", "after" }));

    // A widget placed after the settlement account.
    shown.widget->setNextFocusWidget(shown.after);
    // With setNextFocusWidget, Tab from the account goes straight to after, skipping the bank
    // name.
    edit(shown.window, "raccount")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(tabChain(2), QStringList({ "raccount", "account", "after" }));
}

// Unlike the account editor, the guaranty editor's program setBIC neither asks nor touches the
// name.
void TestBankEditors::guarantyBicAndListener()
{
    Hosted<BankGuarantyWidget> shown;
    QVERIFY(showActive(shown.window));
    RecordingListener listener;
    shown.widget->registerListener(listener);
    shown.widget->setAdditionalResponsibility(true);
    shown.widget->setName(QStringLiteral("прежний банк"));

    shown.widget->setBIC(QStringLiteral("044525225"));
    QVERIFY(listener.actions.isEmpty());
    QCOMPARE(edit(shown.window, "guarantyBankName")->text(), QStringLiteral("прежний банк"));

    // The typed "7" lands after the existing text, so the listener sees "044525225" + "7" =
    // "0445252257", once, on leaving.
    shown.visit("guarantyBIC", QStringLiteral("7"));
    QCOMPARE(listener.bics, QStringList { "0445252257" });
    QCOMPARE(edit(shown.window, "guarantyBankName")->text(), listener.name);
    shown.visit("guarantyBIC");
    QCOMPARE(listener.actions.size(), 1);

    // A guaranty has no correspondent account.
    shown.widget->setRAccount(QStringLiteral("30101810400000000225"));
    // Every line edit in the window is checked, the host's own included.
    for (QLineEdit* line : shown.window.findChildren<QLineEdit*>())
        QVERIFY(line->text() != QLatin1String("30101810400000000225"));
}

void TestBankEditors::guarantyModifiedRule()
{
    Hosted<BankGuarantyWidget> shown;
    QVERIFY(showActive(shown.window));
    BankGuarantyWidget& editor = *shown.widget;
    editor.setAdditionalResponsibility(true);
    editor.setNumber(QStringLiteral("Г-15"));
    editor.setDate(QDate(2021, 3, 4));
    editor.setBIC(QStringLiteral("044525225"));
    editor.setName(QStringLiteral("ПАО Сбербанк"));
    editor.setLimit(500000);
    editor.clearModified();
    QVERIFY(!editor.isModified());

    // The click unchecks the box set above; the box is then set again so the fields are enabled
    // for the visits below.
    QTest::mouseClick(
        shown.window.findChild<QCheckBox*>(QStringLiteral("guarantyAdditionalResponsibility")),
        Qt::LeftButton);
    QVERIFY2(!editor.isModified(), "the check box does not count");
    editor.setAdditionalResponsibility(true);

    // Here the bank name counts as an edit, unlike the account editor's bank field.
    for (const char* field :
        { "guarantyNumber", "guarantyBIC", "guarantyBankName", "guarantyLimit" }) {
        editor.clearModified();
        shown.visit(field, QStringLiteral("1"));
        QVERIFY2(editor.isModified(), field);
    }
    editor.clearModified();
    // The date field's own modified flag reaches the editor, and the editor's clearModified clears
    // it.
    shown.window.findChild<DateEditWidget*>(QStringLiteral("guarantyDate"))->setModified(true);
    QVERIFY(editor.isModified());
    editor.clearModified();
    QVERIFY(!editor.isModified());
}

void TestBankEditors::guarantyLimit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("shown");

    // Shown sums group thousands with a no-break space.
    const QString nbsp(QChar(0x00A0));
    // -1 stands for no limit: empty or unreadable text reads as -1, and setLimit(-1) shows
    // nothing.
    QTest::newRow("empty") << "" << -1 << "";
    QTest::newRow("zero") << "0" << 0 << "0";
    QTest::newRow("sum") << "250000" << 250000 << "250" + nbsp + "000";
    QTest::newRow("sum typed grouped") << "1 250 000" << 1250000 << "1" + nbsp + "250" + nbsp + "000";
    QTest::newRow("negative") << "-5" << -5 << "-5";
    QTest::newRow("letters") << "12a" << -1 << "";
    // The fraction is cut off: "12.5" reads as 12 and "2 500,00" as 2500.
    QTest::newRow("kopecks dropped") << "12.5" << 12 << "12";
    QTest::newRow("the locale's groups") << "1" + nbsp + "000" + nbsp + "000" << 1000000
                                         << "1" + nbsp + "000" + nbsp + "000";
    QTest::newRow("no kopecks") << "2 500,00" << 2500 << "2" + nbsp + "500";
}

void TestBankEditors::guarantyLimit()
{
    QFETCH(QString, typed);
    QFETCH(int, limit);

    BankGuarantyWidget editor;
    // Setting the text directly skips key events; getLimit parses it, then setLimit reformats and
    // the value must survive the round trip.
    edit(editor, "guarantyLimit")->setText(typed);
    QCOMPARE(editor.getLimit(), limit);

    editor.setLimit(limit);
    QTEST(edit(editor, "guarantyLimit")->text(), "shown");
    QCOMPARE(editor.getLimit(), limit);
}

void TestBankEditors::guarantyLimitTypedOrPasted_data()
{
    // Each row types or pastes the input, tabs out, then checks the reformatted text and the
    // whole-rouble limit.
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("limit");

    // Words and a trailing currency are rejected, leaving the field empty and the limit -1.
    QTest::newRow("words") << false << "пять тысяч"
                           << "" << -1;
    QTest::newRow("groups typed as spaces") << false << "1 000 000"
                                            << QString::fromUtf8("1\u00a0000\u00a0000") << 1000000;
    QTest::newRow("pasted with the currency") << true << "1 000 000 руб."
                                              << "" << -1;
    QTest::newRow("pasted amount") << true << "1 000 000"
                                   << QString::fromUtf8("1\u00a0000\u00a0000") << 1000000;
    // Kopecks stay visible as ",50", while getLimit drops them; a pasted point becomes a comma
    // padded to two digits.
    QTest::newRow("kopecks typed") << false << "5000000,50"
                                   << QString::fromUtf8("5\u00a0000\u00a0000,50") << 5000000;
    QTest::newRow("kopecks pasted after a point") << true << "5000000.5"
                                                  << QString::fromUtf8("5\u00a0000\u00a0000,50") << 5000000;
}

// The sum typed or pasted as people do reads as whole roubles too, its
// kopecks dropped.
void TestBankEditors::guarantyLimitTypedOrPasted()
{
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(int, limit);

    Hosted<BankGuarantyWidget> host;
    QVERIFY(showActive(host.window));
    enterText(host.edit("guarantyLimit"), input, paste);
    // Leaving the field is what lets the editor reformat the text.
    QTest::keyClick(host.edit("guarantyLimit"), Qt::Key_Tab);
    QCOMPARE(host.edit("guarantyLimit")->text(), shown);
    QCOMPARE(host.widget->getLimit(), limit);
}

void TestBankEditors::guarantyMoneyLimit_data()
{
    QTest::addColumn<QString>("typed");
    // Kopecks as a 64-bit count; -1 marks a null Money.
    QTest::addColumn<qint64>("kopecks");
    QTest::addColumn<QString>("shown");

    const qint64 null = -1;
    const QString nbsp(QChar(0x00A0));
    QTest::newRow("empty") << "" << null << "";
    // "2500" reads as 2500 roubles, 250000 kopecks; "1500,5" pads to 150050.
    QTest::newRow("whole") << "2500" << qint64(250000) << "2" + nbsp + "500";
    QTest::newRow("kopecks") << "2500.75" << qint64(250075) << "2" + nbsp + "500,75";
    QTest::newRow("comma") << "2500,75" << qint64(250075) << "2" + nbsp + "500,75";
    QTest::newRow("tens of kopecks") << "1500,5" << qint64(150050) << "1" + nbsp + "500,50";
    QTest::newRow("grouped as shown") << "1" + nbsp + "500,50" << qint64(150050) << "1" + nbsp + "500,50";
    QTest::newRow("grouped as typed") << "1 250 000,50" << qint64(125000050) << "1" + nbsp + "250" + nbsp + "000,50";
    // A letter o inside the digits or a second separator makes the Money null.
    QTest::newRow("letters") << "25o0" << null << "";
    QTest::newRow("two separators") << "1.2.3" << null << "";
}

void TestBankEditors::guarantyMoneyLimit()
{
    QFETCH(QString, typed);
    QFETCH(qint64, kopecks);
    QFETCH(QString, shown);

    BankGuarantyWidget editor;
    edit(editor, "guarantyLimit")->setText(typed);
    Money limit;
    // The Money overload fills its argument and leaves it null for unreadable text.
    editor.getLimit(limit);
    QCOMPARE(limit.isNull(), kopecks < 0);
    if (kopecks >= 0) {
        Money expected;
        QCOMPARE(limit, expected.let(static_cast<long long>(kopecks)));
    }

    // setLimit with Money shows two decimals, and the int getLimit then truncates: 150050 / 100 =
    // 1500, null gives -1.
    editor.setLimit(limit);
    QCOMPARE(edit(editor, "guarantyLimit")->text(), shown);
    QCOMPARE(editor.getLimit(), kopecks >= 0 ? int(kopecks / 100) : -1);
}

void TestBankEditors::guarantyCheckBoxEnablesFields()
{
    Hosted<BankGuarantyWidget> shown;
    QVERIFY(showActive(shown.window));
    BankGuarantyWidget& editor = *shown.widget;
    QCheckBox* box
        = shown.window.findChild<QCheckBox*>(QStringLiteral("guarantyAdditionalResponsibility"));
    const QStringList fields { "guarantyNumber", "guarantyDate", "guarantyBIC", "guarantyBankName",
        "guarantyLimit" };
    auto enabledFields = [&]() {
        QStringList names;
        for (const QString& name : fields) {
            if (shown.window.findChild<QWidget*>(name)->isEnabled())
                names << name;
        }
        return names;
    };
    QVERIFY(!box->isChecked());
    // A fresh editor has the box unchecked yet every field enabled; only
    // setAdditionalResponsibility(false) disables them.
    QCOMPARE(enabledFields(), fields);

    editor.setAdditionalResponsibility(false);
    QCOMPARE(enabledFields(), QStringList());
    // Unchecking disables the five fields but never the box that re-enables them.
    QVERIFY(box->isEnabled());
    QVERIFY(!editor.getAdditionalResponsibility());

    // Each click toggles both the flag and the fields.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(editor.getAdditionalResponsibility());
    QCOMPARE(enabledFields(), fields);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(enabledFields(), QStringList());
    QVERIFY(box->isEnabled());
}

void TestBankEditors::guarantyDateAndClear()
{
    BankGuarantyWidget editor;
    QDate date;
    editor.setDate(QDate(2020, 2, 29));
    // getDate fills the passed date and returns it.
    QCOMPARE(editor.getDate(date), QDate(2020, 2, 29));
    editor.setDate(QDate());
    // Setting an invalid date keeps it invalid, and program setters leave the flag clear.
    QVERIFY2(!editor.getDate(date).isValid(), "an absent date stays absent");
    QVERIFY(!editor.isModified());

    editor.setAdditionalResponsibility(true);
    editor.setNumber(QStringLiteral("Г-15"));
    editor.setDate(QDate(2021, 3, 4));
    editor.setBIC(QStringLiteral("044525225"));
    editor.setName(QStringLiteral("ПАО Сбербанк"));
    editor.setLimit(500000);
    // clear empties number, BIC, name, limit and date but keeps the check box and so the enabled
    // fields.
    editor.clear();
    QString text;
    QCOMPARE(editor.getNumber(text), QString());
    QCOMPARE(editor.getBIC(text), QString());
    QCOMPARE(editor.getName(text), QString());
    QCOMPARE(editor.getLimit(), -1);
    QVERIFY(!editor.getDate(date).isValid());
    QVERIFY(!editor.isModified());
    QVERIFY2(editor.getAdditionalResponsibility(), "the check box stays");
    QVERIFY(edit(editor, "guarantyNumber")->isEnabled());
}

void TestBankEditors::guarantyFocusAndTabOrder()
{
    Hosted<BankGuarantyWidget> shown;
    QVERIFY(showActive(shown.window));
    // The check box comes after the fields it enables, just before the next widget.
    QCOMPARE(shown.widget->focusPolicy(), Qt::TabFocus);
    shown.after->setFocus(Qt::MouseFocusReason);
    shown.widget->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), QStringLiteral("guarantyNumber"));
    QCOMPARE(tabChain(6),
        QStringList({ "guarantyNumber", "guarantyDate", "guarantyBIC", "guarantyBankName",
            "guarantyLimit", "guarantyAdditionalResponsibility", "after" }));
}

// QTEST_MAIN builds the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this source.
QTEST_MAIN(TestBankEditors)
#include "tst_bankeditors.moc"
