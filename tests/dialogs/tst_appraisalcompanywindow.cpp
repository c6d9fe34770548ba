/*
 * Drives the appraisal company catalog dialog against a test database through its named child
 * widgets, clicking buttons and reading the list model, the stacked pages and the tab widget. A
 * small subclass collects error messages so a test can count them. The org and people helpers fill
 * every field of one of the two editor tabs and read all of them back as "name=value" lists. Those
 * lists are compared before saving and after reopening in a second dialog. init() resets the
 * company, organisation, entrepreneur and bank tables to one bank directory row before each test,
 * and cleanup() undoes the read-only switch used by the failed-save test.
 */
#include "dialogs/catalogs/appraisalcompanywindow.h"
#include "bank/bankaccountwidget.h"
#include "pages/logowidget.h"
#include "pages/pageorgappraiserwidget.h"
#include "pages/pageorgwidget.h"
#include "pages/pagepeopleappraiserwidget.h"
#include "pages/pagepeoplewidget.h"

#include <catalogfixture.h>
#include <widgettesting.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using CatalogFixture::select;

namespace {

class Window : public AppraisalCompanyWindow {
public:
    // Every text passed to showError, in order; tests expect it empty after a good save and
    // holding one entry after a refused one.
    QStringList errors;

protected:
    // Overrides the base showError, so a failing save only appends here and the test keeps
    // running.
    void showError(const QString& text) override { errors << text; }
};

// Finds a descendant by object name at any depth; when none matches it logs the name and returns
// null, so a renamed widget is named in the log.
template <class T> T* child(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

void click(QWidget& parent, const char* button)
{
    QTest::mouseClick(child<QPushButton>(parent, button), Qt::LeftButton);
}

// An invalid date becomes "-" rather than an empty string, so a lost date reads differently from
// an empty text field in a compared list.
QString date(const QDate& d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QStringLiteral("-");
}

// Each value carries its field name, so a failing QCOMPARE of two lists shows which bank field
// differs.
QStringList bankFields(BankAccountWidget& b)
{
    QString t;
    return { "bic=" + b.getBIC(t), "bank=" + b.getName(t), "raccount=" + b.getRAccount(t),
        "account=" + b.getAccount(t) };
}

// The image is compared by size only: a null pixmap gives "logo=none" and the picture from
// logoPicture gives "logo=40x30".
QStringList logoFields(LogoWidget& logo)
{
    QString t;
    QPixmap p;
    logo.getImage(p);
    return { "info=" + logo.getDescription(t),
        "logo=" + (p.isNull() ? QStringLiteral("none") : QStringLiteral("%1x%2").arg(p.width()).arg(p.height())) };
}

// Every field of the organisation tab, by name.
QStringList orgFields(PageOrgAppraiserWidget& page)
{
    // Company fields come first, then the bank account, then the insurance policy held on the page
    // itself, then the logo; usno and overlimit appear as 1 or 0.
    PageOrgWidget& o = page.getOrg();
    QString t;
    QDate d;
    return QStringList { "name=" + o.getName(t), "inn=" + o.getINN(t), "ogrn=" + o.getOGRN(t),
               "ogrnDate=" + date(o.getOGRNDate(d)), "kpp=" + o.getKPP(t),
               "location=" + o.getLocation(t), "email=" + o.getEmail(t), "phone=" + o.getPhone(t),
               "leader=" + o.getLeader(t), "leaderA=" + o.getLeaderA(t), "post=" + o.getPost(t),
               "postA=" + o.getPostA(t), "reason=" + o.getPostReason(t),
               "usno=" + QString::number(o.getUsno()), "bux=" + o.getBux(t),
               "buxPost=" + o.getBuxPost(t) }
        + bankFields(o.getBankAccount())
        + QStringList { "policy=" + page.getPolicyNumber(t), "policyDate=" + date(page.getPolicyDate(d)),
              "insurer=" + page.getPolicyInsurer(t), "limit=" + QString::number(page.getPolicyLimit()),
              "overlimit=" + QString::number(page.getPolicyAdditionalResponsibility()) }
        + logoFields(page.getLogo());
}

// Counterpart of orgFields for the sole proprietor tab: personal fields, the bank account, the
// identity document and the logo, each as "name=value".
QStringList peopleFields(PagePeopleAppraiserWidget& page)
{
    PagePeopleWidget& p = page.getPeople();
    QString t;
    QDate d;
    return QStringList { "first=" + p.getFirstName(t), "middle=" + p.getMiddleName(t),
               "last=" + p.getLastName(t), "inn=" + p.getINN(t), "ogrn=" + p.getOGRN(t),
               "ogrnDate=" + date(p.getOGRNDate(d)), "email=" + p.getEmail(t),
               "phone=" + p.getPhone(t), "usno=" + QString::number(p.getUsno()),
               "bux=" + p.getBux(t), "buxPost=" + p.getBuxPost(t) }
        + bankFields(p.getBankAccount())
        + QStringList { "docType=" + p.getDocType(t), "docNumber=" + p.getDocNumber(t),
              "docSerial=" + p.getDocSerial(t), "docDate=" + date(p.getDocDate(d)),
              "docGov=" + p.getDocGov(t), "address=" + p.getAddress(t) }
        + logoFields(page.getLogo());
}

// A solid 40 by 30 picture, so a stored logo is not null and its size can be checked after
// reloading.
QPixmap logoPicture()
{
    QPixmap picture(40, 30);
    picture.fill(Qt::darkRed);
    return picture;
}

void fillBank(BankAccountWidget& b)
{
    // The BIC is the one init() puts into the bank directory.
    b.setBIC(QStringLiteral("044525225"));
    // Stored values differ from the directory's and are kept.
    b.setName(QStringLiteral("Сбербанк, доп. офис"));
    b.setRAccount(QStringLiteral("30101810400000000001"));
    b.setAccount(QStringLiteral("40702810000000000001"));
}

// Sets every field orgFields reads, with distinct texts, two dates, a limit of 5000000, usno on
// and additional responsibility off.
void fillOrg(PageOrgAppraiserWidget& page)
{
    PageOrgWidget& o = page.getOrg();
    o.setName(QStringLiteral("ООО «Оценка»"));
    o.setINN(QStringLiteral("7701000001"));
    o.setOGRN(QStringLiteral("1027700000001"));
    o.setOGRNDate(QDate(2002, 8, 1));
    o.setKPP(QStringLiteral("770101001"));
    o.setLocation(QStringLiteral("г. Москва, ул. Льва Толстого, 16"));
    o.setEmail(QStringLiteral("info@ocenka.example"));
    o.setPhone(QStringLiteral("+7 495 000-00-01"));
    o.setLeader(QStringLiteral("Петров П. П."));
    o.setLeaderA(QStringLiteral("Петрова П. П."));
    o.setPost(QStringLiteral("Генеральный директор"));
    o.setPostA(QStringLiteral("Генерального директора"));
    o.setPostReason(QStringLiteral("Устава"));
    o.setUsno(true);
    o.setBux(QStringLiteral("Иванова И. И."));
    o.setBuxPost(QStringLiteral("Главный бухгалтер"));
    fillBank(o.getBankAccount());
    page.setPolicyNumber(QStringLiteral("433-0001"));
    page.setPolicyDate(QDate(2016, 1, 15));
    page.setPolicyInsurer(QStringLiteral("Ингосстрах"));
    page.setPolicyLimit(5000000);
    page.setPolicyAdditionalResponsibility(false);
    page.getLogo().setDescription(QStringLiteral("Член РОО"));
    page.getLogo().setImage(logoPicture());
}

// Sets every field peopleFields reads, including the identity document and the bank details from
// fillBank.
void fillPeople(PagePeopleAppraiserWidget& page)
{
    PagePeopleWidget& p = page.getPeople();
    p.setFirstName(QStringLiteral("Олег"));
    p.setMiddleName(QStringLiteral("Ильич"));
    p.setLastName(QStringLiteral("Новиков"));
    p.setINN(QStringLiteral("771234567890"));
    p.setOGRN(QStringLiteral("304770000000001"));
    p.setOGRNDate(QDate(2004, 3, 2));
    p.setEmail(QStringLiteral("novikov@example.org"));
    p.setPhone(QStringLiteral("+7 910 000-00-02"));
    p.setUsno(true);
    p.setBux(QStringLiteral("Новикова А. А."));
    p.setBuxPost(QStringLiteral("Бухгалтер"));
    fillBank(p.getBankAccount());
    p.setDocType(QStringLiteral("Паспорт гражданина РФ"));
    p.setDocNumber(QStringLiteral("123456"));
    p.setDocSerial(QStringLiteral("45 01"));
    p.setDocDate(QDate(2010, 5, 20));
    p.setDocGov(QStringLiteral("ОВД Тверского района"));
    p.setAddress(QStringLiteral("г. Тула, ул. Советская, 1"));
    page.getLogo().setDescription(QStringLiteral("ИП с 2004 года"));
    page.getLogo().setImage(logoPicture());
}

// One entry per list row: the model's columns 2 and 3, the INN and the name as the expected rows
// show, joined by "|".
QStringList listRows(Window& window)
{
    QAbstractItemModel* model = child<QTableView>(window, "catalog")->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 2).data().toString() + "|" + model->index(row, 3).data().toString();
    return rows;
}

// The object name of the stacked widget's current page: "list" for the catalog and "one" for the
// editor, as the tests expect.
QString shownPage(Window& window)
{
    return child<QStackedWidget>(window, "stackedWidget")->currentWidget()->objectName();
}

} // namespace

class TestAppraisalCompanyWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsCompaniesByName();
    void everyFieldRoundTrips_data();
    void everyFieldRoundTrips();
    void cancelAndEmptyEdit();
    void limitWithKopecksIsSaved_data();
    void limitWithKopecksIsSaved();
    void failedSaveKeepsTheEditorOpen();
    void shiftTabRetracesTheTabChain_data();
    void shiftTabRetracesTheTabChain();
};

// Builds the fixture database once for the whole class; init() then empties its tables before each
// test.
void TestAppraisalCompanyWindow::initTestCase()
{
    CatalogFixture::fresh();
}

// Runs before each test function and each data row, so every test starts with no companies and one
// bank directory entry, whose BIC is the one fillBank enters.
void TestAppraisalCompanyWindow::init()
{
    QVERIFY(CatalogFixture::execAll({ "delete from appraisalcompany", "delete from org",
        "delete from businessman", "delete from bankaccount", "delete from bankaccount2org",
        "delete from bankaccount2bman", "delete from bank",
        "insert into bank values ('044525225','30101810400000000225','ПАО СБЕРБАНК')" }));
}

// Runs even after a failed check, so a test that stopped while the database refused writes does
// not leave later tests unable to write.
void TestAppraisalCompanyWindow::cleanup()
{
    CatalogFixture::exec(QStringLiteral("pragma query_only=0"));
}

