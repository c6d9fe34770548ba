/*
 * Tests the process-wide registry that records which dependent values an item lacks, and turns
 * them into message lists and a mark icon. Each case records item and dependent pairs with
 * setMissing. It reads them back with getDependMessages and getIcon, or removes them with
 * clearMissing, either for one pair or for a whole item. The single instance is shared by every
 * case, so init clears each code first. Standard texts come per code, with a numbered fallback for
 * codes without wording.
 */
#include "base/informer.h"

#include <QImage>
#include <QtTest>

namespace {

// One setMissing call: the item, the dependent value it lacks, an optional own message and a
// status.
struct Record
{
    Informer::info_t inf;
    Informer::info_t miss;
    QString msg;
    Informer::status_t st;
};

using Records = QList<Record>;

// The one registry instance; its records persist across calls and test functions.
Informer& reg()
{
    return *Informer::getInstance();
}

// Records are applied in list order, so of two records for the same pair the later one is kept.
void record(const Records& recs)
{
    for (const Record& r : recs)
        reg().setMissing(r.inf, r.miss, r.msg, r.st);
}

// An item counts as marked when getIcon returns a non-null pixmap.
bool isMarked(Informer::info_t inf)
{
    QPixmap pix;
    return !reg().getIcon(inf, pix).isNull();
}

QStringList messages(Informer::info_t inf)
{
    // One text per recorded dependent of the item, in the order getDependMessages gives.
    QStringList list;
    reg().getDependMessages(inf, list);
    return list;
}

// The highest code: loops run from NONE up to it, treating codes as consecutive integers.
const Informer::info_t lastCode = Informer::COMP_APPROACH_APPROX;

} // namespace

// These declarations let the types serve as test table columns read back with QFETCH.
Q_DECLARE_METATYPE(Records)
Q_DECLARE_METATYPE(Informer::info_t)
Q_DECLARE_METATYPE(Informer::status_t)

class TestInformer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void standardMessages_data();
    void standardMessages();
    void everyCodeIsWordedAndSpelledRight();
    void dependMessages_data();
    void dependMessages();
    void unrecordedItemEmptiesTheList();
    void markIsRedSquareWhateverTheStatus_data();
    void markIsRedSquareWhateverTheStatus();
    void clearingOneDependent();
    void clearingOneItemLeavesTheOthers();
};

// The one-argument clearMissing drops all dependents of an item, so each code is cleared as an
// item.
void TestInformer::init()
{
    // The registry lives for the whole process: start every case from empty.
    for (int code = Informer::NONE; code <= lastCode; ++code)
        reg().clearMissing(static_cast<Informer::info_t>(code));
}

void TestInformer::standardMessages_data()
{
    QTest::addColumn<Informer::info_t>("code");
    QTest::addColumn<QString>("text");

    // Codes with their own wording return it.
    QTest::newRow("first") << Informer::AGREEMENT_DATE << "Не указана дата договора на оценку";
    QTest::newRow("total wear") << Informer::VEHICLE_DEPRECATION << "Не указан общий износ ТС";
    QTest::newRow("conversion") << Informer::MOVEQ << "Не получилось рассчитать затраты на переоборудование";
    QTest::newRow("conversion labour")
        << Informer::MOVEQ_WORK << "В таблице переоборудования не указана стоимость работ(ы)";
    QTest::newRow("repair") << Informer::REPARE_COST << "Не указана стоимость восстановительного ремонта";
    QTest::newRow("cost analog") << Informer::COST_APPROACH_ANALOG << "Не удалось рассчитать стоимость аналога";
    QTest::newRow("owners") << Informer::COST_APPROACH_OBS_OWNER
                            << "Не получилось рассчитать внешний износ, учитывающий число владельцев";
    QTest::newRow("comparative analog")
        << Informer::COMP_APPROACH_ANALOG << "Не удалось рассчитать стоимость аналога";
    QTest::newRow("last") << Informer::COMP_APPROACH_APPROX << "Не удалось выбрать метод аппроксимации";
    // Codes without wording get the fallback Отсутствует значение № followed by a number, as these
    // three rows show.
    QTest::newRow("none") << Informer::NONE << "Отсутствует значение №0";
    QTest::newRow("chilton exponent") << Informer::FULL_COST_CHILTON_EXP << "Отсутствует значение №24";
    QTest::newRow("obsolescence by wear")
        << Informer::COST_APPROACH_OBS_DEPRECATION << "Отсутствует значение №40";
    QTest::newRow("obsolescence by accident")
        << Informer::COST_APPROACH_OBS_ACCIDENT << "Отсутствует значение №42";
}

