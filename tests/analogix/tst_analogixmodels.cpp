/*
 * Tests the comparative approach's three table models: the analog table, the
 * analogs-in-calculation table, and the correction tables. Each test gets a fresh
 * ComparativeFixture with its dates set and an analog cost of 1,000,000 rubles. A test fills the
 * fixture's analog table through add() and binds a model to it with setTable. It then checks
 * headers, alignment, flags, shown texts, edits and sorts. A QAbstractItemModelTester often
 * watches the model's contract, and QSignalSpy counts the signals each change emits. Rows are
 * usually followed through sorts and removals by their Source column, 12, which holds each row's
 * insertion index.
 */
#include "../comparative/comparativefixture.h"

#include "analogincalctablemodel.h"
#include "analogtablemodel.h"
#include "correctiontablemodel.h"

#include "base/torvaexception.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Alignments as data(Qt::TextAlignmentRole) returns them, held as ints so they compare inside
// QVariant lists.
const int alignRight = int(Qt::AlignRight | Qt::AlignVCenter);
const int alignCentred = int(Qt::AlignHCenter | Qt::AlignVCenter);

// The display-role header text of every column, in column order.
QStringList headers(const QAbstractItemModel& m)
{
    QStringList out;
    for (int c = 0; c < m.columnCount(); ++c)
        out << m.headerData(c, Qt::Horizontal).toString();
    return out;
}

// The display texts of one column from the top row down.
QStringList column(const QAbstractItemModel& m, int col)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.index(r, col).data().toString();
    return out;
}

// A number as a Russian locale groups its digits: blanks become no-break
// spaces.
QString grouped(const char* text)
{
    // For example "1 500,50" comes back with U+00A0 between "1" and "500", as the models print
    // grouped numbers.
    return QString::fromUtf8(text).replace(QLatin1Char(' '), QChar(0x00A0));
}

} // namespace

class TestAnalogixModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void analogHeadersAndAlignment();
    void analogEdits_data();
    void analogEdits();
    void analogRefusedEdits();
    void analogSortIsStable();
    void analogSortKeepsOrderForNoAndSource();
    void analogRemoveRows();

    void calcColumns();
    void calcExcludeFlag_data();
    void calcExcludeFlag();
    void calcWithoutTable();
    void calcSort_data();
    void calcSort();

    void correctionHeadersAndToolTips();
    void correctionRatioAndCost();
    void correctionAdditiveAmounts();
    void correctionFollowsRenamedAnalog();

private:
    std::unique_ptr<ComparativeFixture> f;
};

