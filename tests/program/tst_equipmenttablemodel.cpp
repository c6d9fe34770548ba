/*
 * Exercises the equipment table model on its own, without any window, against a Torvane built over
 * a new tag storage for each case. Each case binds a model to one of the three equipment roles
 * (added, removed, replaced), which decides the columns, header texts, flags and cell kinds. Lines
 * are inserted into the bound table directly, and refresh makes the model pick them up. A
 * QAbstractItemModelTester watches every bound model for breaches of the item model rules, while
 * the cases check headers, flags and alignment, locale parsing, the wear check box, renumbering,
 * the modified flag and the unbound state.
 */
#include "pages/equipmenttablemodel.h"

#include "base/money.h"
#include "base/real.h"
#include "base/torvaexception.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"
#include "records/equipment.h"
#include "records/equipmenttable.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Lets the role enum be used in QTest data columns and QFETCH.
Q_DECLARE_METATYPE(equipmentrole_t)

class TestEquipmentTableModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void headersPerRole_data();
    void headersPerRole();
    void flagsPerRole_data();
    void flagsPerRole();
    void cellsParseAsTheyShow_data();
    void cellsParseAsTheyShow();
    void wearBoxFlips();
    void editRoleOnWearBoxRefused();
    void linesAddAndRenumber();
    void noEvaluation();

private:
    std::unique_ptr<EquipmentTableModel> bound(equipmentrole_t role);

    // The storage is made before the Torvane that is built over it, and destroyed after it in
    // cleanup.
    std::unique_ptr<EvaluationTagStorage> store;
    std::unique_ptr<Torvane> tv;
};

void TestEquipmentTableModel::init()
{
    // Each case starts in the C locale; rows that need another locale set it themselves.
    QLocale::setDefault(QLocale::c());
    store.reset(new EvaluationTagStorage);
    tv.reset(new Torvane(*store));
}

void TestEquipmentTableModel::cleanup()
{
    // The Torvane goes first, because it was built over the storage.
    tv.reset();
    store.reset();
}

// Makes a model bound to tv in the given role. The tester is parented to the model, so it lives
// and dies with it and reports any rule breach during the case as a test failure.
std::unique_ptr<EquipmentTableModel> TestEquipmentTableModel::bound(equipmentrole_t role)
{
    std::unique_ptr<EquipmentTableModel> model(new EquipmentTableModel);
    model->setTorvane(*tv, role);
    new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, model.get());
    return model;
}

void TestEquipmentTableModel::headersPerRole_data()
{
    QTest::addColumn<equipmentrole_t>("role");
    QTest::addColumn<QStringList>("headers");
    QTest::newRow("added") << APPEND
                           << QStringList { "No", "Equpment name", "Equipment cost", "Source of price",
                                  "Cost of work", "Wear, %" };
    QTest::newRow("removed") << REMOVE
                             << QStringList { "No", "Equpment name", "Equipment cost", "Source of price",
                                    "Cost of work", "Wear" };
    QTest::newRow("replaced") << REPLACE
                              << QStringList { "No", "Appended equpment name", "Appended equipment cost",
                                     "Source of price for appended equipment", "Appended wear, %",
                                     "Replaced equpment name", "Replaced equipment cost",
                                     "Source of price for replaced equipment", "Cost of work", "Replaced wear" };
}