void TestAppraisalCompanyWindow::listsCompaniesByName()
{
    // Companies 3 and 4 have no organisation or entrepreneur row; types 0 and 2 are the
    // organisation and sole proprietor kinds, as everyFieldRoundTrips confirms.
    QVERIFY(CatalogFixture::execAll({
        "insert into appraisalcompany (id_apprcomp, companytype) values (1, 0), (2, 2), (3, 0), (4, 2)",
        "insert into org (id_apprcomp, name, inn) values (1, 'Бета', '7702')",
        "insert into businessman (id_apprcomp, lastname, firstname, inn) values (2, 'Альфа', 'Ив', '7701')",
    }));
    Window window;
    // A new dialog opens on the catalog page.
    QCOMPARE(shownPage(window), QStringLiteral("list"));
    // Without their rows: an empty name and a blank one sort first; the
    // entrepreneur's missing middle name leaves a trailing blank.
    QCOMPARE(listRows(window), QStringList({ "|", "|  ", "7701|Альфа Ив ", "7702|Бета" }));
    QTableView* view = child<QTableView>(window, "catalog");
    // Columns 0 and 1 are hidden, which is why listRows starts at column 2.
    QVERIFY(view->isColumnHidden(0) && view->isColumnHidden(1));
}

void TestAppraisalCompanyWindow::everyFieldRoundTrips_data()
{
    // The tab index picks which kind of company is entered: 0 for an organisation, 1 for a sole
    // proprietor.
    QTest::addColumn<int>("tab");
    QTest::newRow("organisation") << 0;
    QTest::newRow("sole proprietor") << 1;
}

