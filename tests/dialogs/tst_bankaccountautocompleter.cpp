/*
 * Checks that BankAccountAutoCompleter, registered as a listener on a bank account or bank
 * guaranty editor, fills in the bank name from the bank catalog when a BIC is entered, and for an
 * account also the correspondent account. initTestCase seeds a fresh catalog with a single bank.
 * Each test then builds a Shown window and drives the BIC field either through real focus, typing
 * and Tab or by setting it in code. Fields are reached by object name through QObject::findChild,
 * so a renamed field makes the lookup return null.
 */
#include "dialogs/catalogs/bankaccountautocompleter.h"
#include "bank/bankaccountwidget.h"
#include "bank/bankguarantywidget.h"
#include "catalog/bankcatalog.h"
#include "widgettesting.h"

#include <catalogfixture.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The single catalog row that initTestCase inserts; the tests type this BIC and expect exactly
// this name and correspondent account back.
const QString sberBic = QStringLiteral("044525225");
const QString sberName = QStringLiteral("ПАО СБЕРБАНК");
const QString sberRc = QStringLiteral("30101810400000000225");

QLineEdit* edit(QWidget& parent, const QString& name)
{
    return parent.findChild<QLineEdit*>(name);
}

// An editor with the completer registered, in a window of its own with a
// button after it for the focus to move to.
template <class Editor> struct Shown {
    // The window parents the editor and the button, so destroying the window deletes both.
    QWidget window;
    Editor* editor;
    BankAccountAutoCompleter completer;

    Shown()
    {
        QVBoxLayout* layout = new QVBoxLayout(&window);
        editor = new Editor(&window);
        QPushButton* after = new QPushButton(QStringLiteral("далее"), &window);
        layout->addWidget(editor);
        layout->addWidget(after);
        // Registered in the constructor, so the completer hears the editor even when the window is
        // never shown, which bicFromRecordCompletesAtOnce relies on.
        editor->registerListener(completer);
    }
    // Focuses the field, types the text (if any) and leaves with Tab.
    void visit(const QString& field, const QString& text = QString())
    {
        QLineEdit* line = edit(window, field);
        line->setFocus(Qt::MouseFocusReason);
        // With no text only Tab is sent, so the field keeps its old value;
        // secondTabWithoutChangeDoesNothing uses this.
        if (!text.isEmpty())
            QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Tab);
    }
    QString text(const QString& field) { return edit(window, field)->text(); }
};

} // namespace

class TestBankAccountAutoCompleter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void knownBicCompletesNameAndCorrespondentAccount();
    void unknownBicWritesNothing();
    void secondTabWithoutChangeDoesNothing();
    void bicFromRecordCompletesAtOnce();
    void guarantyCompletesNameOnly();
    void otherActionsChangeNothing();
};

void TestBankAccountAutoCompleter::initTestCase()
{
    CatalogFixture::fresh();
    // The arguments follow the table's column order: BIC, correspondent account, name.
    QVERIFY(CatalogFixture::exec(QStringLiteral("insert into bank values ('%1','%2','%3')")
                                     .arg(sberBic, sberRc, sberName)));
}

void TestBankAccountAutoCompleter::knownBicCompletesNameAndCorrespondentAccount()
{
    Shown<BankAccountWidget> shown;
    QVERIFY(WidgetTesting::showActive(shown.window));
    // Set before the BIC so the last check can show that the completer leaves the account number
    // alone.
    shown.editor->setAccount(QStringLiteral("40702810000000000001"));

    shown.visit(QStringLiteral("bic"), sberBic);

    QCOMPARE(shown.text(QStringLiteral("bank")), sberName);
    QCOMPARE(shown.text(QStringLiteral("raccount")), sberRc);
    QCOMPARE(shown.text(QStringLiteral("account")), QStringLiteral("40702810000000000001"));
    QVERIFY(edit(shown.window, QStringLiteral("bank"))->placeholderText().isEmpty());
}

