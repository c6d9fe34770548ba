/*
 * Tests ExpendixConfigWidget, the settings page for K_dor, K_kl, K_per, K_oui and the tire count,
 * against the ExpendixConfig singleton. init resets that singleton to empty Reals and a tire count
 * of -1 before each test, so every test starts from the page's defaults. Options hosts the page
 * inside a plain parent widget. The tests show it, change its combo boxes and wheel field, call
 * accept or reject, and read the result back through stored, which calls an ExpendixConfig getter
 * through a member pointer. The last test checks the rich-text tables that CatalogInlineHelp
 * supplies as tool tips.
 */
#include "cataloginlinehelp.h"
#include "expendixconfig.h"
#include "expendixconfigwidget.h"

#include "base/real.h"
#include "settings/config.h"

#include <catalogfixture.h>
#include <widgettesting.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The settings page inside a window of the options dialog's kind.
struct Options {
    // Parent of the page, so destroying an Options deletes the page with it.
    QWidget dialog;
    ExpendixConfigWidget* page;

    Options()
        : page(new ExpendixConfigWidget(&dialog))
    {
        // Turns the page from a top-level window into a child drawn inside dialog, as a page of
        // the options dialog is shown.
        page->setWindowFlags(Qt::Widget);
    }
    QComboBox* list(const char* name) { return page->findChild<QComboBox*>(QLatin1String(name)); }
    QLineEdit* wheels() { return page->findChild<QLineEdit*>(QStringLiteral("tireCount")); }
    // The page fills its fields on its first show (saveBeforeFirstShow depends on this), so tests
    // that read fields call open first.
    void open()
    {
        dialog.show();
        page->show();
    }
};

// Calls a getter such as &ExpendixConfig::get_K_dor on the singleton, lets it write into a local
// Real and returns the plain double, so tests compare numbers like 1.12 directly.
double stored(Real& (ExpendixConfig::*get)(Real&) const)
{
    Real value;
    return (ExpendixConfig::getInstance().*get)(value).getVal();
}

// Empty Reals and a tire count of -1 are the nothing-stored state: the page then shows its default
// entries and an empty wheel field.
void resetSettings()
{
    ExpendixConfig& config = ExpendixConfig::getInstance();
    config.set_K_dor(Real());
    config.set_K_kl(Real());
    config.set_K_per(Real());
    config.set_K_oui(Real());
    config.setTireCount(-1);
}

} // namespace

class TestExpendixConfigWidget : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void defaultsOnFirstShow();
    void saveStoresChoices_data();
    void saveStoresChoices();
    void cancelDropsChanges();
    void saveBeforeFirstShow();
    void wheelCountTypedOrPasted_data();
    void wheelCountTypedOrPasted();
    void helpTexts_data();
    void helpTexts();
};

void TestExpendixConfigWidget::initTestCase()
{
    // The catalog fixture is prepared once for the whole run, before any page exists.
    CatalogFixture::fresh();
}

void TestExpendixConfigWidget::init()
{
    resetSettings();
}

void TestExpendixConfigWidget::defaultsOnFirstShow()
{
    Options options;
    options.open();
    // Defaults after a first show with nothing stored. K_dor shows category and value, the other
    // lists show named entries, and the -1 tire count shows as an empty field.
    QCOMPARE(options.list("K_dor")->currentText(), QStringLiteral("2 категория (1,00)"));
    QCOMPARE(options.list("K_kl")->currentText(), QStringLiteral("Умеренный"));
    QCOMPARE(options.list("K_per")->currentText(), QStringLiteral("Базовый автомобиль"));
    QCOMPARE(options.list("K_oui")->currentText(), QStringLiteral("C обычными условиями использования"));
    QCOMPARE(options.wheels()->text(), QString());
    // The reference button starts disabled, and the K_kl label's tool tip is the shared help text.
    QVERIFY(!options.page->findChild<QWidget*>(QStringLiteral("buttonKoeffReference"))->isEnabled());
    QCOMPARE(options.page->findChild<QLabel*>(QStringLiteral("label_K_kl"))->toolTip(),
        CatalogInlineHelp::tooltip_K_kl());
}

