/*
 * Qt Test suite that exercises EvaluationTagStorage: typed tag reads and writes, the record
 * objects it hands out, its registry of approaches, what clear, destruction and failed input do,
 * and how load and save track the current file name. FakeApproach counts the clear and
 * loadFromStorage calls it receives and, when bound to a store, writes a tag from its clear so a
 * test can see when approaches are told relative to the tags being emptied. FileStub replaces
 * doLoad and doSave so load and save run with no real file. Each test builds its own store, so no
 * state passes between tests.
 */
#include "evaluation/agreement.h"
#include "evaluation/evaluationapproach.h"
#include "evaluation/evaluationjob.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/manualanalyze.h"
#include "base/money.h"
#include "evaluation/photogallery.h"
#include "base/real.h"
#include "base/torvaexception.h"

#include <QDate>
#include <QIODevice>
#include <QPixmap>
#include <QtTest>

namespace {

// Records what the store asks of it; its clear leaves a mark in the store.
class FakeApproach : public EvaluationApproach
{
public:
    // With the default null store, clear only counts and writes nothing.
    explicit FakeApproach(EvaluationStorage* store = nullptr)
        : store(store)
    {
    }

    bool getTag(const QString&, QString&, tagflag_t) override { return false; }
    bool save(QIODevice&) override { return true; }
    void clear() override
    {
        ++clears;
        // The tag is written as a null text, which the store keeps as an empty, non-null value;
        // clearKeepsApproachesAndTellsThem relies on finding it afterwards.
        if (store)
            store->setTag(QStringLiteral("СП_СТОИМОСТЬ_НОВОГО_АНАЛОГА"), QString());
    }
    // Counted so a test can check that clear does not also reload an approach.
    void loadFromStorage() override { ++loads; }
    QString& getName(QString& name) override { return name; }
    QString& getTagName(QString& name) override { return name; }
    Money& getAnalogFullCost(Money& cost) override { return cost; }
    Money& getCost(Money& cost) override { return cost; }
    int countGraph() override { return 0; }
    bool getGraph(int, QPixmap&) override { return false; }

    EvaluationStorage* store;
    int clears = 0;
    int loads = 0;
};

// Stands in for the evaluation file: reports the names it was given.
class FileStub : public EvaluationTagStorage
{
public:
    // These flags decide what doLoad and doSave report, letting the tests force a failed load or
    // save.
    bool readable = true;
    bool writable = true;
    QStringList saved;

protected:
    // The LOADED tag is written only on success; finding it after load shows the store's own
    // clearing ran before doLoad, not after.
    bool doLoad(const QString& fileName) override
    {
        if (readable)
            setTag(QStringLiteral("LOADED"), fileName);
        return readable;
    }
    bool doSave(const QString& fileName) override
    {
        // The name is recorded even when the save then fails.
        saved << fileName;
        return writable;
    }
};

} // namespace

class TestEvaluationTagStorage : public QObject
{
    Q_OBJECT

private slots:
    void typedReadsOfAbsentOrUnreadableTags_data();
    void typedReadsOfAbsentOrUnreadableTags();
    void typedValuesRoundTrip();
    void namesAreExact();
    void recordsAreMadeOnceAndAgainAfterClear();
    void clearKeepsApproachesAndTellsThem();
    void registry();
    void destructionDoesNotClearApproaches();
    void fileNameFollowsLoadAndSave();
};

// Three ways a tag can fail to hold a usable value: never set, set to an empty text, or set to
// text that is not a number, date or flag.
void TestEvaluationTagStorage::typedReadsOfAbsentOrUnreadableTags_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("stored");

    QTest::newRow("absent") << false << QString();
    QTest::newRow("empty text") << true << QString("");
    QTest::newRow("unreadable text") << true << QStringLiteral("abc");
}

void TestEvaluationTagStorage::typedReadsOfAbsentOrUnreadableTags()
{
    QFETCH(bool, present);
    QFETCH(QString, stored);

    EvaluationTagStorage store;
    const QString name = QStringLiteral("ТЕГ");
    if (present)
        store.setTag(name, stored);

    QString text = QStringLiteral("old");
    // The text overload always overwrites its output, so "old" is replaced by a null text when the
    // tag is absent.
    store.getTag(name, text);
    // Null versus empty is how a caller tells an absent tag from one stored as empty text.
    QCOMPARE(text.isNull(), !present);
    QCOMPARE(text, stored);

    int number = 7;
    // Every typed overload ignores the caller's starting value and returns its fallback: -1,
    // false, an invalid date, or a null Money or Real.
    QCOMPARE(store.getTag(name, number), -1);
    bool flag = true;
    QCOMPARE(store.getTag(name, flag), false);
    QDate date(2016, 3, 1);
    QVERIFY(!store.getTag(name, date).isValid());
    Money amount;
    amount.let(100LL);
    QVERIFY(store.getTag(name, amount).isNull());
    Real real(1.5);
    QVERIFY(store.getTag(name, real).isNull());
}

