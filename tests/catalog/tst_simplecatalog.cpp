/*
 * Tests the shared behaviour of SimpleCatalog through ListCatalog, whose load copies a prepared
 * list into the inherited names map, and of SimpleValCatalog through Table, which holds four fixed
 * name-value pairs. The SimpleCatalog cases cover lookup by name and by id, copying all entries
 * out, and reloading when an import is signalled. The value-table cases cover lookup by name,
 * reverse search by value, the order of names, and replacing a value.
 */
#include "catalog/simplecatalog.h"
#include "catalog/simplevalcatalog.h"

#include <QtTest>

namespace {

// A catalog whose load hands out a prepared list, counting the loads.
class ListCatalog : public SimpleCatalog
{
public:
    // The list that the next load installs; tests set it before calling load.
    SimpleCatalogItems source;
    int loads = 0;

    void load() override
    {
        ++loads;
        // Assigns the whole map, so entries from an earlier load do not survive.
        names = source;
    }
    // Does nothing, so these cases never write anything.
    void save() override {}
    int size() const { return names.size(); }
};

class Table : public SimpleValCatalog
{
public:
    Table()
    {
        // "Б" and "а" share 0.8, which exercises reverse search with duplicate values. Latin,
        // Cyrillic and mixed case together exercise name order, and "В" holds a text value instead
        // of a number.
        add(QStringLiteral("Б"), 0.8);
        add(QStringLiteral("а"), 0.8);
        add(QStringLiteral("A"), 1.2);
        add(QStringLiteral("В"), QStringLiteral("текст"));
    }
};

} // namespace

class TestSimpleCatalog : public QObject
{
    Q_OBJECT

private slots:
    void find_data();
    void find();
    void getNameOfAbsentIdEmptiesAndAddsNothing();
    void getNamesReplacesTheOutput();
    void importReloads();
    void valueTableLookups_data();
    void valueTableLookups();
    void valueTableKeepsCodeUnitOrderAndReplaces();
};

void TestSimpleCatalog::find_data()
{
    QTest::addColumn<SimpleCatalogItems>("items");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");

    const SimpleCatalogItems brands{{7, "Лада"}, {3, "ГАЗ"}, {12, "Лада"}, {5, "Audi"}};
    QTest::newRow("empty catalog") << SimpleCatalogItems() << "ГАЗ" << -1;
    QTest::newRow("present") << brands << "ГАЗ" << 3;
    // "Лада" appears under ids 7 and 12; find returns 7, the smaller.
    QTest::newRow("two ids, smaller wins") << brands << "Лада" << 7;
    // Lookup is case-sensitive for both Latin and Cyrillic, so "AUDI" and "лада" are not found and
    // return -1.
    QTest::newRow("case differs") << brands << "AUDI" << -1;
    QTest::newRow("cyrillic case differs") << brands << "лада" << -1;
    QTest::newRow("empty name") << brands << "" << -1;
}

void TestSimpleCatalog::find()
{
    QFETCH(SimpleCatalogItems, items);
    QFETCH(QString, name);
    QFETCH(int, id);
    ListCatalog cat;
    cat.source = items;
    cat.load();
    QCOMPARE(cat.find(name), id);
}

void TestSimpleCatalog::getNameOfAbsentIdEmptiesAndAddsNothing()
{
    ListCatalog cat;
    cat.source = {{1, "Седан"}, {2, "Универсал"}};
    cat.load();
    QString out = QStringLiteral("было");
    QCOMPARE(cat.getName(2, out), QStringLiteral("Универсал"));
    // An unknown id returns an empty string and also empties the output argument, replacing
    // "было".
    QVERIFY(cat.getName(9, out).isEmpty());
    QVERIFY(out.isEmpty());
    // Still 2 entries: the failed lookup must not add an empty entry for id 9.
    QCOMPARE(cat.size(), 2);
}

void TestSimpleCatalog::getNamesReplacesTheOutput()
{
    ListCatalog cat;
    cat.source = {{4, "Хэтчбек"}, {1, "Седан"}};
    cat.load();
    // Prefilled with a conflicting name for id 1 and an extra id 99, to show that getNames
    // replaces the output instead of merging into it.
    SimpleCatalogItems out{{1, "чужое"}, {99, "лишнее"}};
    cat.getNames(out);
    QCOMPARE(out, cat.source);
    // The first key is 1 even though 4 was listed first, so entries are ordered by id.
    QCOMPARE(out.firstKey(), 1);
}

void TestSimpleCatalog::importReloads()
{
    ListCatalog cat;
    QSignalSpy updated(&cat, &SimpleCatalog::updated);
    cat.source = {{1, "Легковой"}};
    // Calls the slot by name through the meta-object system, as a connected import signal would.
    QMetaObject::invokeMethod(&cat, "on_catalog_imported");
    QCOMPARE(cat.loads, 1);
    QCOMPARE(cat.find(QStringLiteral("Легковой")), 1);
    // The import reloads exactly once but does not emit updated.
    QCOMPARE(updated.count(), 0);
}

void TestSimpleCatalog::valueTableLookups_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("searched");
    QTest::addColumn<QString>("found");

    QTest::newRow("number") << "A" << QVariant(1.2) << QVariant(1.2) << "A";
    // Both "Б" and "а" hold 0.8; searchName returns "Б", which comes first in code-unit order.
    QTest::newRow("shared value gives the first name") << "Б" << QVariant(0.8) << QVariant(0.8) << "Б";
    QTest::newRow("text value") << "В" << QVariant("текст") << QVariant("текст") << "В";
    // An absent name gives an invalid QVariant, and a value that no entry holds gives an empty
    // name.
    QTest::newRow("absent") << "Г" << QVariant() << QVariant(3.5) << "";
}

void TestSimpleCatalog::valueTableLookups()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QVariant, searched);
    QFETCH(QString, found);
    const Table t;
    QCOMPARE(t.getValue(name), value);
    // Checked separately because the comparison of values alone may not tell an invalid QVariant
    // apart from a valid one.
    QCOMPARE(t.getValue(name).isValid(), value.isValid());
    QCOMPARE(t.searchName(searched), found);
}

void TestSimpleCatalog::valueTableKeepsCodeUnitOrderAndReplaces()
{
    Table t;
    // Latin before Cyrillic, and "Б" (U+0411) before "а" (U+0430).
    QCOMPARE(t.getNames(), (QStringList{"A", "Б", "В", "а"}));
    bool ok = true;
    // The value of a missing name does not convert to a number, so ok becomes false.
    t.getValue(QStringLiteral("нет")).toDouble(&ok);
    QVERIFY(!ok);

    // add on an existing name succeeds and replaces the value, so there are still 4 names. The old
    // value 1.2 can no longer be found, which shows no stale copy remains.
    QVERIFY(t.add(QStringLiteral("A"), 2.5));
    QCOMPARE(t.getNames().size(), 4);
    QCOMPARE(t.getValue(QStringLiteral("A")), QVariant(2.5));
    QVERIFY(t.searchName(1.2).isEmpty());
}

QTEST_GUILESS_MAIN(TestSimpleCatalog)
#include "tst_simplecatalog.moc"
