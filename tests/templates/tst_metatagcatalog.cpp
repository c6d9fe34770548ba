/*
 * Tests how MetaTagCatalog reads "<%name%> = value" lines from bytes and answers lookups. The
 * Catalog helper hands a byte array to load_from_buffer through a QBuffer. Each test then queries
 * getTag, which reports whether a name is known and writes its value, or a null string, into the
 * out-parameter. The data-driven rows pin down the line format one case at a time. The other tests
 * cover the built-in br tag, exact name matching, lines longer than the reader's buffer and loads
 * that add to earlier ones.
 */
#include "templates/metatagcatalog.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QtTest>

namespace {

class Catalog : public MetaTagCatalog
{
public:
    // The QBuffer lives only for this call, so load_from_buffer has to finish reading before it
    // returns.
    void load(const QByteArray& body)
    {
        QBuffer buffer;
        buffer.setData(body);
        load_from_buffer(buffer);
    }
};

} // namespace

class TestMetaTagCatalog : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void builtInLineBreakTag();
    void lookupIsExact();
    void longLineIsReadInPieces();
    void loadingAddsToWhatIsThere();
};

void TestMetaTagCatalog::lines_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("tag");
    // A null value: the tag is not in the list.
    QTest::addColumn<QString>("value");

    QTest::newRow("entry") << QByteArray("<%A%> = 1\n") << "A" << "1";
    QTest::newRow("no blanks") << QByteArray("<%A%>=1\n") << "A" << "1";
    // The trailing blank and the carriage return are both dropped from the value.
    QTest::newRow("crlf") << QByteArray("<%A%> = 1 \r\n") << "A" << "1";
    QTest::newRow("no final line feed") << QByteArray("<%B%> = 0\n<%A%> = last") << "A" << "last";
    QTest::newRow("comment") << QByteArray(";<%A%> = 1\n") << "A" << QString();
    QTest::newRow("leading blank") << QByteArray(" <%A%> = 1\n") << "A" << QString();
    QTest::newRow("empty value") << QByteArray("<%A%>=\n") << "A" << "";
    QTest::newRow("blank value") << QByteArray("<%A%> =   \n") << "A" << "";
    QTest::newRow("equals sign in the value") << QByteArray("<%A%> = x = y\n") << "A" << "x = y";
    QTest::newRow("tags in the value") << QByteArray("<%A%> = <?B?><#C#S#><?> 100%\n") << "A"
                                       << "<?B?><#C#S#><?> 100%";
    QTest::newRow("blank inside the name") << QByteArray("<%A B%> = v\n") << "A B" << "v";
    // A name holding '=' is not found by its full text, though the line looks well formed
    // otherwise.
    QTest::newRow("name holding =") << QByteArray("<%A=B%> = v\n") << "A=B" << QString();
    QTest::newRow("no equals sign") << QByteArray("<%A%> v\n") << "A" << QString();
    QTest::newRow("empty name") << QByteArray("<%%> = v\n") << "" << QString();
    // The later line replaces the earlier value, and the unrelated line between them does not
    // change that.
    QTest::newRow("duplicate, last wins") << QByteArray("<%A%> = 1\n<%X%> = 0\n<%A%> = 2\n") << "A"
                                          << "2";
    QTest::newRow("blank lines and comments between")
        << QByteArray("; list\n\n<%A%> = 1\n   \n;<%A%> = 2\n") << "A" << "1";
    QTest::newRow("cyrillic") << QByteArray("<%ОЦЕНЩИК%> = Иванов И. И.\n") << "ОЦЕНЩИК"
                              << "Иванов И. И.";
    // The explicit length of 14 keeps the zero byte and "cd" in the body, which the C-string
    // constructor alone would cut off.
    QTest::newRow("zero byte ends the line") << QByteArray("<%A%> = ab\0cd\n", 14) << "A" << "ab";
}

void TestMetaTagCatalog::lines()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, tag);
    QFETCH(QString, value);
    Catalog c;
    QSignalSpy loaded(&c, &MetaTagCatalog::loaded);
    c.load(body);
    // One load call emits loaded exactly once, whatever the body held.
    QCOMPARE(loaded.count(), 1);
    // Starts non-null so the test can tell that a failed lookup overwrites the value with a null
    // string rather than leaving it alone.
    QString val = "before";
    QCOMPARE(c.getTag(tag, val), !value.isNull());
    QCOMPARE(val.isNull(), value.isNull());
    QCOMPARE(val, value);
}

void TestMetaTagCatalog::builtInLineBreakTag()
{
    Catalog c;
    QString tag = "br";
    QString val;
    // br is known before anything is loaded, with an empty but non-null value.
    QVERIFY(c.getTag(tag, val));
    QVERIFY(!val.isNull());
    QCOMPARE(val, QString(""));
    c.load("<%br%> = x\n");
    QVERIFY(c.getTag(tag, val));
    QCOMPARE(val, QString("x"));
    // clear brings br back to its built-in empty value instead of removing it.
    c.clear();
    QVERIFY(c.getTag(tag, val));
    QCOMPARE(val, QString(""));
}

void TestMetaTagCatalog::lookupIsExact()
{
    Catalog c;
    c.load("<%A%> = 1\n<%B %> = 2\n");
    QString val;
    for (QString tag : { "a", "B", " A" }) {
        // Lookup matches case and blanks exactly: "a" misses "A", "B" misses "B " and " A" misses
        // "A".
        QVERIFY2(!c.getTag(tag, val), qPrintable(tag));
        QVERIFY(val.isNull());
    }
    QString spaced = "B ";
    QVERIFY(c.getTag(spaced, val));
}

void TestMetaTagCatalog::longLineIsReadInPieces()
{
    // The line's remainder past the line buffer is read as a line of its own.
    const QByteArray pad(23999 - 6, 'x');
    Catalog c;
    // "<%A%>=" is six bytes, so the first 23999 bytes are that prefix plus the padding. The test
    // expects A's value to end right there and "<%B%> = 2" to be parsed as a line of its own, with
    // C still read after it.
    c.load("<%A%>=" + pad + "<%B%> = 2\n<%C%> = 3\n");
    QString val;
    QString a = "A", b = "B", c3 = "C";
    QVERIFY(c.getTag(a, val));
    QCOMPARE(val.size(), pad.size());
    QVERIFY(c.getTag(b, val));
    QCOMPARE(val, QString("2"));
    QVERIFY(c.getTag(c3, val));
}

void TestMetaTagCatalog::loadingAddsToWhatIsThere()
{
    Catalog c;
    c.load("<%A%> = 1\n");
    c.load("<%B%> = 2\n");
    QString val;
    QString a = "A";
    // The second load keeps A from the first one.
    QVERIFY(c.getTag(a, val));
}

QTEST_GUILESS_MAIN(TestMetaTagCatalog)
#include "tst_metatagcatalog.moc"