void TestExpendixConfigWidget::saveStoresChoices_data()
{
    QTest::addColumn<QString>("wheels");
    QTest::addColumn<int>("storedWheels");
    // Any wheel text that is not a number stores -1, the same as an empty field.
    QTest::newRow("six wheels") << "6" << 6;
    QTest::newRow("no wheel count") << "" << -1;
    QTest::newRow("not a number") << "abc" << -1;
}

// Save stores the choices; the page shows them again when the options are
// opened anew.
void TestExpendixConfigWidget::saveStoresChoices()
{
    QFETCH(QString, wheels);
    QFETCH(int, storedWheels);
    // With 4 stored, the first show displays "4", and the row's text then replaces it.
    ExpendixConfig::getInstance().setTireCount(4);
    {
        Options options;
        options.open();
        QCOMPARE(options.wheels()->text(), QStringLiteral("4"));
        options.list("K_dor")->setCurrentText(QStringLiteral("4 категория (1,12)"));
        options.list("K_per")->setCurrentText(QStringLiteral("Седельный тягач"));
        options.wheels()->setText(wheels);
        // accept stores the choices but leaves the page visible, as a page inside a dialog that
        // stays open.
        options.page->accept();
        QVERIFY(options.page->isVisible());
    }
    // "4 категория (1,12)" stores 1.12 and "Седельный тягач" stores 1.02. The untouched K_kl list
    // stores 1.0 from its default entry, so accept writes every list, not only changed ones.
    QCOMPARE(stored(&ExpendixConfig::get_K_dor), 1.12);
    QCOMPARE(stored(&ExpendixConfig::get_K_per), 1.02);
    QCOMPARE(stored(&ExpendixConfig::get_K_kl), 1.0);
    QCOMPARE(ExpendixConfig::getInstance().getTireCount(), storedWheels);
    // Config is saved before a second Options is built; the reopened page then shows the stored
    // K_dor entry.
    Config::getInstance().save();

    Options reopened;
    reopened.open();
    QCOMPARE(reopened.list("K_dor")->currentText(), QStringLiteral("4 категория (1,12)"));
}

// Cancel stores nothing, and a later Save does not store the cancelled
// change either.
void TestExpendixConfigWidget::cancelDropsChanges()
{
    Options options;
    options.open();
    options.list("K_kl")->setCurrentText(QStringLiteral("Холодный"));
    options.wheels()->setText(QStringLiteral("8"));
    // reject puts the lists and the wheel field back to what is stored: "Умеренный" and an empty
    // field again.
    options.page->reject();
    QCOMPARE(stored(&ExpendixConfig::get_K_kl), 1.0);
    QCOMPARE(options.list("K_kl")->currentText(), QStringLiteral("Умеренный"));
    QCOMPARE(options.wheels()->text(), QString());

    // A hide and show followed by accept still stores K_kl as 1.0 and a tire count of -1, so the
    // cancelled "Холодный" and "8" are gone for good.
    options.page->hide();
    options.page->show();
    options.page->accept();
    QCOMPARE(stored(&ExpendixConfig::get_K_kl), 1.0);
    QCOMPARE(ExpendixConfig::getInstance().getTireCount(), -1);
}

// Saving or cancelling the options without opening this page keeps the
// settings; the page fills itself when it is first shown later.
void TestExpendixConfigWidget::saveBeforeFirstShow()
{
    // 1.2 is the value of the "5 категория (1,20)" entry the page shows later.
    Real kdor(1.2);
    ExpendixConfig::getInstance().set_K_dor(kdor);
    ExpendixConfig::getInstance().setTireCount(6);
    Options options;
    // Neither accept nor reject before the first show touches the stored 1.2 and 6.
    options.page->accept();
    options.page->reject();
    QCOMPARE(stored(&ExpendixConfig::get_K_dor), 1.2);
    QCOMPARE(ExpendixConfig::getInstance().getTireCount(), 6);

    // The first show after that fills the page from the config, not from an earlier state.
    options.open();
    QCOMPARE(options.list("K_dor")->currentText(), QStringLiteral("5 категория (1,20)"));
    QCOMPARE(options.wheels()->text(), QStringLiteral("6"));
    // Saving after the show stores the same 1.2 that was shown.
    options.page->accept();
    QCOMPARE(stored(&ExpendixConfig::get_K_dor), 1.2);
}