void TestEvaluationTagStorage::typedValuesRoundTrip()
{
    EvaluationTagStorage store;
    QString text;

    store.setTag(QStringLiteral("D"), QDate(2016, 3, 1));
    // Dates are kept as day.month.year text with two-digit day and month.
    QCOMPARE(store.getTag(QStringLiteral("D"), text), QStringLiteral("01.03.2016"));
    QDate date;
    QCOMPARE(store.getTag(QStringLiteral("D"), date), QDate(2016, 3, 1));

    // Values without a text form are kept as empty texts and read back as absent.
    store.setTag(QStringLiteral("D"), QDate());
    QCOMPARE(store.getTag(QStringLiteral("D"), text), QString(""));
    store.setTag(QStringLiteral("I"), -1);
    QCOMPARE(store.getTag(QStringLiteral("I"), text), QString(""));
    store.setTag(QStringLiteral("M"), Money());
    QCOMPARE(store.getTag(QStringLiteral("M"), text), QString(""));

    Money amount;
    // Money holds hundredths, so 123405 is written as the text 1234.05.
    amount.let(123405LL);
    store.setTag(QStringLiteral("M"), amount);
    QCOMPARE(store.getTag(QStringLiteral("M"), text), QStringLiteral("1234.05"));
    Money back;
    QVERIFY(store.getTag(QStringLiteral("M"), back) == amount);

    store.setTag(QStringLiteral("I"), 42);
    int number = -1;
    QCOMPARE(store.getTag(QStringLiteral("I"), number), 42);

    store.setTag(QStringLiteral("B"), true);
    // A true flag is stored as that word, and reading it back as bool gives true.
    QCOMPARE(store.getTag(QStringLiteral("B"), text), QStringLiteral("Да"));
    bool flag = false;
    QCOMPARE(store.getTag(QStringLiteral("B"), flag), true);

    store.setTag(QStringLiteral("R"), Real(2.5));
    Real real;
    QVERIFY(store.getTag(QStringLiteral("R"), real) == Real(2.5));
}

// Lookup is by exact name: case and a leading space make different tags, a later set replaces the
// earlier value, and setting a null text still creates the tag.
void TestEvaluationTagStorage::namesAreExact()
{
    EvaluationTagStorage store;
    store.setTag(QStringLiteral("ТЕГ"), QStringLiteral("a"));
    store.setTag(QStringLiteral("тег"), QStringLiteral("b"));
    store.setTag(QStringLiteral("ТЕГ"), QStringLiteral("c"));
    QString text;
    QCOMPARE(store.getTag(QStringLiteral("ТЕГ"), text), QStringLiteral("c"));
    store.setTag(QStringLiteral("ПУСТОЙ"), QString());
    QVERIFY(!store.getTag(QStringLiteral("ПУСТОЙ"), text).isNull());
    QCOMPARE(store.getTag(QStringLiteral("тег"), text), QStringLiteral("b"));
    QVERIFY(store.getTag(QStringLiteral(" ТЕГ"), text).isNull());
}

void TestEvaluationTagStorage::recordsAreMadeOnceAndAgainAfterClear()
{
    EvaluationTagStorage store;
    store.setTag(QStringLiteral("НОМЕР_ДОГОВОРА"), QStringLiteral("17/2016"));

    // Each getter returns the same object on every call, so the store owns one record of each
    // kind.
    Agreement* agreement = &store.getAgreement();
    QCOMPARE(&store.getAgreement(), agreement);
    QCOMPARE(&store.getEvaluationJob(), &store.getEvaluationJob());
    QCOMPARE(&store.getManualAnalyze(), &store.getManualAnalyze());
    QCOMPARE(&store.getPhotoGallery(), &store.getPhotoGallery());

    // Set before the record existed: the record reads the store, not a copy.
    QString number;
    QCOMPARE(agreement->getNumber(number), QStringLiteral("17/2016"));

    store.getPhotoGallery().setModified(true);
    store.clear();
    // clear resets the cached gallery, including its modified flag.
    QVERIFY(!store.getPhotoGallery().isModified());
    // After clear the number reads back empty, since the tags it comes from are gone.
    QVERIFY(store.getAgreement().getNumber(number).isEmpty());

    store.setTag(QStringLiteral("НОМЕР_ДОГОВОРА"), QStringLiteral("18/2016"));
    // The same record picks up tags set after clear.
    QCOMPARE(store.getAgreement().getNumber(number), QStringLiteral("18/2016"));
}