void TestBankAccountAutoCompleter::unknownBicWritesNothing()
{
    Shown<BankAccountWidget> shown;
    QVERIFY(WidgetTesting::showActive(shown.window));
    // Both are preset so the checks below can prove an unknown BIC overwrites neither.
    shown.editor->setRAccount(QStringLiteral("30101810000000000001"));
    shown.editor->setAccount(QStringLiteral("40702810000000000001"));

    shown.visit(QStringLiteral("bic"), QStringLiteral("999999999"));

    // The edit itself empties the name; the completer adds nothing to it.
    QLineEdit* bank = edit(shown.window, QStringLiteral("bank"));
    QCOMPARE(bank->text(), QString());
    QCOMPARE(bank->placeholderText(), BankCatalog::unknownBankText());
    QCOMPARE(bank->toolTip(), BankCatalog::unknownBankText());
    QCOMPARE(shown.text(QStringLiteral("raccount")), QStringLiteral("30101810000000000001"));
    QCOMPARE(shown.text(QStringLiteral("account")), QStringLiteral("40702810000000000001"));

    // A known BIC afterwards takes the hint away again.
    QLineEdit* bic = edit(shown.window, QStringLiteral("bic"));
    bic->setFocus(Qt::MouseFocusReason);
    // Selecting all first makes the typed BIC replace the unknown one instead of being appended to
    // it.
    bic->selectAll();
    QTest::keyClicks(bic, sberBic);
    QTest::keyClick(bic, Qt::Key_Tab);
    QCOMPARE(bank->text(), sberName);
    QVERIFY(bank->placeholderText().isEmpty());
    QVERIFY(bank->toolTip().isEmpty());
}

void TestBankAccountAutoCompleter::secondTabWithoutChangeDoesNothing()
{
    Shown<BankAccountWidget> shown;
    QVERIFY(WidgetTesting::showActive(shown.window));
    shown.visit(QStringLiteral("bic"), sberBic);
    // Manual corrections after the first completion; leaving the unchanged BIC again must not
    // bring the catalog values back.
    shown.editor->setName(QStringLiteral("Исправлено вручную"));
    shown.editor->setRAccount(QStringLiteral("30101810000000000002"));

    shown.visit(QStringLiteral("bic"));

    QCOMPARE(shown.text(QStringLiteral("bank")), QStringLiteral("Исправлено вручную"));
    QCOMPARE(shown.text(QStringLiteral("raccount")), QStringLiteral("30101810000000000002"));
}

void TestBankAccountAutoCompleter::bicFromRecordCompletesAtOnce()
{
    Shown<BankAccountWidget> shown;
    // No show and no focus: setting the BIC in code reports it to the registered completer
    // straight away.
    shown.editor->setBIC(sberBic);
    QCOMPARE(shown.text(QStringLiteral("bank")), sberName);
    QCOMPARE(shown.text(QStringLiteral("raccount")), sberRc);

    // A record's own values, written after the BIC, stay.
    shown.editor->setName(QStringLiteral("Банк из записи"));
    shown.editor->setRAccount(QStringLiteral("30101810000000000003"));
    QCOMPARE(shown.text(QStringLiteral("bank")), QStringLiteral("Банк из записи"));
    QCOMPARE(shown.text(QStringLiteral("raccount")), QStringLiteral("30101810000000000003"));
}

void TestBankAccountAutoCompleter::guarantyCompletesNameOnly()
{
    Shown<BankGuarantyWidget> shown;
    QVERIFY(WidgetTesting::showActive(shown.window));
    shown.editor->setAdditionalResponsibility(true);
    shown.visit(QStringLiteral("guarantyBIC"), sberBic);
    QCOMPARE(shown.text(QStringLiteral("guarantyBankName")), sberName);

    // A one-digit BIC that no catalog row has: the name is cleared and the unknown-bank hint is
    // shown, as with the account editor.
    shown.visit(QStringLiteral("guarantyBIC"), QStringLiteral("1"));
    QLineEdit* name = edit(shown.window, QStringLiteral("guarantyBankName"));
    QCOMPARE(name->text(), QString());
    QCOMPARE(name->placeholderText(), BankCatalog::unknownBankText());
}

void TestBankAccountAutoCompleter::otherActionsChangeNothing()
{
    Shown<BankAccountWidget> shown;
    QLineEdit* bic = edit(shown.window, QStringLiteral("bic"));
    // The BIC is written straight into the line edit, then a second, unregistered completer is
    // driven by hand with the two non-BIC actions. Bank and correspondent account stay empty even
    // though the catalog knows this BIC.
    bic->setText(sberBic);
    BankAccountAutoCompleter completer;
    for (BankAccountListener::action_t action :
        { BankAccountListener::changeACCOUNT, BankAccountListener::changeRACCOUNT }) {
        completer.doAction(action, *shown.editor);
        QCOMPARE(shown.text(QStringLiteral("bank")), QString());
        QCOMPARE(shown.text(QStringLiteral("raccount")), QString());
    }
}

// The .moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(TestBankAccountAutoCompleter)
#include "tst_bankaccountautocompleter.moc"
