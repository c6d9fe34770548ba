/*
 * Tests two catalog singletons against a fresh fixture database: PeopleIdentDocCatalog's
 * id-to-name map and BankCatalog's lookup by BIC. initTestCase creates the database once and fills
 * both tables, and the cases then run in declaration order on that shared data. The document-kind
 * catalog keeps the rows it read until load() is called again. Bank lookups see rows inserted
 * after earlier lookups, including one that had just missed.
 */
#include "catalog/bankcatalog.h"
#include "catalogfixture.h"
#include "catalog/peopleidentdoccatalog.h"

#include <QtTest>

namespace {

SimpleCatalogItems kinds()
{
    SimpleCatalogItems out;
    // Copies the singleton's current id-to-name map into a new container.
    return PeopleIdentDocCatalog::getInstance().getNames(out);
}

} // namespace

class TestPeopleBankCatalogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void identityDocumentKinds();
    void identityDocumentKindsAreReadOnce();
    void findBank_data();
    void findBank();
    void importedBankIsFoundAtOnce();
};

void TestPeopleBankCatalogs::initTestCase()
{
    CatalogFixture::fresh();
    QVERIFY(CatalogFixture::execAll({
        "insert into peopleidentdoc (id_ident,name) values (2,'Паспорт гражданина РФ')",
        "insert into peopleidentdoc (id_ident,name) values (5,'Военный билет')",
        "insert into peopleidentdoc (id_ident,name) values (7,'Паспорт гражданина РФ')",
        "insert into bank (bic,raccount,name) "
        "values ('044525225','30101810400000000225','ПАО Сбербанк')",
        "insert into bank (bic,raccount,name) values ('044525000','','ГУ Банка России по ЦФО')",
        "insert into bank (bic,name) values ('044525999','Банк без счета')",
    }));
}

void TestPeopleBankCatalogs::identityDocumentKinds()
{
    // Two ids with the same name are both kept, because entries are keyed by id.
    const SimpleCatalogItems expected{{2, "Паспорт гражданина РФ"}, {5, "Военный билет"}, {7, "Паспорт гражданина РФ"}};
    QCOMPARE(kinds(), expected);
}

void TestPeopleBankCatalogs::identityDocumentKindsAreReadOnce()
{
    // The rows are deleted directly in the database, behind the catalog's back.
    QVERIFY(CatalogFixture::exec("delete from peopleidentdoc"));
    // Still 3 entries: the catalog serves the list it read earlier and does not query the table
    // again.
    QCOMPARE(kinds().size(), 3);
    PeopleIdentDocCatalog::getInstance().load();
    // Only an explicit load() picks up the deletion; this leaves the singleton empty for any later
    // user.
    QVERIFY(kinds().isEmpty());
}

void TestPeopleBankCatalogs::findBank_data()
{
    QTest::addColumn<QString>("bic");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("raccount");

    QTest::newRow("known") << "044525225" << true << "ПАО Сбербанк" << "30101810400000000225";
    // Both an empty raccount and a missing (NULL) one come back as an empty string.
    QTest::newRow("known, empty account") << "044525000" << true << "ГУ Банка России по ЦФО" << "";
    QTest::newRow("known, no account") << "044525999" << true << "Банк без счета" << "";
    QTest::newRow("unknown") << "000000000" << false << "" << "";
    // The BIC must match exactly; a trailing space is not trimmed, so nothing is found.
    QTest::newRow("trailing blank") << "044525225 " << false << "" << "";
    QTest::newRow("empty") << "" << false << "" << "";
    // A BIC containing quotes and an always-true comparison must match no row, rather than every
    // row.
    QTest::newRow("quote in the text") << "0' or '1'='1" << false << "" << "";
}

void TestPeopleBankCatalogs::findBank()
{
    QFETCH(QString, bic);
    QFETCH(bool, found);
    QFETCH(QString, name);
    QFETCH(QString, raccount);
    // The outputs are prefilled so the case shows that findBank overwrites them: on a miss both
    // become empty, and the earlier values do not survive.
    QString gotName = QStringLiteral("прежнее имя");
    QString gotAccount = QStringLiteral("прежний счет");
    QCOMPARE(BankCatalog::getInstance().findBank(bic, gotName, gotAccount), found);
    QCOMPARE(gotName, name);
    QCOMPARE(gotAccount, raccount);
}

void TestPeopleBankCatalogs::importedBankIsFoundAtOnce()
{
    QString name;
    QString raccount;
    // The first lookup misses; the later hit shows that the miss is not remembered.
    QVERIFY(!BankCatalog::getInstance().findBank(QStringLiteral("045004641"), name, raccount));
    QVERIFY(CatalogFixture::exec("insert into bank (bic,raccount,name) values "
                                 "('045004641','30101810500000000641','Сибирский банк')"));
    QVERIFY(BankCatalog::getInstance().findBank(QStringLiteral("045004641"), name, raccount));
    QCOMPARE(name, QStringLiteral("Сибирский банк"));
    QCOMPARE(raccount, QStringLiteral("30101810500000000641"));
}

QTEST_GUILESS_MAIN(TestPeopleBankCatalogs)
#include "tst_peoplebankcatalogs.moc"