// clear tells every registered approach once, keeps the registrations, and empties both the tags
// and the photos.
void TestEvaluationTagStorage::clearKeepsApproachesAndTellsThem()
{
    EvaluationTagStorage store;
    FakeApproach cost(&store);
    FakeApproach comparative;
    store.registerApproach(EXPENDIX, cost);
    store.registerApproach(ANALOGIXARE, comparative);
    store.setTag(QStringLiteral("ТЕГ"), QStringLiteral("a"));
    store.addPhoto(QPixmap(10, 10));

    store.clear();

    // The comparative approach has no store, so it only counts; the cost approach also writes its
    // tag.
    QCOMPARE(cost.clears, 1);
    QCOMPARE(comparative.clears, 1);
    QCOMPARE(cost.loads, 0);
    QVERIFY(store.isApproach(EXPENDIX));
    QVERIFY(store.isApproach(ANALOGIXARE));
    QString text;
    QVERIFY(store.getTag(QStringLiteral("ТЕГ"), text).isNull());
    QCOMPARE(store.getPhotoCount(), 0);
    // Set by the approach's clear after the tags were emptied: it stays.
    QVERIFY(!store.getTag(QStringLiteral("СП_СТОИМОСТЬ_НОВОГО_АНАЛОГА"), text).isNull());
}

void TestEvaluationTagStorage::registry()
{
    EvaluationTagStorage store;
    FakeApproach first;
    FakeApproach second;

    QVERIFY(!store.isApproach(EXPENDIX));
    // Asking for an unregistered kind throws rather than returning a null reference.
    QVERIFY_EXCEPTION_THROWN(store.getApproach(EXPENDIX), TorvaException);

    QVERIFY(store.registerApproach(EXPENDIX, first));
    // Registering a kind a second time succeeds and replaces the first approach.
    QVERIFY(store.registerApproach(EXPENDIX, second));
    QCOMPARE(&store.getApproach(EXPENDIX), static_cast<EvaluationApproach*>(&second));
    QVERIFY(!store.isApproach(ANALOGIXARE));
    QVERIFY(!store.isApproach(APPROACHINCOME));

    // Unregistering a kind that was never registered does nothing to the others.
    store.unregisterApproach(ANALOGIXARE);
    QVERIFY(store.isApproach(EXPENDIX));
    store.unregisterApproach(EXPENDIX);
    QVERIFY(!store.isApproach(EXPENDIX));
    QVERIFY_EXCEPTION_THROWN(store.getApproach(EXPENDIX), TorvaException);

    store.clear();
    // The replaced approach is no longer told about clear, and the unregistered one is not told
    // either.
    QCOMPARE(first.clears + second.clears, 0);
}

// Destroying a store, even one holding a record, never calls clear on its approaches.
void TestEvaluationTagStorage::destructionDoesNotClearApproaches()
{
    FakeApproach cost;
    {
        EvaluationTagStorage store;
        store.registerApproach(EXPENDIX, cost);
        store.getAgreement();
    }
    QCOMPARE(cost.clears, 0);
}

void TestEvaluationTagStorage::fileNameFollowsLoadAndSave()
{
    FileStub store;
    FakeApproach cost;
    store.registerApproach(EXPENDIX, cost);

    QVERIFY(store.save());
    // Before any load or named save, save passes an empty name.
    QCOMPARE(store.saved.last(), QString());

    QVERIFY(store.load(QStringLiteral("a.kmd")));
    // load clears the store, and so its approaches, before reading.
    QCOMPARE(cost.clears, 1);
    QString text;
    QCOMPARE(store.getTag(QStringLiteral("LOADED"), text), QStringLiteral("a.kmd"));
    QVERIFY(store.save());
    QCOMPARE(store.saved.last(), QStringLiteral("a.kmd"));

    store.writable = false;
    // A failed save under a new name keeps the old name, so the next plain save still goes to
    // a.kmd.
    QVERIFY(!store.save(QStringLiteral("b.kmd")));
    store.writable = true;
    QVERIFY(store.save());
    QCOMPARE(store.saved.last(), QStringLiteral("a.kmd"));

    // A successful named save adopts that name for later plain saves.
    QVERIFY(store.save(QStringLiteral("b.kmd")));
    QVERIFY(store.save());
    QCOMPARE(store.saved.last(), QStringLiteral("b.kmd"));

    // A failed load leaves a new evaluation behind.
    store.setTag(QStringLiteral("ТЕГ"), QStringLiteral("a"));
    store.readable = false;
    // A failed load still clears the tags and drops the file name, so the next save goes back to
    // an empty name.
    QVERIFY(!store.load(QStringLiteral("c.kmd")));
    QVERIFY(store.getTag(QStringLiteral("ТЕГ"), text).isNull());
    QVERIFY(store.save());
    QCOMPARE(store.saved.last(), QString());
}

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT test class is declared
// in this .cpp file.
QTEST_MAIN(TestEvaluationTagStorage)
#include "tst_evaluationtagstorage.moc"