void TestInformer::standardMessages()
{
    QFETCH(Informer::info_t, code);
    QFETCH(QString, text);
    // The text is written into the output argument, replacing old, and also returned.
    QString out = QStringLiteral("old");
    QCOMPARE(reg().getStdMessage(code, out), text);
    QCOMPARE(out, text);
}

void TestInformer::everyCodeIsWordedAndSpelledRight()
{
    // From NONE to the last code, exactly 42 codes have their own wording; the rest give the
    // fallback.
    int worded = 0;
    for (int code = Informer::NONE; code <= lastCode; ++code) {
        QString text;
        reg().getStdMessage(static_cast<Informer::info_t>(code), text);
        if (!text.startsWith(QStringLiteral("Отсутствует значение №")))
            ++worded;
        // No text may contain расчитать, and казан may appear only inside указан.
        QVERIFY2(!text.contains(QStringLiteral("расчитать")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("казан")) || text.contains(QStringLiteral("указан")),
                 qPrintable(text));
    }
    QCOMPARE(worded, 42);
}

void TestInformer::dependMessages_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<Informer::info_t>("item");
    QTest::addColumn<QStringList>("expected");

    const auto NV = Informer::NULLVALUE;
    // Messages come out ordered by dependent code, not recording order: MOVEQ, then ADDEQ, then
    // REPARE_COST.
    QTest::newRow("code order, not call order")
        << Records{{Informer::COST_APPROACH, Informer::REPARE_COST, QString(), NV},
                   {Informer::COST_APPROACH, Informer::MOVEQ, QString(), NV},
                   {Informer::COST_APPROACH, Informer::ADDEQ, QString(), NV}}
        << Informer::COST_APPROACH
        << QStringList{"Не получилось рассчитать затраты на переоборудование",
                       "Не получилось рассчитать затраты на доукомплектацию",
                       "Не указана стоимость восстановительного ремонта"};
    // The second record of a pair replaces the first, its empty own message included, so the
    // standard text is shown.
    QTest::newRow("second record of a pair replaces the first")
        << Records{{Informer::FULL_COST, Informer::FULL_COST_PRICE, "первое", NV},
                   {Informer::FULL_COST, Informer::FULL_COST_PRICE, QString(), Informer::ERROR}}
        << Informer::FULL_COST << QStringList{"Не указана стоимость по прайсу"};
    // A non-empty own message replaces the standard text for that dependent only.
    QTest::newRow("own message wins over the standard one")
        << Records{{Informer::COMP_APPROACH, Informer::COMP_APPROACH_ANALOG, "Аналог 3 без цены", NV},
                   {Informer::COMP_APPROACH, Informer::COMP_APPROACH_APPROX, QString(), NV}}
        << Informer::COMP_APPROACH
        << QStringList{"Аналог 3 без цены", "Не удалось выбрать метод аппроксимации"};
    // Dependents without wording give the fallback, with NONE sorted first.
    QTest::newRow("codes without a standard message")
        << Records{{Informer::COST_APPROACH_OBSOLESCENCE, Informer::COST_APPROACH_OBS_SPARES, QString(), NV},
                   {Informer::COST_APPROACH_OBSOLESCENCE, Informer::NONE, QString(), NV}}
        << Informer::COST_APPROACH_OBSOLESCENCE
        << QStringList{"Отсутствует значение №0", "Отсутствует значение №41"};
    // Only dependents recorded under the asked item are listed.
    QTest::newRow("only the asked item")
        << Records{{Informer::ADDEQ, Informer::EQ_COST, QString(), NV},
                   {Informer::DELEQ, Informer::EQ_WORK, QString(), NV}}
        << Informer::DELEQ << QStringList{"В таблице не указана стоимость работ(ы)"};
}

void TestInformer::dependMessages()
{
    QFETCH(Records, records);
    QFETCH(Informer::info_t, item);
    QFETCH(QStringList, expected);
    record(records);
    QStringList list{"stale"};
    // Whatever the list held before is replaced, not appended to.
    reg().getDependMessages(item, list);
    QCOMPARE(list, expected);
}