void TestEquipmentTableModel::headersPerRole()
{
    QFETCH(equipmentrole_t, role);
    QFETCH(QStringList, headers);
    auto model = bound(role);
    // The column count is checked first, so the loop reads no header past the expected set.
    QCOMPARE(model->columnCount(), headers.size());
    QStringList shown;
    for (int c = 0; c < model->columnCount(); ++c) {
        shown << model->headerData(c, Qt::Horizontal).toString();
        QVERIFY(!model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }
    QCOMPARE(shown, headers);
    // A section past the last column gives an empty header, and vertical headers give nothing,
    // which leaves line numbers to column 0.
    QCOMPARE(model->headerData(model->columnCount(), Qt::Horizontal).toString(), QString());
    QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
}

void TestEquipmentTableModel::flagsPerRole_data()
{
    QTest::addColumn<equipmentrole_t>("role");
    // r: selectable and enabled only, e: editable, c: user-checkable
    QTest::addColumn<QString>("kinds");
    // For example, reeeee means column 0 is the read-only line number and the rest are editable; a
    // final c is the wear check box, at column 5 for removed lines and column 9 for replaced ones.
    QTest::newRow("added") << APPEND << "reeeee";
    QTest::newRow("removed") << REMOVE << "reeeec";
    QTest::newRow("replaced") << REPLACE << "reeeeeeeec";
}

void TestEquipmentTableModel::flagsPerRole()
{
    QFETCH(equipmentrole_t, role);
    QFETCH(QString, kinds);
    auto model = bound(role);
    // A line is needed so that index(0, c) exists.
    model->getTable().insertLine(0);
    model->refresh();
    const Qt::ItemFlags base = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    for (int c = 0; c < kinds.size(); ++c) {
        Qt::ItemFlags expected = base;
        if (kinds.at(c) == QLatin1Char('e'))
            expected |= Qt::ItemIsEditable;
        if (kinds.at(c) == QLatin1Char('c'))
            expected |= Qt::ItemIsUserCheckable;
        QCOMPARE(model->flags(model->index(0, c)), expected);
        // A column counts as numeric when it gives any alignment; column 0, the line number,
        // always counts, so it must be right-aligned.
        const bool numeric = c == 0 || model->data(model->index(0, c), Qt::TextAlignmentRole).isValid();
        if (kinds.at(c) == QLatin1Char('c'))
            QCOMPARE(model->data(model->index(0, c), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        else if (numeric)
            QCOMPARE(model->data(model->index(0, c), Qt::TextAlignmentRole).toInt(),
                int(Qt::AlignRight | Qt::AlignVCenter));
    }
}

void TestEquipmentTableModel::cellsParseAsTheyShow_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<equipmentrole_t>("role");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Numbers show in the user's locale, as every page shows them.
    const QString nbsp(QChar(0x00A0));
    // In the C locale a comma is taken as the decimal sign too, and costs show two decimals, so
    // 1500,5 shows as 1500.50.
    QTest::newRow("cost with a comma") << "C" << APPEND << 2 << "1500,5" << "1500.50";
    QTest::newRow("cost whole") << "ru_RU" << APPEND << 2 << "1500" << "1" + nbsp + "500";
    // Letters leave a cost empty, yet setData still reports success.
    QTest::newRow("cost letters") << "ru_RU" << REMOVE << 2 << "дорого" << "";
    QTest::newRow("cost of work") << "C" << REMOVE << 4 << "700.05" << "700.05";
    QTest::newRow("replaced cost") << "ru_RU" << REPLACE << 6 << "1234567,89"
                                   << "1" + nbsp + "234" + nbsp + "567,89";
    // Text in the shown form, with no-break spaces, reads back in and shows again with two
    // decimals.
    QTest::newRow("cost as shown") << "ru_RU" << APPEND << 2 << "1" + nbsp + "050" + nbsp + "000,5"
                                   << "1" + nbsp + "050" + nbsp + "000,50";
    QTest::newRow("replaced cost of work") << "C" << REPLACE << 8 << "12.3" << "12.30";
    QTest::newRow("wear comma ru") << "ru_RU" << APPEND << 5 << "12,5" << "12,5";
    // In ru_RU a point is accepted as the decimal sign too, and wear shows with a comma and no
    // padded decimals.
    QTest::newRow("wear point ru") << "ru_RU" << APPEND << 5 << "12.5" << "12,5";
    QTest::newRow("wear point C") << "C" << APPEND << 5 << "12.5" << "12.5";
    QTest::newRow("wear whole") << "C" << REPLACE << 4 << "40" << "40";
    QTest::newRow("wear letters") << "ru_RU" << APPEND << 5 << "много" << "";
    // Text columns keep the typed text, commas included.
    QTest::newRow("name as typed") << "C" << APPEND << 1 << "Фаркоп, 2 шт." << "Фаркоп, 2 шт.";
    QTest::newRow("source") << "C" << REMOVE << 3 << "avito.ru" << "avito.ru";
    QTest::newRow("replaced name") << "C" << REPLACE << 5 << "Штатная магнитола" << "Штатная магнитола";
    QTest::newRow("replaced source") << "C" << REPLACE << 7 << "прайс" << "прайс";
}

void TestEquipmentTableModel::cellsParseAsTheyShow()
{
    QFETCH(QString, locale);
    QFETCH(equipmentrole_t, role);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLocale::setDefault(QLocale(locale));
    auto model = bound(role);
    model->getTable().insertLine(0);
    model->refresh();
    // Inserting a line and refreshing does not count as an edit.
    QVERIFY(!model->isModified());

    QVERIFY(model->setData(model->index(0, column), typed));
    QVERIFY(model->isModified());
    QCOMPARE(model->data(model->index(0, column)).toString(), shown);
    // The edit role gives the same text as the display role, so an editor opens on what the cell
    // shows.
    QCOMPARE(model->data(model->index(0, column), Qt::EditRole).toString(), shown);

    // What the cell shows is what a later evaluation file holds.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("equipment.kmd"));
    // Saving and loading go through tv, and the model, still bound to it, shows the loaded line
    // without another refresh.
    QVERIFY(tv->save(file));
    QVERIFY(tv->load(file));
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->data(model->index(0, column)).toString(), shown);
}

void TestEquipmentTableModel::wearBoxFlips()
{
    auto model = bound(REMOVE);
    EquipmentTable& table = model->getTable();
    table.insertLine(0);
    model->refresh();
    // Column 5 is the removed lines' wear box; it has a check state but no text.
    const QModelIndex box = model->index(0, 5);
    QCOMPARE(model->data(box, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(!model->data(box).isValid());
    // The value the view passes is not looked at: every write flips.
    QVERIFY(model->setData(box, int(Qt::Unchecked), Qt::CheckStateRole));
    QCOMPARE(model->data(box, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // The check state mirrors the table's isDeprecated flag for the line.
    QVERIFY(table.isDeprecated(0, nullptr));
    QVERIFY(model->isModified());
    QVERIFY(model->setData(box, int(Qt::Checked), Qt::CheckStateRole));
    QCOMPARE(model->data(box, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(!table.isDeprecated(0, nullptr));
    // Other columns have no check state and refuse check-state writes.
    QVERIFY(!model->data(model->index(0, 1), Qt::CheckStateRole).isValid());
    QVERIFY(!model->setData(model->index(0, 1), int(Qt::Checked), Qt::CheckStateRole));
}

void TestEquipmentTableModel::editRoleOnWearBoxRefused()
{
    auto model = bound(REPLACE);
    model->getTable().insertLine(0);
    model->refresh();
    // Column 9, the replaced lines' wear box, refuses text, column 0 refuses edits, and roles
    // other than edit are refused; none of these writes marks the model modified.
    QVERIFY(!model->setData(model->index(0, 9), QStringLiteral("1")));
    QVERIFY(!model->setData(model->index(0, 0), QStringLiteral("7")));
    QVERIFY(!model->setData(model->index(0, 1), QStringLiteral("x"), Qt::ToolTipRole));
    QVERIFY(!model->isModified());

    // An added line's wear flag follows its percent.
    auto added = bound(APPEND);
    added->getTable().insertLine(0);
    added->refresh();
    QVERIFY(added->setData(added->index(0, 5), QStringLiteral("0")));
    QVERIFY(!added->getTable().isDeprecated(0, nullptr));
    QVERIFY(added->setData(added->index(0, 5), QStringLiteral("5")));
    QVERIFY(added->getTable().isDeprecated(0, nullptr));
}

void TestEquipmentTableModel::linesAddAndRenumber()
{
    auto model = bound(APPEND);
    EquipmentTable& table = model->getTable();
    for (int i = 0; i < 3; ++i) {
        // Inserting at lineCount appends, and refresh is needed after each insert so that index(i,
        // 1) exists for setData.
        table.insertLine(table.lineCount());
        model->refresh();
        model->setData(model->index(i, 1), QStringLiteral("line %1").arg(i));
    }
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->data(model->index(2, 0)).toInt(), 3);
    // Removing the middle line renumbers the rest: the last line now shows 2 and keeps its name.
    table.removeLine(1);
    model->refresh();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->data(model->index(1, 0)).toInt(), 2);
    QCOMPARE(model->data(model->index(1, 1)).toString(), QStringLiteral("line 2"));
    // setModified(false) clears the flag set by the edits above.
    model->setModified(false);
    QVERIFY(!model->isModified());
}

void TestEquipmentTableModel::noEvaluation()
{
    EquipmentTableModel model;
    // The tester lives on the stack here and checks the unbound model too.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(!model.isTable());
    QCOMPARE(model.rowCount(), 0);
    // Without a bound table, getTable throws instead of returning a reference.
    QVERIFY_EXCEPTION_THROWN(model.getTable(), TorvaException);

    model.setTorvane(*tv, REMOVE);
    // A line added through the Torvane shows in the model after refresh, since the model reads
    // that same table.
    tv->getEquipment().getRemoved().insertLine(0);
    model.refresh();
    QCOMPARE(model.rowCount(), 1);
    // clearTorvane returns the model to the unbound state: no rows, invalid data, and getTable
    // throws again.
    model.clearTorvane();
    QVERIFY(!model.isTable());
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.data(model.index(0, 1)).isValid());
    QVERIFY_EXCEPTION_THROWN(model.getTable(), TorvaException);
}

// Builds main with an application object; the moc include supplies the Q_OBJECT code for the class
// above.
QTEST_MAIN(TestEquipmentTableModel)
#include "tst_equipmenttablemodel.moc"
