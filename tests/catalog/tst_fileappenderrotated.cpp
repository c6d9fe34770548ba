/*
 * Tests size-based rotation of a log file into numbered copies. Rotation shifts each existing copy
 * up one number, keeps no more than the rotate count, and moves the current file to .1; with a
 * count of one or less the oversized file is deleted instead. RawAppender writes plain messages,
 * counts rename calls and can make the move to .1 fail. init gives each test a fresh temporary
 * folder.
 */
#include "settings/fileappenderrotated.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes raw bytes as "records" so sizes are exact.
class RawAppender : public FileAppenderRotated
{
public:
    using FileAppenderRotated::FileAppenderRotated;
    // When set, only renames whose target ends in ".1" fail, which is the final move of the
    // current log; shifting the other copies still works.
    bool failRenameToFirstCopy = false;
    // Counts every rename attempt, failed or not, so a test can see whether rotation was tried
    // again.
    int renames = 0;

    // Null timestamp, Info level, empty source fields and zero line keep every record the same
    // apart from the message.
    void record(const QByteArray& bytes) { append(QDateTime(), Logger::Info, "", 0, "", QString::fromLatin1(bytes)); }

protected:
    bool renameFile(const QString& from, const QString& to) override
    {
        ++renames;
        if (failRenameToFirstCopy && to.endsWith(QLatin1String(".1")))
            return false;
        return FileAppenderRotated::renameFile(from, to);
    }
};

// A missing file reads as "<missing>", so comparing it against a number fails visibly.
QByteArray content(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The file is closed when f goes out of scope, so the bytes are on disk before the appender runs.
void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestFileAppenderRotated : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rotatesIntoNumberedCopies_data();
    void rotatesIntoNumberedCopies();
    void exactLimitIsNotRotated();
    void failedFinalMoveDoesNotRotateEveryRecord();

private:
    QString logPath() const { return m_dir->filePath(QStringLiteral("Kelmora.log")); }
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestFileAppenderRotated::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestFileAppenderRotated::rotatesIntoNumberedCopies_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("existing");
    QTest::addColumn<QList<int>>("expected");

    // existing lists copies present beforehand, and expected lists copies present after one
    // rotation. In the gap case 1→2, 2→3, 4→5, 5→6 and the log becomes 1, giving 1, 2, 3, 5, 6.
    QTest::newRow("default count, no copies") << 9 << QList<int>{} << QList<int>{1};
    QTest::newRow("default count, full series drops the oldest")
        << 9 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("gap moves up with the copies") << 9 << QList<int>{1, 2, 4, 5} << QList<int>{1, 2, 3, 5, 6};
    QTest::newRow("count of two") << 2 << QList<int>{1, 2} << QList<int>{1, 2};
    // Counts of one or less keep no copies: the log past the limit is deleted.
    QTest::newRow("count of one deletes") << 1 << QList<int>{} << QList<int>{};
    QTest::newRow("count of zero deletes") << 0 << QList<int>{} << QList<int>{};
    QTest::newRow("negative count deletes") << -3 << QList<int>{} << QList<int>{};
}

void TestFileAppenderRotated::rotatesIntoNumberedCopies()
{
    QFETCH(int, count);
    QFETCH(QList<int>, existing);
    QFETCH(QList<int>, expected);

    for (int k : existing)
        put(QStringLiteral("%1.%2").arg(logPath()).arg(k), QByteArray::number(k));

    RawAppender appender(logPath(), 100);
    appender.setRotateCount(count);
    QCOMPARE(appender.getRotateCount(), count);
    // The first record of 133 characters already passes the 100-byte limit, so rotation follows
    // that write and no current log is left.
    appender.record(QByteArray(120, 'z') + "0123456789abc");

    QVERIFY(!QFile::exists(logPath()));
    QList<int> present;
    // Scanning up to 12 would catch copies kept beyond the count.
    for (int k = 1; k <= 12; ++k)
        if (QFile::exists(QStringLiteral("%1.%2").arg(logPath()).arg(k)))
            present << k;
    QCOMPARE(present, expected);
    if (!expected.isEmpty())
        QVERIFY(content(logPath() + QStringLiteral(".1")).contains("0123456789abc"));
    // Every copy k > 1 holds what copy k - 1 held before, when that existed.
    for (int k : expected) {
        if (k > 1 && existing.contains(k - 1))
            QCOMPARE(content(QStringLiteral("%1.%2").arg(logPath()).arg(k)), QByteArray::number(k - 1));
    }

    // The next record recreates the log file.
    appender.record("x");
    QVERIFY(QFile::exists(logPath()));
}

// Rotation happens only once the file is larger than the limit, after the write that pushes it
// over. With one record of size s and a limit of 2s, a second record reaches exactly 2s and stays;
// a third makes 3s and rotates, so .1 ends with that third record.
void TestFileAppenderRotated::exactLimitIsNotRotated()
{
    // Records of one-letter messages all have the same length.
    RawAppender appender(logPath(), 1 << 20);
    appender.record("a");
    const qint64 size = QFileInfo(logPath()).size();
    appender.setRotateLimit(2 * size);
    QCOMPARE(appender.getRotateLimit(), 2 * size);
    appender.record("c");
    QCOMPARE(QFileInfo(logPath()).size(), 2 * size);
    QVERIFY(!QFile::exists(logPath() + QStringLiteral(".1")));

    appender.record("b");
    QVERIFY(!QFile::exists(logPath()));
    const QByteArray first = content(logPath() + QStringLiteral(".1"));
    QVERIFY(first.contains("a"));
    QVERIFY(first.endsWith("b\n"));
}

// Copies 2 to 9 already exist, so the shift works and only the final move to .1 fails.
void TestFileAppenderRotated::failedFinalMoveDoesNotRotateEveryRecord()
{
    for (int k = 2; k <= 9; ++k)
        put(QStringLiteral("%1.%2").arg(logPath()).arg(k), QByteArray::number(k));

    RawAppender appender(logPath(), 200);
    appender.failRenameToFirstCopy = true;
    const QByteArray line(120, 'x');
    appender.record(line);
    // Two 120-byte records reach 240 bytes, over the 200 limit, so rotation is attempted and the
    // log stays where it is.
    appender.record(line); // past the limit: one rotation attempt, the move fails
    const int afterFirstAttempt = appender.renames;
    QVERIFY(afterFirstAttempt > 0);
    QVERIFY(QFile::exists(logPath()));

    appender.record(line);
    // An unchanged rename count shows the next record does not start another rotation at once.
    QCOMPARE(appender.renames, afterFirstAttempt);
    QVERIFY(QFile::exists(logPath() + QStringLiteral(".9")));

    appender.failRenameToFirstCopy = false;
    for (int i = 0; i < 4; ++i)
        appender.record(line);
    // Once the move works again, rotation completes within four more records and .1 appears.
    QVERIFY(QFile::exists(logPath() + QStringLiteral(".1")));
}

QTEST_GUILESS_MAIN(TestFileAppenderRotated)
#include "tst_fileappenderrotated.moc"