void TestAnalogixModels::initTestCase()
{
    // QSignalSpy can only record a signal's arguments if their types are registered, and
    // layoutChanged carries these two.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void TestAnalogixModels::init()
{
    // A new fixture per test, so rows added by one test never reach the next.
    f.reset(new ComparativeFixture);
    f->setAgreementDate(QDate(2020, 1, 1));
    f->setValuationDate(QDate(2020, 1, 1));
    // The analog cost is the numerator of the computed model ratio: a cost of 800,000 gives
    // 1,000,000 / 800,000 = 1.25.
    f->cost.analogCost = ComparativeFixture::rubles(1000000);
}

void TestAnalogixModels::cleanup()
{
    f.reset();
}

void TestAnalogixModels::analogHeadersAndAlignment()
{
    AnalogTableModel m;
    QCOMPARE(m.rowCount(), 0);
    QVERIFY(!m.isTable());
    // Without a table the model has no rows and getTable throws.
    QVERIFY_EXCEPTION_THROWN(m.getTable(), TorvaException);
    m.setTable(f->table());
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(m.rowCount(), 0);
    QCOMPARE(headers(m), QStringList({"No", "Brand", "Model", "Source price", "Location", "Year",
                                      "Equipment", "Body type", "Power", "Transmission",
                                      "Condition", "Actuality", "Source", "State", "Mileage"}));
    // Column 15 is one past the last column; its header is an empty string, not an invalid
    // variant.
    QCOMPARE(m.headerData(15, Qt::Horizontal), QVariant(QString()));
    QVERIFY(!m.headerData(1, Qt::Vertical).isValid());
    QVERIFY(!m.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());

    f->add(2015, 500000);
    m.refresh();
    // No, Source price, Power and Mileage are right-aligned, Year is centred, and the text columns
    // carry no alignment.
    const QList<QVariant> expected = {alignRight, {}, {}, alignRight, {}, alignCentred, {}, {}, alignRight, {},
                                      {},    {}, {}, {},    alignRight};
    for (int c = 0; c < 15; ++c)
        QCOMPARE(m.index(0, c).data(Qt::TextAlignmentRole), expected.at(c));
    QCOMPARE(m.index(0, 0).data(), QVariant(1));
    QCOMPARE(m.index(0, 5).data(), QVariant(2015));
    // Column No is numbered by the model and cannot be edited; data columns such as Source price
    // can.
    QCOMPARE(m.flags(m.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(m.flags(m.index(0, 3)), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    QVERIFY(!m.index(0, 1).data(Qt::FontRole).isValid());
}

void TestAnalogixModels::analogEdits_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<QVariant>("shown");

    // Text columns store what was typed, surrounding blanks included.
    QTest::newRow("brand as typed") << 1 << QVariant(" Лада ") << QVariant(" Лада ");
    // Every number in the user's locale, grouped alike.
    QTest::newRow("price with comma") << 3 << QVariant("1500,5") << QVariant(grouped("1 500,50"));
    QTest::newRow("price typed in groups") << 3 << QVariant("1 050 000") << QVariant(grouped("1 050 000"));
    QTest::newRow("price as shown") << 3 << QVariant(grouped("1 050 000,50")) << QVariant(grouped("1 050 000,50"));
    QTest::newRow("price cleared") << 3 << QVariant("") << QVariant("");
    // Text that is not a number clears the price instead of being refused: setData still returns
    // true.
    QTest::newRow("price letters") << 3 << QVariant("abc") << QVariant("");
    QTest::newRow("year") << 5 << QVariant("2012") << QVariant(2012);
    // An unreadable year shows an invalid variant and is stored as -1, as the check at the end of
    // analogEdits asserts.
    QTest::newRow("year letters") << 5 << QVariant("abc") << QVariant();
    QTest::newRow("power in locale") << 8 << QVariant("1,6") << QVariant("1,6");
    // A C-locale dot is accepted too, and the value is shown back with the locale's comma.
    QTest::newRow("power in C") << 8 << QVariant("1.6") << QVariant("1,6");
    QTest::newRow("source") << 12 << QVariant("auto.example/1") << QVariant("auto.example/1");
    QTest::newRow("mileage in locale") << 14 << QVariant("120000") << QVariant(grouped("120 000"));
    QTest::newRow("mileage typed in groups") << 14 << QVariant("120 000") << QVariant(grouped("120 000"));
    QTest::newRow("mileage letters") << 14 << QVariant("x") << QVariant("");
}

void TestAnalogixModels::analogEdits()
{
    QFETCH(int, col);
    QFETCH(QVariant, typed);
    QFETCH(QVariant, shown);

    f->add(2015, 500000);
    AnalogTableModel m;
    m.setTable(f->table());
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);

    const QModelIndex cell = m.index(0, col);
    QVERIFY(m.setData(cell, typed));
    // Exactly one dataChanged is emitted, spanning just the edited cell.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), cell);
    QCOMPARE(changed.at(0).at(1).toModelIndex(), cell);
    QVERIFY(m.isModified());
    QCOMPARE(cell.data(), shown);
    QCOMPARE(cell.data(Qt::EditRole), shown);
    if (col == 5 && !shown.isValid())
        QCOMPARE(f->table().getYear(0), -1);
}

void TestAnalogixModels::analogRefusedEdits()
{
    AnalogTableModel m;
    f->add(2015, 500000);
    // Edits are refused before a table is bound.
    QVERIFY(!m.setData(m.index(0, 1), "x"));
    m.setTable(f->table());
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    // Column No is refused, and so is any role other than the edit role.
    QVERIFY(!m.setData(m.index(0, 0), "7"));
    QVERIFY(!m.setData(m.index(0, 1), "x", Qt::DisplayRole));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!m.isModified());
    QString brand;
    QCOMPARE(f->table().getBrand(0, brand), QString());
    m.setModified(true);
    // Binding a table again clears the modified flag.
    m.setTable(f->table());
    QVERIFY(!m.isModified());
}

void TestAnalogixModels::analogSortIsStable()
{
    const QStringList brands = {"Б", "А", "Б", "А", "В"};
    for (int i = 0; i < brands.size(); ++i) {
        f->add(2010 + i, 100000);
        f->table().setBrand(i, brands.at(i));
        f->table().setSource(i, QString::number(i));
    }
    // The timestamp lies one millisecond ahead and the wait passes it. The closing
    // isChanged(before) check therefore concerns only the binding and the sorts.
    const qint64 before = QDateTime::currentMSecsSinceEpoch() + 1;
    QTest::qWait(2);
    AnalogTableModel m;
    m.setTable(f->table());
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(&m, &QAbstractItemModel::modelReset);

    // The brands Б,А,Б,А,В sit in rows 0–4. Sorting them ascending gives А(1,3), Б(0,2), В(4), so
    // rows with equal brands keep their insertion order.
    m.sort(1, Qt::AscendingOrder);
    QCOMPARE(column(m, 12), QStringList({"1", "3", "0", "2", "4"}));
    // Descending order gives В(4), Б(0,2), А(1,3): ties still keep insertion order and are not
    // reversed.
    m.sort(1, Qt::DescendingOrder);
    QCOMPARE(column(m, 12), QStringList({"4", "0", "2", "1", "3"}));
    m.sort(5, Qt::DescendingOrder);
    QCOMPARE(column(m, 5), QStringList({"2014", "2013", "2012", "2011", "2010"}));
    // Each sort is announced as one model reset.
    QCOMPARE(reset.count(), 3);
    QVERIFY(!m.isModified());
    QVERIFY(!f->table().isChanged(before));
}

void TestAnalogixModels::analogSortKeepsOrderForNoAndSource()
{
    // The rows have years 2012, 2011, 2010 and sources "2", "1", "0".
    for (int i = 0; i < 3; ++i) {
        f->add(2012 - i, 100000);
        f->table().setSource(i, QString::number(2 - i));
    }
    AnalogTableModel m;
    m.setTable(f->table());
    QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
    // Sorting by No or by Source leaves the order untouched, where an ascending Source sort would
    // give 0,1,2. Each call still resets the model.
    for (int col : {0, 12}) {
        m.sort(col, Qt::AscendingOrder);
        QCOMPARE(column(m, 12), QStringList({"2", "1", "0"}));
    }
    QCOMPARE(reset.count(), 2);

    AnalogTableModel none;
    QSignalSpy noneReset(&none, &QAbstractItemModel::modelReset);
    // A model without a table ignores sort and emits nothing.
    none.sort(1, Qt::AscendingOrder);
    QCOMPARE(noneReset.count(), 0);
}

void TestAnalogixModels::analogRemoveRows()
{
    for (int i = 0; i < 5; ++i) {
        f->add(2010 + i, 100000);
        f->table().setSource(i, QString::number(i));
    }
    AnalogTableModel m;
    // Removal is refused while no table is bound.
    QVERIFY(!m.removeRows(0, 1));
    m.setTable(f->table());
    // No model tester here: column "No" numbers the rows, so the rows after a
    // removed one rightly show other numbers.
    QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);
    QVERIFY(m.removeRows(2, 1));
    QCOMPARE(removed.count(), 1);
    // Arguments 1 and 2 of rowsRemoved are the first and last removed rows, both 2.
    QCOMPARE(removed.at(0).at(1).toInt(), 2);
    QCOMPARE(removed.at(0).at(2).toInt(), 2);
    QCOMPARE(column(m, 12), QStringList({"0", "1", "3", "4"}));
    // From rows 0,1,3,4, two rows starting at index 2 are removed, leaving 0 and 1.
    QVERIFY(m.removeRows(2, 2));
    QCOMPARE(column(m, 12), QStringList({"0", "1"}));
    // Rows outside the table are refused and announce nothing.
    QVERIFY(!m.removeRows(1, 2));
    // A count of zero is refused as well.
    QVERIFY(!m.removeRows(0, 0));
    QCOMPARE(removed.count(), 2);
    QCOMPARE(m.rowCount(), 2);
}

