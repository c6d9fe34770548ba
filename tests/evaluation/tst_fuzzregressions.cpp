#include "fuzzinput.h"

#include "base/real.h"
#include "evaluation/evaluationapproach.h"
#include "evaluation/harmonization.h"

#include <QtTest>

// Every input the evaluation-file fuzzer ever found failing, run through the
// fuzz target's own reader under the test build's sanitizers. A row is named
// after the artifact the fuzzer wrote; a new finding becomes a new row.
class TestFuzzRegressions : public QObject
{
    Q_OBJECT

private slots:
    void formerFindings_data();
    void formerFindings();
    void seedsReachBothApproaches_data();
    void seedsReachBothApproaches();
    void seedsReachTheReconciliation_data();
    void seedsReachTheReconciliation();
};

void TestFuzzRegressions::formerFindings_data()
{
    QTest::addColumn<QByteArray>("input");

    // The empty input: the part selector was read from a byte that is not there.
    QTest::newRow("crash-da39a3ee5e6b4b0d3255bfef95601890afd80709") << QByteArray();
    // The selector alone, for each part: each reader gets no bytes at all.
    QTest::newRow("container, no bytes") << QByteArray(1, '\0');
    QTest::newRow("tag list, no bytes") << QByteArray(1, '\1');
    QTest::newRow("picture, no bytes") << QByteArray(1, '\2');
    // Criteria weights whose sum passed the 32-bit range of the reconciliation.
    QTest::newRow("crash-5a93bced91cfae16fc9da30e273c7c6a38ac4148")
        << QByteArray("\1ТАБЛИЦА_КРИТЕРИЕВ_СТРОКА_0=Да\n"
                      "ТАБЛИЦА_КРИТЕРИЕВ_ВЕС_ЗП_0=2000000000\n"
                      "ТАБЛИЦА_КРИТЕРИЕВ_ВЕС_СП_0=200000000");
}

void TestFuzzRegressions::formerFindings()
{
    QFETCH(QByteArray, input);
    FuzzInput storage;
    storage.read(input);
    // The store stays usable after whatever the input did to it.
    storage.read(input);
    QString value;
    QVERIFY(storage.getTag(QStringLiteral("no such tag"), value).isNull());
}

// The committed seeds that hold a cost and a comparative section: read as the
// fuzz target reads them, each section goes through its approach's engine.
void TestFuzzRegressions::seedsReachBothApproaches_data()
{
    QTest::addColumn<QString>("seed");

    QTest::newRow("container") << QStringLiteral("container-both-approaches");
    QTest::newRow("tag list") << QStringLiteral("tag-list-both-approaches");
    QTest::newRow("index method") << QStringLiteral("tag-list-both-approaches-index");
    QTest::newRow("sale method") << QStringLiteral("tag-list-both-approaches-sale");
    QTest::newRow("Chilton method") << QStringLiteral("tag-list-both-approaches-chilton");
    QTest::newRow("criteria rows") << QStringLiteral("tag-list-both-approaches-criteria");
}

void TestFuzzRegressions::seedsReachBothApproaches()
{
    QFETCH(QString, seed);
    QFile file(QStringLiteral(KELMORA_FUZZ_CORPUS "/") + seed);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    FuzzInput storage;
    storage.read(file.readAll());
    QVERIFY(storage.isApproach(EXPENDIX));
    QVERIFY(storage.isApproach(ANALOGIXARE));
    QString value;
    // The lowest corrected price of an analog in use: the analog and correction
    // tables the open loaded.
    QVERIFY(
        storage.getApproach(ANALOGIXARE).getTag(QStringLiteral("СП_ЦЕНА_АНАЛОГА_MIN"), value, 0));
    QCOMPARE(value, QStringLiteral("297700"));
    // The product of the section's wear coefficients.
    QVERIFY(storage.getApproach(EXPENDIX).getTag(QStringLiteral("ЗП_К_СУМ"), value, 0));
    QCOMPARE(value, QStringLiteral("1.2"));
}

// The committed seeds that hold criteria rows: read as the fuzz target reads
// them, the rows weight both approaches in the reconciliation.
void TestFuzzRegressions::seedsReachTheReconciliation_data()
{
    QTest::addColumn<QString>("seed");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("costShare");

    QTest::newRow("default criteria, both sections")
        << QStringLiteral("tag-list-both-approaches-criteria") << 6 << 2800.0 / 60;
    QTest::newRow("weights past the 32-bit range")
        << QStringLiteral("tag-list-criteria-weights-past-32-bits") << 1 << 2000.0 / 22;
}

void TestFuzzRegressions::seedsReachTheReconciliation()
{
    QFETCH(QString, seed);
    QFETCH(int, rows);
    QFETCH(double, costShare);
    QFile file(QStringLiteral(KELMORA_FUZZ_CORPUS "/") + seed);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    FuzzInput storage;
    storage.read(file.readAll());
    Harmonization& h = storage.getHarmonization();
    QCOMPARE(h.countCriterion(), rows);
    Real share;
    QVERIFY(qAbs(h.getApproachWeight(EXPENDIX, share).getVal() - costShare) < 1e-9);
    QVERIFY(qAbs(h.getApproachWeight(ANALOGIXARE, share).getVal() - (100 - costShare)) < 1e-9);
}

QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
