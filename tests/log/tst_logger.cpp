/*
 * Tests the global logger's appender registry and its file appender. Each case registers an
 * appender, logs through the LOG_ macros or Logger::write, and then removes or destroys the
 * appender before it checks what arrived, because a registration left behind would also receive
 * the records of later cases. The data-driven case checks two things: a Debug record evaluates its
 * streamed arguments only when some appender takes Debug, and the macro stays a single statement
 * under an unbraced if with an else. The file case checks that an appender appends to a file that
 * already exists and stops writing once it is destroyed.
 */
#include <TorvaLog/fileappender.h>
#include <TorvaLog/logger.h>
#include "recordingappender.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An appender that logs from inside append(): the registry must not deadlock.
class ReentrantAppender : public AbstractAppender
{
public:
    int depth = 0;

protected:
    void append(const QDateTime&, Logger::LogLevel, const char*, int, const char*,
                const QString&) override
    {
        // The outer append sees depth 0 and logs once more; the nested append sees depth 1 and
        // stops, so a registry that handles reentry ends with depth 2 instead of recursing.
        if (depth++ == 0)
            LOG_DEBUG() << "nested";
    }
};

// A value that counts how often it is turned into text, and a call that counts
// how often it runs: what a Debug record costs when it is built.
struct Counted
{
    int* formatted;
};

// Counts each formatting, so the test can tell whether a skipped Debug record still built its
// stream.
QDebug operator<<(QDebug debug, const Counted& value)
{
    ++*value.formatted;
    return debug << "counted";
}

int calls = 0;

int countedCall()
{
    return ++calls;
}

} // namespace

class TestLogger : public QObject
{
    Q_OBJECT

private slots:
    void recordCarriesCallSite();
    void valuesAreStreamed();
    void levelThresholdDrops();
    void debugBuiltOnlyWhenRecorded_data();
    void debugBuiltOnlyWhenRecorded();
    void removedAppenderGetsNothing();
    void appenderMayLogFromAppend();
    void fileAppenderAppendsAndReopens();
};

void TestLogger::recordCarriesCallSite()
{
    RecordingAppender rec;
    Logger::registerAppender(&rec);
    // Plus one is the line of the LOG_WARNING that follows, so the two lines must stay adjacent.
    const int line = __LINE__ + 1;
    LOG_WARNING() << "hello";
    Logger::removeAppender(&rec);

    QCOMPARE(rec.records.size(), 1);
    QCOMPARE(rec.records[0].level, Logger::Warning);
    QVERIFY(rec.records[0].file.endsWith(QLatin1String("tst_logger.cpp")));
    QCOMPARE(rec.records[0].line, line);
    QVERIFY(rec.records[0].function.contains(QLatin1String("recordCarriesCallSite")));
    QCOMPARE(rec.records[0].message, QStringLiteral("hello"));
}

void TestLogger::valuesAreStreamed()
{
    RecordingAppender rec;
    Logger::registerAppender(&rec);
    Logger::write(Logger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
        << "count" << 42 << QStringLiteral("Ёлка");
    Logger::removeAppender(&rec);

    QCOMPARE(rec.records.size(), 1);
    // QDebug separates streamed values with spaces and quotes a QString, which gives count 42
    // "Ёлка".
    QCOMPARE(rec.records[0].message, QStringLiteral("count 42 \"Ёлка\""));
}

void TestLogger::levelThresholdDrops()
{
    RecordingAppender rec;
    // With the threshold at Error, Debug and Warning are dropped while Error and Fatal pass, so
    // two records remain.
    rec.setDetailsLevel(Logger::Error);
    Logger::registerAppender(&rec);
    LOG_DEBUG() << "a";
    LOG_WARNING() << "b";
    LOG_ERROR() << "c";
    LOG_FATAL() << "d";
    Logger::removeAppender(&rec);

    QCOMPARE(rec.records.size(), 2);
    QCOMPARE(rec.records[0].message, QStringLiteral("c"));
    QCOMPARE(rec.records[1].level, Logger::Fatal);
}

void TestLogger::debugBuiltOnlyWhenRecorded_data()
{
    QTest::addColumn<bool>("withAppender");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("recorded");
    // Only the last row has an appender that takes Debug; the other two must leave the stream
    // unevaluated.
    QTest::newRow("no appender") << false << int(Logger::Debug) << false;
    QTest::newRow("appender from Info") << true << int(Logger::Info) << false;
    QTest::newRow("appender from Debug") << true << int(Logger::Debug) << true;
}

void TestLogger::debugBuiltOnlyWhenRecorded()
{
    QFETCH(bool, withAppender);
    QFETCH(int, threshold);
    QFETCH(bool, recorded);
    RecordingAppender rec;
    rec.setDetailsLevel(Logger::LogLevel(threshold));
    if (withAppender)
        Logger::registerAppender(&rec);
    int formatted = 0;
    calls = 0;
    // Unbraced under an if with an else: the record is one statement.
    const bool log = true;
    // If the macro expanded to a bare if, this else would bind to it, and QFAIL would run whenever
    // the record is skipped.
    if (log)
        LOG_DEBUG() << "value" << Counted { &formatted } << countedCall();
    else
        QFAIL("the else of the caller's if");
    LOG_INFO() << "info";
    Logger::removeAppender(&rec);

    QCOMPARE(formatted, recorded ? 1 : 0);
    QCOMPARE(calls, recorded ? 1 : 0);
    // With the appender removed, Debug must no longer count as recorded.
    QCOMPARE(Logger::isRecorded(Logger::Debug), false);
    // The Info record passes both thresholds, so an appender holds 2 records in the Debug row and
    // 1 in the Info row.
    QCOMPARE(rec.records.size(), withAppender ? (recorded ? 2 : 1) : 0);
    if (recorded)
        QCOMPARE(rec.records[0].message, QStringLiteral("value counted 1"));
}

void TestLogger::removedAppenderGetsNothing()
{
    RecordingAppender rec;
    Logger::registerAppender(&rec);
    // Registering the same appender twice still delivers each record only once, and one removal is
    // enough.
    Logger::registerAppender(&rec);
    LOG_INFO() << "once";
    Logger::removeAppender(&rec);
    LOG_INFO() << "never";
    QCOMPARE(rec.records.size(), 1);
}

void TestLogger::appenderMayLogFromAppend()
{
    ReentrantAppender rec;
    Logger::registerAppender(&rec);
    LOG_INFO() << "outer";
    Logger::removeAppender(&rec);
    QCOMPARE(rec.depth, 2);
}

void TestLogger::fileAppenderAppendsAndReopens()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("test.log"));
    {
        FileAppender appender(path);
        Logger::registerAppender(&appender);
        LOG_INFO() << "first";
        // This passes whether or not the appender had created the file yet, as long as the file is
        // gone afterwards.
        QVERIFY(QFile::remove(path) || !QFile::exists(path));
    }
    {
        // A fresh file holding "kept"; the second appender must append after it rather than
        // truncate it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kept\n");
    }
    {
        FileAppender appender(path);
        Logger::registerAppender(&appender);
        LOG_ERROR() << "second";
    }
    // This line is logged after the second appender is destroyed, and the line count below proves
    // it reached no file.
    LOG_ERROR() << "after the appender is gone";

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // "kept\n<record>\n" splits into three parts with the last one empty, so exactly one record
    // was written and "first" went with the deleted file.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QByteArray("kept"));
    QVERIFY(lines[1].contains("[Error"));
    QVERIFY(lines[1].contains("tst_logger.cpp:"));
    QVERIFY(lines[1].endsWith("second"));
    QVERIFY(lines[2].isEmpty());
}

QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