void TestAnalogixModels::calcColumns()
{
    ComparativeFixture::analog_t a;
    a.year = 2015;
    a.price = 500000;
    a.model = "Веста";
    f->add(a);
    // A year of -1 stands for an unknown year; refreshTables fills the calculated columns.
    f->add(-1, 400000);
    f->refreshTables();
    AnalogInCalcTableModel m;
    m.setTable(f->table());
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(headers(m), QStringList({"No", "IsExclude", "Model", "Age", "Source price", "Price",
                                      "Correction 1", "Correction 2"}));
    const QList<QVariant> align = {alignRight, alignCentred, {}, alignRight, alignRight, alignRight, alignRight, alignRight};
    for (int c = 0; c < 8; ++c)
        QCOMPARE(m.index(0, c).data(Qt::TextAlignmentRole), align.at(c));
    QCOMPARE(m.index(0, 0).data(), QVariant(1));
    // The IsExclude column shows no text, only its check state.
    QVERIFY(!m.index(0, 1).data().isValid());
    QCOMPARE(m.index(0, 2).data().toString(), QString("Веста"));
    // The age comes from the year 2015 and the dates the fixture was given in init.
    QCOMPARE(m.index(0, 3).data().toString(), QString("5"));
    QCOMPARE(m.index(0, 4).data().toString(), grouped("500 000"));
    QCOMPARE(m.index(0, 5).data().toString(), grouped("500 000"));
    // With no corrections entered, Correction 1 shows ratio 1 and Correction 2 shows amount 0.
    QCOMPARE(m.index(0, 6).data().toString(), QString("1"));
    QCOMPARE(m.index(0, 7).data().toString(), QString("0"));
    // An unknown year has no age, shown empty and not as a number.
    QCOMPARE(m.index(1, 3).data().toString(), QString());
    QVERIFY(!m.index(0, 3).data(Qt::CheckStateRole).isValid());
    // The exclude box is checkable but not selectable; other columns are only enabled and refuse
    // edits.
    QCOMPARE(m.flags(m.index(0, 1)), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    QCOMPARE(m.flags(m.index(0, 2)), Qt::ItemIsEnabled);
    QVERIFY(!m.setData(m.index(0, 2), "x", Qt::EditRole));
}

void TestAnalogixModels::calcExcludeFlag_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("used");
    // Any checked state, partial included, excludes the analog. The box then reads back as fully
    // Checked.
    QTest::newRow("checked excludes") << int(Qt::Checked) << false;
    QTest::newRow("partly checked excludes") << int(Qt::PartiallyChecked) << false;
    QTest::newRow("unchecked includes") << int(Qt::Unchecked) << true;
}