void TestInformer::unrecordedItemEmptiesTheList()
{
    // A record under another item leaves COST_APPROACH empty: its list is cleared, and getIcon
    // returns null and nulls the 4x4 pixmap passed in.
    record({{Informer::FULL_COST, Informer::FULL_COST_METHOD, QString(), Informer::NULLVALUE}});
    QStringList list{"stale", "entries"};
    reg().getDependMessages(Informer::COST_APPROACH, list);
    QVERIFY(list.isEmpty());
    QPixmap pix(4, 4);
    QVERIFY(reg().getIcon(Informer::COST_APPROACH, pix).isNull());
    QVERIFY(pix.isNull());
}

void TestInformer::markIsRedSquareWhateverTheStatus_data()
{
    QTest::addColumn<Informer::status_t>("status");
    QTest::newRow("ok") << Informer::OK;
    QTest::newRow("null value") << Informer::NULLVALUE;
    QTest::newRow("error") << Informer::ERROR;
}

// Each of the three statuses gives the same icon, a 10 by 10 square of pure red.
void TestInformer::markIsRedSquareWhateverTheStatus()
{
    QFETCH(Informer::status_t, status);
    record({{Informer::COST_APPROACH_TIRE, Informer::COST_APPROACH_TIRE_COUNT, QString(), status}});
    QPixmap pix;
    const QImage img = reg().getIcon(Informer::COST_APPROACH_TIRE, pix).toImage();
    QCOMPARE(img.size(), QSize(10, 10));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            QCOMPARE(img.pixelColor(x, y), QColor(Qt::red));
}

void TestInformer::clearingOneDependent()
{
    record({{Informer::COST_APPROACH_BATTERY, Informer::COST_APPROACH_BATTERY_DET, QString(), Informer::NULLVALUE},
            {Informer::COST_APPROACH_BATTERY, Informer::COST_APPROACH_BATTERY_ANALOG, QString(), Informer::NULLVALUE}});

    // Clearing one pair keeps the item marked while another dependent remains; clearing the last
    // one removes the mark.
    reg().clearMissing(Informer::COST_APPROACH_BATTERY, Informer::COST_APPROACH_BATTERY_DET);
    QVERIFY(isMarked(Informer::COST_APPROACH_BATTERY));
    QCOMPARE(messages(Informer::COST_APPROACH_BATTERY), QStringList{"Не указана стоимость аналога АКБ"});

    reg().clearMissing(Informer::COST_APPROACH_BATTERY, Informer::COST_APPROACH_BATTERY_ANALOG);
    QVERIFY(!isMarked(Informer::COST_APPROACH_BATTERY));

    // Clearing a pair never recorded must not leave an empty, marked item.
    reg().clearMissing(Informer::COST_APPROACH_MARKET, Informer::COST_APPROACH_MARKET_DET);
    // Clearing a pair that was never recorded creates neither a mark nor messages.
    QVERIFY(!isMarked(Informer::COST_APPROACH_MARKET));
    QVERIFY(messages(Informer::COST_APPROACH_MARKET).isEmpty());
}

void TestInformer::clearingOneItemLeavesTheOthers()
{
    record({{Informer::COST_APPROACH, Informer::FULL_COST, QString(), Informer::NULLVALUE},
            {Informer::COST_APPROACH, Informer::REPARE_COST, QString(), Informer::NULLVALUE},
            {Informer::FULL_COST, Informer::FULL_COST_METHOD, QString(), Informer::NULLVALUE},
            {Informer::COMP_APPROACH, Informer::REPARE_COST, QString(), Informer::NULLVALUE}});

    // Clearing an item drops only its own dependents: FULL_COST, recorded as an item too, stays
    // marked, and COMP_APPROACH keeps its REPARE_COST dependent.
    reg().clearMissing(Informer::COST_APPROACH);
    QVERIFY(!isMarked(Informer::COST_APPROACH));
    QVERIFY(messages(Informer::COST_APPROACH).isEmpty());
    QVERIFY(isMarked(Informer::FULL_COST));
    QCOMPARE(messages(Informer::COMP_APPROACH), QStringList{"Не указана стоимость восстановительного ремонта"});

    // A second clear of the same item leaves the other items as they were.
    reg().clearMissing(Informer::COST_APPROACH);
    QVERIFY(isMarked(Informer::COMP_APPROACH));
}

QTEST_MAIN(TestInformer)
#include "tst_informer.moc"