void TestExpendixConfigWidget::wheelCountTypedOrPasted_data()
{
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("storedWheels");

    // Typed input drops everything but digits: "abc-4" keeps 4 and "6 колёс" keeps 6.
    QTest::newRow("digits") << false << "6" << "6" << 6;
    QTest::newRow("letters and a minus") << false << "abc-4" << "4" << 4;
    QTest::newRow("minus") << false << "-4" << "4" << 4;
    QTest::newRow("with the word") << false << "6 колёс" << "6" << 6;
    // A fraction does not join the count: "4,5" is no 45 wheels.
    QTest::newRow("fraction") << false << "4,5" << "4" << 4;
    // ",5" drops the comma, since the fraction digit does not join the count; nothing is left, so
    // -1 is stored.
    QTest::newRow("fraction without the whole") << false << ",5" << "" << -1;
    // Pasted text with any non-digit is refused whole, so a pasted "-4" leaves the field empty,
    // unlike the typed one.
    QTest::newRow("pasted with a minus") << true << "-4" << "" << -1;
    QTest::newRow("pasted in letters") << true << "abc" << "" << -1;
    QTest::newRow("pasted") << true << "8" << "8" << 8;
}

// The wheel count takes digits only, as they are typed or pasted.
void TestExpendixConfigWidget::wheelCountTypedOrPasted()
{
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(int, storedWheels);
    Options options;
    options.open();
    // The dialog must be the active window for the simulated keys and the Tab below to reach the
    // wheel field.
    QVERIFY(QTest::qWaitForWindowActive(&options.dialog));
    WidgetTesting::enterText(options.wheels(), input, paste);
    // Tab leaves the field, so whatever the field does on being left has run before the text is
    // checked.
    QTest::keyClick(options.wheels(), Qt::Key_Tab);
    // QTEST compares against the row's "shown" column, which is not fetched above.
    QTEST(options.wheels()->text(), "shown");
    options.page->accept();
    QCOMPARE(ExpendixConfig::getInstance().getTireCount(), storedWheels);
}

void TestExpendixConfigWidget::helpTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("contains");

    // Each row pairs one help text with fragments it must contain, such as the label's subscript
    // and the highest value in its table.
    QTest::newRow("K_dor") << CatalogInlineHelp::tooltip_K_dor()
                           << QStringList { "Категория условий эксплуатации:", "Категория",
                                  ">дор</span>", "cellspacing=\"2\"", ">1,20<" };
    QTest::newRow("K_kl") << CatalogInlineHelp::tooltip_K_kl()
                          << QStringList { "Вид климата", ">кл</span>",
                                 "Умеренно теплый, умеренно теплый влажный, теплый влажный",
                                 ">Очень холодный<", ">1,18<" };
    QTest::newRow("K_oui") << CatalogInlineHelp::tooltip_K_oui()
                           << QStringList { "Вид транспортного средства", ">оуи</span>",
                                  "Транспортные средства, сдаваемые в прокат",
                                  "Транспортные средства, используемые в автошколах для "
                                  "подготовки водителей",
                                  ">1,10<" };
    QTest::newRow("K_per") << CatalogInlineHelp::tooltip_K_per()
                           << QStringList { "Метод организации перевозок и соответствующий вид "
                                            "транспортного средства",
                                  ">пер</span>", "border=\"0\"", "cellpadding=\"10\"",
                                  "Автомобиль-самосвал с двумя прицепами", ">1,20<" };
}

// Rich-text documents of Qt's editor, one table each, with the texts as
// they stand.
void TestExpendixConfigWidget::helpTexts()
{
    QFETCH(QString, text);
    QFETCH(QStringList, contains);
    // These three markers are the header of a document saved by Qt's rich-text editor with its
    // default font.
    QVERIFY(text.contains(QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />")));
    QVERIFY(text.contains(QStringLiteral("p, li { white-space: pre-wrap; }")));
    QVERIFY(text.contains(QStringLiteral("font-family:'Cantarell'; font-size:11pt;")));
    // Each help text holds exactly one table.
    QCOMPARE(text.count(QStringLiteral("<table")), 1);
    for (const QString& part : contains)
        QVERIFY2(text.contains(part), qPrintable(part));
}

QTEST_MAIN(TestExpendixConfigWidget)
#include "tst_expendixconfigwidget.moc"
