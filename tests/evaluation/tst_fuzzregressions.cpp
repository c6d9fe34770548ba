#include "fuzzinput.h"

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

QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