void TestAppraisalCompanyWindow::everyFieldRoundTrips()
{
    QFETCH(int, tab);
    Window window;
    window.show();
    // Counts CatalogChanged, which a successful save emits once.
    QSignalSpy changed(&window, &AppraisalCompanyWindow::CatalogChanged);
    PageOrgAppraiserWidget* org = child<PageOrgAppraiserWidget>(window, "pageOrgAppraiser");
    PagePeopleAppraiserWidget* people
        = child<PagePeopleAppraiserWidget>(window, "pagePeopleAppraiser");

    click(window, "buttonCreate");
    QTabWidget* tabs = child<QTabWidget>(window, "tabWidget");
    // A new entry opens on the organisation tab with both tabs enabled, so either kind can be
    // chosen.
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(tabs->isTabEnabled(0) && tabs->isTabEnabled(1));
    tabs->setCurrentIndex(tab);
    QStringList entered;
    if (tab == 0) {
        fillOrg(*org);
        // Read back before saving, so the expected list holds what the widgets kept of the entered
        // values, not the raw inputs.
        entered = orgFields(*org);
    } else {
        fillPeople(*people);
        entered = peopleFields(*people);
    }
    click(window, "buttonSave");
    QVERIFY(window.errors.isEmpty());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(shownPage(window), QStringLiteral("list"));
    // The save stored the kind of the chosen tab: companytype 0 for the organisation tab, 2 for
    // the sole proprietor tab.
    QCOMPARE(select(QStringLiteral("select companytype from appraisalcompany")),
        QStringList { tab == 0 ? "0" : "2" });

    // Edited again, on a dialog of its own, every field comes back.
    Window again;
    // A second dialog can load only what the database holds, so nothing can come from the first
    // dialog's widgets.
    again.show();
    // init() emptied the table, so row 0 is the company just saved.
    child<QTableView>(again, "catalog")->selectRow(0);
    click(again, "buttonEdit");
    QCOMPARE(shownPage(again), QStringLiteral("one"));
    QTabWidget* againTabs = child<QTabWidget>(again, "tabWidget");
    // Editing opens the tab of the stored kind and disables the other, so the kind cannot change.
    QCOMPARE(againTabs->currentIndex(), tab);
    QVERIFY(!againTabs->isTabEnabled(1 - tab));
    if (tab == 0)
        QCOMPARE(orgFields(*child<PageOrgAppraiserWidget>(again, "pageOrgAppraiser")), entered);
    else
        QCOMPARE(peopleFields(*child<PagePeopleAppraiserWidget>(again, "pagePeopleAppraiser")),
            entered);
    click(again, "buttonSave");
    // Saving the edit updated the company instead of adding a second one.
    QCOMPARE(select(QStringLiteral("select count(*) from appraisalcompany")), QStringList { "1" });
    // The bank account keeps the entered name and correspondent account rather than the
    // directory's values for the same BIC.
    QCOMPARE(select(QStringLiteral("select bic, bankname, raccount from bankaccount")),
        QStringList { "044525225|Сбербанк, доп. офис|30101810400000000001" });
}

void TestAppraisalCompanyWindow::cancelAndEmptyEdit()
{
    Window window;
    QSignalSpy changed(&window, &AppraisalCompanyWindow::CatalogChanged);
    // init() left the list empty, so Edit has no row and neither opens the editor nor emits
    // CatalogChanged.
    click(window, "buttonEdit");
    QCOMPARE(shownPage(window), QStringLiteral("list"));
    QCOMPARE(changed.count(), 0);
    click(window, "buttonCreate");
    fillOrg(*child<PageOrgAppraiserWidget>(window, "pageOrgAppraiser"));
    click(window, "buttonCancel");
    // Cancel emits CatalogChanged once although nothing is written; the count of zero rows shows
    // the filled entry was dropped.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(shownPage(window), QStringLiteral("list"));
    QCOMPARE(select(QStringLiteral("select count(*) from appraisalcompany")), QStringList { "0" });
}