void TestAnalogixModels::calcExcludeFlag()
{
    QFETCH(int, state);
    QFETCH(bool, used);
    // The row starts in the opposite state from the one the edit sets, so every row is a real
    // change.
    f->add(2015, 500000, !used);
    AnalogInCalcTableModel m;
    m.setTable(f->table());
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    const QModelIndex box = m.index(0, 1);
    QVERIFY(m.setData(box, state, Qt::CheckStateRole));
    QCOMPARE(f->table().getIsUsed(0), used);
    QCOMPARE(box.data(Qt::CheckStateRole).toInt(), int(used ? Qt::Unchecked : Qt::Checked));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), box);
    QVERIFY(m.isModified());
    QCOMPARE(m.rowCount(), 1);
}

void TestAnalogixModels::calcWithoutTable()
{
    AnalogInCalcTableModel m;
    QCOMPARE(m.rowCount(), 0);
    // Columns and headers exist even without a table.
    QCOMPARE(m.columnCount(), 8);
    QCOMPARE(headers(m).size(), 8);
    QVERIFY(!m.setData(m.index(0, 1), int(Qt::Checked), Qt::CheckStateRole));
    QVERIFY_EXCEPTION_THROWN(m.getTable(), TorvaException);
}

void TestAnalogixModels::calcSort_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("models");
    // Rows are added as В(2012, 300,000), А(2015, 200,000), Б(2018, 900,000). Sorting by No,
    // IsExclude or either correction keeps that order. Age puts the newest year first: Б, А, В.
    // Both price columns order by amount: А, В, Б.
    QTest::newRow("No") << 0 << QStringList({"В", "А", "Б"});
    QTest::newRow("IsExclude") << 1 << QStringList({"В", "А", "Б"});
    QTest::newRow("Model") << 2 << QStringList({"А", "Б", "В"});
    QTest::newRow("Age") << 3 << QStringList({"Б", "А", "В"});
    QTest::newRow("Source price") << 4 << QStringList({"А", "В", "Б"});
    QTest::newRow("Price") << 5 << QStringList({"А", "В", "Б"});
    QTest::newRow("Correction 1") << 6 << QStringList({"В", "А", "Б"});
    QTest::newRow("Correction 2") << 7 << QStringList({"В", "А", "Б"});
}

