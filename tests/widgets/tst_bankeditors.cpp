#include "bankaccountwidget.h"
#include "bankguarantywidget.h"
#include "dateeditwidget.h"
#include "widgettesting.h"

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
    QList<action_t> actions;
    QStringList bics;
    QString name = QStringLiteral("ПАО Сбербанк");
    QString raccount = QStringLiteral("30101810400000000225");

    void doAction(action_t action, BankAccountInterface& editor) override
    {
        actions << action;
        QString bic;
        bics << editor.getBIC(bic);
        editor.setName(name);
        editor.setRAccount(raccount);
    }
};

QLineEdit* edit(QWidget& parent, const char* name)
{
    return parent.findChild<QLineEdit*>(QLatin1String(name));
}

// An editor in a window of its own, with a button to move the focus to.
template <class Editor> struct Shown {
    QWidget window;
    Editor* editor;
    QPushButton* after;

    Shown()
    {
        QVBoxLayout* layout = new QVBoxLayout(&window);
        editor = new Editor(&window);
        after = new QPushButton(QStringLiteral("далее"), &window);
        after->setObjectName(QStringLiteral("after"));
        layout->addWidget(editor);
        layout->addWidget(after);
    }
    // Focuses the field, types the text (if any) and leaves with Tab.
    void visit(const char* field, const QString& text = QString())
    {
        QLineEdit* line = edit(window, field);
        line->setFocus(Qt::MouseFocusReason);
        if (!text.isEmpty())
            QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Tab);
    }
};

void fillAccount(BankAccountWidget& editor)
{
    editor.setBIC(QStringLiteral("044525225"));
    editor.setName(QStringLiteral("Банк из записи"));
    editor.setRAccount(QStringLiteral("30101810400000000225"));
    editor.setAccount(QStringLiteral("40702810000000000001"));
}

QStringList accountFields(BankAccountWidget& editor)
{
    QString bic, name, raccount, account;
    return { editor.getBIC(bic), editor.getName(name), editor.getRAccount(raccount),
        editor.getAccount(account) };
}

} // namespace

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
    void guarantyCheckBoxEnablesFields();
    void guarantyDateAndClear();
    void guarantyFocusAndTabOrder();
};

void TestBankEditors::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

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

    editor.setBIC(QStringLiteral("044525225"));
    QCOMPARE(listener.actions.size(), 2);
}

void TestBankEditors::accountUserBicEditTellsListenerOnLeaving()
{
    Shown<BankAccountWidget> shown;
    QVERIFY(showActive(shown.window));
    fillAccount(*shown.editor);
    shown.editor->clearModified();
    RecordingListener listener;
    shown.editor->registerListener(listener);

    QLineEdit* bic = edit(shown.window, "bic");
    bic->setFocus(Qt::MouseFocusReason);
    bic->selectAll();
    QTest::keyClicks(bic, QStringLiteral("0445"));
    QCOMPARE(edit(shown.window, "bank")->text(), QString());
    QVERIFY(listener.actions.isEmpty());
    QTest::keyClick(bic, Qt::Key_Tab);
    QCOMPARE(listener.bics, QStringList { "0445" });
    QCOMPARE(edit(shown.window, "bank")->text(), listener.name);
    QVERIFY(shown.editor->isModified());

    shown.visit("bic");
    QCOMPARE(listener.actions.size(), 1);
}

void TestBankEditors::programFillsAskNothingWhenTabbedThrough()
{
    Shown<BankAccountWidget> shown;
    QVERIFY(showActive(shown.window));
    RecordingListener listener;
    listener.name = QStringLiteral("из справочника");
    shown.editor->registerListener(listener);

    fillAccount(*shown.editor);
    shown.editor->clearModified();
    QCOMPARE(listener.actions.size(), 1);
    shown.visit("bic");
    QCOMPARE(listener.actions.size(), 1);
    QCOMPARE(accountFields(*shown.editor),
        QStringList(
            { "044525225", "Банк из записи", "30101810400000000225", "40702810000000000001" }));
    QVERIFY(!shown.editor->isModified());

    shown.editor->clear();
    QCOMPARE(listener.actions.size(), 2);
    shown.visit("bic");
    QCOMPARE(listener.actions.size(), 2);

    Shown<BankGuarantyWidget> guaranty;
    QVERIFY(showActive(guaranty.window));
    guaranty.editor->registerListener(listener);
    guaranty.editor->setAdditionalResponsibility(true);
    guaranty.editor->setBIC(QStringLiteral("044525225"));
    guaranty.editor->setName(QStringLiteral("Банк из записи"));
    guaranty.editor->setBIC(QStringLiteral("044525999"));
    guaranty.visit("guarantyBIC");
    guaranty.editor->clear();
    guaranty.visit("guarantyBIC");
    QCOMPARE(listener.actions.size(), 2);
}

void TestBankEditors::accountModifiedRule()
{
    Shown<BankAccountWidget> shown;
    QVERIFY(showActive(shown.window));
    fillAccount(*shown.editor);
    QVERIFY2(!shown.editor->isModified(), "filled by the program");

    shown.visit("bank", QStringLiteral(" OAO"));
    QVERIFY2(!shown.editor->isModified(), "the bank name does not count");
    for (const char* field : { "bic", "raccount", "account" }) {
        shown.editor->clearModified();
        shown.visit(field, QStringLiteral("1"));
        QVERIFY2(shown.editor->isModified(), field);
    }
    shown.editor->clearModified();
    QVERIFY(!shown.editor->isModified());
}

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
    Shown<BankAccountWidget> shown;
    QVERIFY(showActive(shown.window));
    QCOMPARE(shown.editor->focusPolicy(), Qt::TabFocus);
    shown.after->setFocus(Qt::MouseFocusReason);
    shown.editor->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), QStringLiteral("bic"));
    QCOMPARE(tabChain(4), QStringList({ "bic", "raccount", "account", "bank", "after" }));

    // A widget placed after the settlement account.
    shown.editor->setNextFocusWidget(shown.after);
    edit(shown.window, "raccount")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(tabChain(2), QStringList({ "raccount", "account", "after" }));
}