void TestAppraisalCompanyWindow::limitWithKopecksIsSaved_data()
{
    // Each row gives the text and whether WidgetTesting::enterText pastes it; the rows differ in
    // comma or point and in digit grouping.
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::newRow("typed") << false << "5000000,50";
    QTest::newRow("typed in groups") << false << "5 000 000,50";
    QTest::newRow("pasted after a point") << true << "5000000.5";
}

// The policy limit with kopecks is saved as its whole rubles.
void TestAppraisalCompanyWindow::limitWithKopecksIsSaved()
{
    QFETCH(bool, paste);
    QFETCH(QString, input);
    Window window;
    window.show();
    // Keyboard input and the Tab below need the window to be active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    click(window, "buttonCreate");
    PageOrgAppraiserWidget* page = child<PageOrgAppraiserWidget>(window, "pageOrgAppraiser");
    // Only the name is set besides the limit; everything else stays empty.
    page->getOrg().setName(QStringLiteral("ООО «Оценка»"));
    QLineEdit* limit = child<QLineEdit>(*page, "policeLimit");
    WidgetTesting::enterText(limit, input, paste);
    // Tab moves focus out of the field before the value is read.
    QTest::keyClick(limit, Qt::Key_Tab);
    // Kopecks are dropped: "5 000 000,50" gives 5000000.
    QCOMPARE(page->getPolicyLimit(), 5000000);
    click(window, "buttonSave");
    QVERIFY(window.errors.isEmpty());
    QCOMPARE(select(QStringLiteral("select police_limit from appraisalcompany")),
        QStringList { "5000000" });
}

void TestAppraisalCompanyWindow::failedSaveKeepsTheEditorOpen()
{
    Window window;
    window.show();
    QSignalSpy changed(&window, &AppraisalCompanyWindow::CatalogChanged);
    click(window, "buttonCreate");
    PageOrgAppraiserWidget* page = child<PageOrgAppraiserWidget>(window, "pageOrgAppraiser");
    fillOrg(*page);
    const QStringList entered = orgFields(*page);
    // query_only makes the database reject writes, so the next save fails.
    QVERIFY(CatalogFixture::exec(QStringLiteral("pragma query_only=1")));

    click(window, "buttonSave");
    // Exactly one error is shown, no change is signalled and the editor stays open with the
    // entered values untouched.
    QCOMPARE(window.errors.size(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(shownPage(window), QStringLiteral("one"));
    QCOMPARE(orgFields(*page), entered);

    // With writes allowed again the same editor saves without anything being re-entered.
    QVERIFY(CatalogFixture::exec(QStringLiteral("pragma query_only=0")));
    click(window, "buttonSave");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(select(QStringLiteral("select name from org")), QStringList { "ООО «Оценка»" });
}

void TestAppraisalCompanyWindow::shiftTabRetracesTheTabChain_data()
{
    // last is the object name of the page's last field before the logo: policeLimit on the
    // organisation tab, buxPost on the sole proprietor tab.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("last");
    QTest::newRow("organisation") << 0 << "policeLimit";
    QTest::newRow("sole proprietor") << 1 << "buxPost";
}

// From the tab bar through the company's page, its bank details and logo
// and back again: Shift+Tab meets every field Tab meets, in reverse.
void TestAppraisalCompanyWindow::shiftTabRetracesTheTabChain()
{
    QFETCH(int, tab);
    QFETCH(QString, last);
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    click(window, "buttonCreate");
    QTabWidget* tabs = child<QTabWidget>(window, "tabWidget");
    tabs->setCurrentIndex(tab);
    // tabAndBack returns the two walks between the tab bar and the logo description of the current
    // page, as lists of object names.
    const auto walks = WidgetTesting::tabAndBack(
        tabs->tabBar(), child<QWidget>(*tabs->currentWidget(), "logoDesc"));
    // The forward walk must end with the page's last field, the logo load button and the logo
    // description, in that order.
    QCOMPARE(walks.first.mid(walks.first.size() - 3),
        QStringList({ last, "buttonLogoLoad", "logoDesc" }));
    // Both walks must list the same names in the same order.
    QCOMPARE(walks.second, walks.first);
}

// The test class is declared in this file, so its moc output is included below.
QTEST_MAIN(TestAppraisalCompanyWindow)
#include "tst_appraisalcompanywindow.moc"