void TestAnalogixModels::calcSort()
{
    QFETCH(int, col);
    QFETCH(QStringList, models);
    const struct {
        const char* model;
        int year;
        double price;
    } lines[] = {{"В", 2012, 300000}, {"А", 2015, 200000}, {"Б", 2018, 900000}};
    for (const auto& l : lines) {
        ComparativeFixture::analog_t a;
        a.model = QString::fromUtf8(l.model);
        a.year = l.year;
        a.price = l.price;
        f->add(a);
    }
    f->refreshTables();
    AnalogInCalcTableModel m;
    m.setTable(f->table());
    QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
    m.sort(col, Qt::AscendingOrder);
    QCOMPARE(column(m, 2), models);
    // One reset per sort, and sorting does not mark the model modified.
    QCOMPARE(reset.count(), 1);
    QVERIFY(!m.isModified());
}

void TestAnalogixModels::correctionHeadersAndToolTips()
{
    f->add(2015, 500000);
    f->table().setModel(0, "Веста");
    f->table().setLocation(0, "Москва");
    CorrectionTableModel ratio;
    QCOMPARE(ratio.rowCount(), 0);
    // refresh needs a table and throws without one.
    QVERIFY_EXCEPTION_THROWN(ratio.refresh(), TorvaException);
    // The first argument picks the kind of table. True gives the ratio table with Cost and
    // Correction columns; false gives the additive table with one Correction cost column.
    ratio.setTable(true, f->approach.getModelCorrectionTable());
    CorrectionTableModel additive;
    additive.setTable(false, f->approach.getLocationCorrectionTable());
    QAbstractItemModelTester t1(&ratio, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t2(&additive, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ratio.refresh();
    additive.refresh();

    QCOMPARE(headers(ratio), QStringList({"No", "Name", "Cost", "Correction"}));
    QCOMPARE(headers(additive), QStringList({"No", "Name", "Correction cost"}));
    QCOMPARE(ratio.rowCount(), 1);
    QCOMPARE(ratio.index(0, 1).data().toString(), QString("Веста"));
    for (int c : {0, 2, 3})
        QCOMPARE(ratio.index(0, c).data(Qt::TextAlignmentRole), QVariant(alignRight));
    QVERIFY(!ratio.index(0, 1).data(Qt::TextAlignmentRole).isValid());
    // Ratio cells carry no tooltip text; only the additive cost column has the translated location
    // tooltip.
    QVERIFY(!ratio.index(0, 2).data(Qt::ToolTipRole).toString().size());
    QVERIFY(!ratio.index(0, 3).data(Qt::ToolTipRole).toString().size());
    QCOMPARE(additive.index(0, 2).data(Qt::ToolTipRole).toString(),
             QObject::tr("LocationCostToolTip"));
    QVERIFY(!additive.index(0, 1).data(Qt::ToolTipRole).isValid());
    QCOMPARE(ratio.flags(ratio.index(0, 1)), Qt::ItemIsEnabled);
    QCOMPARE(ratio.flags(ratio.index(0, 3)), Qt::ItemIsEditable | Qt::ItemIsEnabled);
    // The Name column refuses edits, and the name stays.
    QVERIFY(!ratio.setData(ratio.index(0, 1), "Гранта"));
    QCOMPARE(ratio.index(0, 1).data().toString(), QString("Веста"));
}

void TestAnalogixModels::correctionRatioAndCost()
{
    f->add(2015, 500000);
    f->table().setModel(0, "Веста");
    CorrectionTableModel m;
    m.setTable(true, f->approach.getModelCorrectionTable());
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m.refresh();
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    QSignalSpy layout(&m, &QAbstractItemModel::layoutChanged);
    const QModelIndex cost = m.index(0, 2);
    const QModelIndex ratio = m.index(0, 3);
    // With no cost entered, the ratio is 1.
    QCOMPARE(ratio.data().toString(), QString("1"));

    QVERIFY(m.setData(cost, "800000"));
    QCOMPARE(cost.data().toString(), grouped("800 000"));
    QCOMPARE(ratio.data().toString(), QString("1,25"));
    QVERIFY(m.isModified());

    // A typed ratio clears the cost it would be computed from.
    QVERIFY(m.setData(ratio, "1,2"));
    QCOMPARE(cost.data().toString(), QString());
    QCOMPARE(ratio.data().toString(), QString("1,2"));

    // A cost keeps the typed ratio until the ratio is cleared.
    QVERIFY(m.setData(cost, "500000"));
    QCOMPARE(ratio.data().toString(), QString("1,2"));
    QVERIFY(m.setData(ratio, ""));
    QCOMPARE(cost.data().toString(), QString());
    QCOMPARE(ratio.data().toString(), QString("1"));
    QVERIFY(m.setData(cost, "500000"));
    // Once the typed ratio is cleared, the cost is used again: 1,000,000 / 500,000 = 2.
    QCOMPARE(ratio.data().toString(), QString("2"));

    // Each of the five setData calls announces itself with layoutChanged, never with dataChanged.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(layout.count(), 5);

    // Without a cost of a new analog the computed ratio has no value.
    f->cost.analogCost = Money();
    // The ratio is computed when read, so clearing the fixture's cost empties it at once.
    QCOMPARE(ratio.data().toString(), QString());
}

void TestAnalogixModels::correctionAdditiveAmounts()
{
    for (const char* condition : {"торг", "без торга"}) {
        ComparativeFixture::analog_t a;
        a.year = 2015;
        a.price = 500000;
        a.condition = QString::fromUtf8(condition);
        f->add(a);
    }
    CorrectionTableModel m;
    m.setTable(false, f->approach.getConditionCorrectionTable());
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m.refresh();
    QCOMPARE(m.columnCount(), 3);
    // One row per distinct condition, each amount starting at 0.
    QCOMPARE(column(m, 2), QStringList({"0", "0"}));
    QVERIFY(m.setData(m.index(0, 2), "-20000"));
    // An amount that is not a number leaves 0, yet setData returns true.
    QVERIFY(m.setData(m.index(1, 2), "abc"));
    QCOMPARE(column(m, 2), QStringList({grouped("-20 000"), "0"}));
    Money price;
    // The -20,000 amount on the first condition lowers its analog's price: 500,000 − 20,000 =
    // 480,000.
    QCOMPARE(f->table().getPrice(0, price).getRubles(), 480000.0);
}

void TestAnalogixModels::correctionFollowsRenamedAnalog()
{
    for (const char* model : {"Веста", "Гранта", "Веста"}) {
        ComparativeFixture::analog_t a;
        a.year = 2015;
        a.price = 500000;
        a.model = QString::fromUtf8(model);
        f->add(a);
    }
    AnalogTableModel analogs;
    analogs.setTable(f->table());
    CorrectionTableModel m;
    m.setTable(true, f->approach.getModelCorrectionTable());
    // The correction model rebuilds its rows whenever the analog table model reports an edit.
    connect(&analogs, &AnalogTableModel::dataChanged, &m,
            &CorrectionTableModel::onAnalogTableChanged);
    m.refresh();
    // Rows are the distinct models in order of first appearance (Веста, Гранта); the cost goes to
    // Гранта.
    QVERIFY(m.setData(m.index(1, 2), "400000"));
    QCOMPARE(column(m, 1), QStringList({"Веста", "Гранта"}));

    // Another analog still carries "Веста": the row stays.
    QVERIFY(analogs.setData(analogs.index(0, 2), "Калина"));
    // A new name is added as a row at the end.
    QCOMPARE(column(m, 1), QStringList({"Веста", "Гранта", "Калина"}));
    // The only "Гранта" is renamed: its row and its cost go.
    QVERIFY(analogs.setData(analogs.index(1, 2), "Нива"));
    QCOMPARE(column(m, 1), QStringList({"Веста", "Калина", "Нива"}));
    // The cost typed for Гранта leaves with its row, and the other rows never had one.
    QCOMPARE(column(m, 2), QStringList({"", "", ""}));
}

QTEST_MAIN(TestAnalogixModels)

#include "tst_analogixmodels.moc"