void TestBankEditors::guarantyBicAndListener()
{
    Shown<BankGuarantyWidget> shown;
    QVERIFY(showActive(shown.window));
    RecordingListener listener;
    shown.editor->registerListener(listener);
    shown.editor->setAdditionalResponsibility(true);
    shown.editor->setName(QStringLiteral("прежний банк"));

    shown.editor->setBIC(QStringLiteral("044525225"));
    QVERIFY(listener.actions.isEmpty());
    QCOMPARE(edit(shown.window, "guarantyBankName")->text(), QStringLiteral("прежний банк"));

    shown.visit("guarantyBIC", QStringLiteral("7"));
    QCOMPARE(listener.bics, QStringList { "0445252257" });
    QCOMPARE(edit(shown.window, "guarantyBankName")->text(), listener.name);
    shown.visit("guarantyBIC");
    QCOMPARE(listener.actions.size(), 1);

    // A guaranty has no correspondent account.
    shown.editor->setRAccount(QStringLiteral("30101810400000000225"));
    for (QLineEdit* line : shown.window.findChildren<QLineEdit*>())
        QVERIFY(line->text() != QLatin1String("30101810400000000225"));
}

void TestBankEditors::guarantyModifiedRule()
{
    Shown<BankGuarantyWidget> shown;
    QVERIFY(showActive(shown.window));
    BankGuarantyWidget& editor = *shown.editor;
    editor.setAdditionalResponsibility(true);
    editor.setNumber(QStringLiteral("Г-15"));
    editor.setDate(QDate(2021, 3, 4));
    editor.setBIC(QStringLiteral("044525225"));
    editor.setName(QStringLiteral("ПАО Сбербанк"));
    editor.setLimit(500000);
    editor.clearModified();
    QVERIFY(!editor.isModified());

    QTest::mouseClick(
        shown.window.findChild<QCheckBox*>(QStringLiteral("guarantyAdditionalResponsibility")),
        Qt::LeftButton);
    QVERIFY2(!editor.isModified(), "the check box does not count");
    editor.setAdditionalResponsibility(true);

    for (const char* field :
        { "guarantyNumber", "guarantyBIC", "guarantyBankName", "guarantyLimit" }) {
        editor.clearModified();
        shown.visit(field, QStringLiteral("1"));
        QVERIFY2(editor.isModified(), field);
    }
    editor.clearModified();
    shown.window.findChild<DateEditWidget*>(QStringLiteral("guarantyDate"))->setModified(true);
    QVERIFY(editor.isModified());
    editor.clearModified();
    QVERIFY(!editor.isModified());
}

void TestBankEditors::guarantyLimit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("limit");

    QTest::newRow("empty") << "" << -1;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("sum") << "250000" << 250000;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("letters") << "12a" << -1;
    QTest::newRow("fraction") << "12.5" << -1;
}

void TestBankEditors::guarantyLimit()
{
    QFETCH(QString, typed);
    QFETCH(int, limit);

    BankGuarantyWidget editor;
    edit(editor, "guarantyLimit")->setText(typed);
    QCOMPARE(editor.getLimit(), limit);

    editor.setLimit(limit);
    QCOMPARE(
        edit(editor, "guarantyLimit")->text(), limit == -1 ? QString() : QString::number(limit));
    QCOMPARE(editor.getLimit(), limit);
}

void TestBankEditors::guarantyCheckBoxEnablesFields()
{
    Shown<BankGuarantyWidget> shown;
    QVERIFY(showActive(shown.window));
    BankGuarantyWidget& editor = *shown.editor;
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
    QCOMPARE(enabledFields(), fields);

    editor.setAdditionalResponsibility(false);
    QCOMPARE(enabledFields(), QStringList());
    QVERIFY(box->isEnabled());
    QVERIFY(!editor.getAdditionalResponsibility());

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
    QCOMPARE(editor.getDate(date), QDate(2020, 2, 29));
    editor.setDate(QDate());
    QVERIFY2(!editor.getDate(date).isValid(), "an absent date stays absent");
    QVERIFY(!editor.isModified());

    editor.setAdditionalResponsibility(true);
    editor.setNumber(QStringLiteral("Г-15"));
    editor.setDate(QDate(2021, 3, 4));
    editor.setBIC(QStringLiteral("044525225"));
    editor.setName(QStringLiteral("ПАО Сбербанк"));
    editor.setLimit(500000);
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
    Shown<BankGuarantyWidget> shown;
    QVERIFY(showActive(shown.window));
    QCOMPARE(shown.editor->focusPolicy(), Qt::TabFocus);
    shown.after->setFocus(Qt::MouseFocusReason);
    shown.editor->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), QStringLiteral("guarantyNumber"));
    QCOMPARE(tabChain(6),
        QStringList({ "guarantyNumber", "guarantyDate", "guarantyBIC", "guarantyBankName",
            "guarantyLimit", "guarantyAdditionalResponsibility", "after" }));
}

QTEST_MAIN(TestBankEditors)
#include "tst_bankeditors.moc"
