/*
 * Tests the template tag language through FakeConverter: flag parsing, value tags <#name#flag#>,
 * conditionals <?...?>, meta tags <%name%> and blocks repeated once per indexed value. Each case
 * fills the converter's evaluation and catalog tables from "NAME=value" strings, calls fill on a
 * template and compares the result. The brackets_t column picks between plain angle brackets and
 * the escaped &lt; and &gt; that tags have inside XML parts, where inserted values are escaped
 * too. The asked list records each name and flag set passed to the resolver, so tests can check
 * what was looked up and how often.
 */
#include "fakeconverter.h"

#include <QtTest>

namespace {

// TEXT builds a converter for plain text templates and XML one for XML parts; fill passes the
// choice as the constructor's flag.
enum brackets_t { TEXT, XML };

} // namespace

// Registered so the enum can serve as a QTest data column.
Q_DECLARE_METATYPE(brackets_t)

class TestTagLanguage : public QObject
{
    Q_OBJECT

private slots:
    void parseTagFlag_data();
    void parseTagFlag();
    void flagsReachTheResolver_data();
    void flagsReachTheResolver();
    void fill_data();
    void fill();
    void sameTagIsResolvedOnce();
    void copiesAskIndexedNamesUntilOneIsUnknown();
    void copiesStopAtTheLimit();
};

// A flag is '#' plus one letter. Where the rows check it, lower-case letters map like their
// capitals, and anything that is not a known Latin flag letter yields NONE.
void TestTagLanguage::parseTagFlag_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<long>("expected");
    QTest::newRow("required") << "#!" << long(REQUIRED);
    QTest::newRow("short") << "#S" << long(SHORT);
    QTest::newRow("lower-case letter") << "#s" << long(SHORT);
    QTest::newRow("year") << "#y" << long(YEAR);
    QTest::newRow("abbreviation") << "#A" << long(ABBREVIATION);
    QTest::newRow("in words") << "#R" << long(SUMM_IN_WORDS);
    QTest::newRow("lower case") << "#L" << long(LOWERCASE);
    QTest::newRow("percent") << "#P" << long(PERCENT);
    QTest::newRow("round 10") << "#T" << long(ROUND10);
    QTest::newRow("round 100") << "#H" << long(ROUND100);
    QTest::newRow("round 1000") << "#m" << long(ROUND1000);
    // With three characters only the second counts, so "#RH" is SUMM_IN_WORDS and the H is
    // ignored.
    QTest::newRow("third character does not count") << "#RH" << long(SUMM_IN_WORDS);
    QTest::newRow("letter without flag") << "#B" << long(NONE);
    QTest::newRow("letter past the table") << "#Z" << long(NONE);
    QTest::newRow("cyrillic letter") << "#Р" << long(NONE);
    QTest::newRow("digit") << "#1" << long(NONE);
    QTest::newRow("no hash") << "SS" << long(NONE);
    QTest::newRow("hash alone") << "#" << long(NONE);
    // Four characters are rejected outright rather than read by their second letter.
    QTest::newRow("too long") << "#SHA" << long(NONE);
}

void TestTagLanguage::parseTagFlag()
{
    QFETCH(QString, flag);
    QFETCH(long, expected);
    FakeConverter c;
    QCOMPARE(long(c.parseTagFlag(flag)), expected);
}

// Flags after the name are OR'ed into the set passed to the resolver. A repeated flag sets its bit
// once, and a letter that parses to NONE adds nothing.
void TestTagLanguage::flagsReachTheResolver_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<long>("flags");
    QTest::newRow("none") << "<#X#>" << long(NONE);
    QTest::newRow("two flags") << "<#X#R#H#>" << long(SUMM_IN_WORDS | ROUND100);
    QTest::newRow("two letters, one flag") << "<#X#RH#>" << long(SUMM_IN_WORDS);
    QTest::newRow("lower-case letter") << "<#X#y#>" << long(YEAR);
    QTest::newRow("cyrillic letter") << "<#X#Ж#>" << long(NONE);
    QTest::newRow("repeated flag") << "<#X#S#s#>" << long(SHORT);
}

void TestTagLanguage::flagsReachTheResolver()
{
    QFETCH(QString, text);
    QFETCH(long, flags);
    FakeConverter c;
    c.evaluation = FakeConverter::table({ "X=1" });
    QCOMPARE(c.fill(text), QString("1"));
    // Each tag reaches the resolver exactly once, with the bare name and the combined flags.
    QCOMPARE(c.asked.size(), 1);
    QCOMPARE(c.asked.first().first, QString("X"));
    QCOMPARE(long(c.asked.first().second), flags);
}

void TestTagLanguage::fill_data()
{
    QTest::addColumn<brackets_t>("brackets");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("evaluation");
    QTest::addColumn<QStringList>("catalog");
    QTest::addColumn<QString>("expected");

    // An empty table, used where the evaluation or the catalog should know nothing.
    const QStringList none;

    // Value tags
    QTest::newRow("value tag") << TEXT << "№<#НОМЕР_ДОГОВОРА#>." << QStringList { "НОМЕР_ДОГОВОРА=12/3" }
                               << none << "№12/3.";
    // In an XML part the tag brackets are the escaped ones, and the markup around them passes
    // through untouched.
    QTest::newRow("value tag in an xml part") << XML << "<w:t>&lt;#НОМЕР_ДОГОВОРА#&gt;</w:t>"
                                              << QStringList { "НОМЕР_ДОГОВОРА=12/3" } << none
                                              << "<w:t>12/3</w:t>";
    // An unknown tag and a tag whose value is known but empty both vanish from the output.
    QTest::newRow("unknown tag is removed") << TEXT << "a<#X#>b" << none << none << "ab";
    QTest::newRow("known empty value") << TEXT << "a<#X#>b" << QStringList { "X=" } << none << "ab";
    // The evaluation is asked first and the catalog only for what the evaluation lacks. X comes
    // out as 1 though the catalog holds 2, and Y comes out as 3 from the catalog.
    QTest::newRow("catalog answers what the evaluation does not")
        << TEXT << "<#X#>-<#Y#>" << QStringList { "X=1" } << QStringList { "X=2", "Y=3" } << "1-3";
    QTest::newRow("value as it is in a text document")
        << TEXT << "<#X#>" << QStringList { "X=A & \"B\" <c> 'd'" } << none << "A & \"B\" <c> 'd'";
    // The same value is escaped for XML: &, ", <, > and ' become entity references.
    QTest::newRow("value escaped in an xml part")
        << XML << "&lt;#X#&gt;" << QStringList { "X=A & \"B\" <c> 'd'" } << none
        << "A &amp; &quot;B&quot; &lt;c&gt; &apos;d&apos;";
    // A '!' flag keeps the text from being read as a tag at all, so it stays literally.
    QTest::newRow("bang flag makes no tag") << TEXT << "<#X#!#>" << QStringList { "X=1" } << none
                                            << "<#X#!#>";
    QTest::newRow("unclosed tag stays") << TEXT << "<#X>, <#X" << QStringList { "X=1" } << none
                                        << "<#X>, <#X";
    QTest::newRow("tag without its opening stays") << TEXT << "<X#>" << QStringList { "X=1" } << none
                                                   << "<X#>";
    // Everything after the QChar(0) is dropped, including the second tag.
    QTest::newRow("zero byte ends the template")
        << TEXT << QString("a<#X#>") + QChar(0) + "<#X#>" << QStringList { "X=1" } << none << "a1";
    // НОМЕР_СТРОКИ outside any block is looked up like any other name and, being unknown, is
    // removed.
    QTest::newRow("row number outside a block is an ordinary name")
        << TEXT << "[<#НОМЕР_СТРОКИ#>]" << none << none << "[]";

    // Conditionals
    QTest::newRow("short conditional, set") << TEXT << "<?A?>yes<?>" << QStringList { "A=1" } << none
                                            << "yes";
    // Text is kept only for a known non-empty value, so an empty value and an unknown name drop it
    // alike; the short form closes with a bare <?>.
    QTest::newRow("short conditional, empty") << TEXT << "<?A?>yes<?>" << QStringList { "A=" }
                                              << none << "";
    QTest::newRow("short conditional, unknown") << TEXT << "<?A?>yes<?>" << none << none << "";
    // An empty outer condition drops the inner block too, even though B is set.
    QTest::newRow("nested, outer empty") << TEXT << "<?A?>x<?B?>y<?/B?>z<?/A?>"
                                         << QStringList { "A=", "B=1" } << none << "";
    QTest::newRow("nested, both set") << TEXT << "<?A?>x<?B?>y<?/B?>z<?/A?>"
                                      << QStringList { "A=1", "B=1" } << none << "xyz";
    QTest::newRow("nested, inner unknown") << TEXT << "<?A?>x<?B?>y<?/B?>z<?/A?>"
                                           << QStringList { "A=1" } << none << "xz";
    // Trace: A is unknown, so <?A!?> holds and keeps x. B equals 2, keeping y, and then z follows.
    // After the bar, C is set, keeping c, while <?B!2?> fails because B is 2, dropping n.
    QTest::newRow("nested across forms") << TEXT << "<?A!?>x<?B=2?>y<?/B?>z<?/A?>|<?C?>c<?B!2?>n<?/B?><?/C?>"
                                         << QStringList { "B=2", "C=1" } << none << "xyz|c";
    // The first <?/A?> closes the inner block, so a, b and c all stay when A is set.
    QTest::newRow("same name closes at the nearest end")
        << TEXT << "<?A?>a<?A?>b<?/A?>c<?/A?>" << QStringList { "A=1" } << none << "abc";
    QTest::newRow("is-null, unknown") << TEXT << "<?A!?>none<?/A?>" << none << none << "none";
    QTest::newRow("is-null, set") << TEXT << "<?A!?>none<?/A?>" << QStringList { "A=1" } << none << "";
    QTest::newRow("equal") << TEXT << "<?A=2?>two<?/A?>" << QStringList { "A=2" } << none << "two";
    QTest::newRow("equal, other value") << TEXT << "<?A=2?>two<?/A?>" << QStringList { "A=3" }
                                        << none << "";
    // Comparison is exact: ДА does not match Да.
    QTest::newRow("equal is case-sensitive") << TEXT << "<?A=Да?>yes<?/A?>" << QStringList { "A=ДА" }
                                             << none << "";
    // Blanks inside the compared value are part of it.
    QTest::newRow("equal with blanks") << TEXT << "<?A=Да нет?>yes<?/A?>"
                                       << QStringList { "A=Да нет" } << none << "yes";
    QTest::newRow("not equal") << TEXT << "<?A!2?>other<?/A?>" << QStringList { "A=3" } << none
                               << "other";
    QTest::newRow("not equal, same value") << TEXT << "<?A!2?>other<?/A?>" << QStringList { "A=2" }
                                           << none << "";
    // A comparison value holding a dot does not parse as a conditional, so the whole text stays
    // literal.
    QTest::newRow("comparison with punctuation is no tag")
        << TEXT << "<?A=1.5?>t<?/A?>" << QStringList { "A=1.5" } << none << "<?A=1.5?>t<?/A?>";
    // Without a matching end, the opening stays as text.
    QTest::newRow("conditional without its end stays") << TEXT << "<?A?>x" << QStringList { "A=1" }
                                                       << none << "<?A?>x";
    // A is unknown, dropping x; B is set, keeping y through the short form.
    QTest::newRow("conditional in an xml part")
        << XML << "&lt;?A?&gt;x&lt;?/A?&gt;&lt;?B?&gt;y&lt;?&gt;" << QStringList { "B=1" } << none << "y";

    // Meta tags
    QTest::newRow("meta value with tags in an xml part")
        << XML << "[&lt;%ШАПКА%&gt;]" << QStringList { "A=5" }
        << QStringList { "ШАПКА=<?A?>A=<#A#><?>" } << "[A=5]";
    // The meta value uses plain brackets, yet its tags resolve once inserted, in an XML part and a
    // text template alike: <?A?>A=<#A#><?> becomes A=5.
    QTest::newRow("meta value with tags in a text template")
        << TEXT << "[<%ШАПКА%>]" << QStringList { "A=5" } << QStringList { "ШАПКА=<?A?>A=<#A#><?>" }
        << "[A=5]";
    // In a text template the meta value is inserted without escaping.
    QTest::newRow("meta value as it is in a text template")
        << TEXT << "<%ШАПКА%>" << none << QStringList { "ШАПКА=\"Р&К\" <x>" } << "\"Р&К\" <x>";
    // Meta tags inside a meta value expand too: a, then M2's b, then c.
    QTest::newRow("meta value bringing in a meta tag in a text template")
        << TEXT << "<%M1%>" << none << QStringList { "M1=a<%M2%>c", "M2=b" } << "abc";
    QTest::newRow("unknown meta tag is removed") << TEXT << "x<%Z%>y" << none << none << "xy";
    QTest::newRow("meta value bringing in a meta tag")
        << XML << "&lt;%M1%&gt;" << none << QStringList { "M1=a<%M2%>c", "M2=b" } << "abc";
    // Self-reference is cut off: M yields eight x characters, and the last reference is dropped
    // before the dot.
    QTest::newRow("meta value refers to itself")
        << XML << "&lt;%M%&gt;." << none << QStringList { "M=x<%M%>" } << "xxxxxxxx.";
    // Mutual references are cut off the same way, after eight alternating values.
    QTest::newRow("meta values refer to each other")
        << XML << "&lt;%M1%&gt;" << none << QStringList { "M1=1<%M2%>", "M2=2<%M1%>" }
        << "12121212";
    // When the evaluation answers M, its value is inserted escaped as a plain value, and the
    // catalog's expansion is never used.
    QTest::newRow("meta tag answered by the evaluation is not expanded")
        << XML << "&lt;%M%&gt;" << QStringList { "M=<#A#>", "A=5" } << QStringList { "M=<#A#>" }
        << "&lt;#A#&gt;";

    // Values are inserted as they are and never read as tags again.
    QTest::newRow("value holding a value tag")
        << XML << "&lt;#A#&gt;" << QStringList { "A=<#B#>", "B=secret" } << none << "&lt;#B#&gt;";
    // A value holding a meta tag comes out escaped, not expanded from the catalog.
    QTest::newRow("value holding a meta tag")
        << XML << "&lt;#A#&gt;" << QStringList { "A=<%M%>" } << QStringList { "M=zzz" }
        << "&lt;%M%&gt;";
    // A value inserted through a meta value is not read again either, so its conditional comes out
    // escaped.
    QTest::newRow("value inside a meta value holding a conditional")
        << XML << "&lt;%M%&gt;" << QStringList { "A=<?B?>x<?/B?>", "B=1" }
        << QStringList { "M=<#A#>" } << "&lt;?B?&gt;x&lt;?/B?&gt;";
    // In a repeated row, A is looked up as A_0 for the first copy, and that value too is inserted
    // as text.
    QTest::newRow("value in a repeated row")
        << XML << "<w:tr><w:t>&lt;#НОМЕР_СТРОКИ#&gt;&lt;#A#&gt;</w:t></w:tr>"
        << QStringList { "A_0=<#B#>", "B=secret" } << none
        << "<w:tr><w:t>1&lt;#B#&gt;</w:t></w:tr>";
    QTest::newRow("value holding a value tag in a text document")
        << TEXT << "<#A#>" << QStringList { "A=<#B#>", "B=secret" } << none << "<#B#>";
    QTest::newRow("value holding a meta tag in a text document")
        << TEXT << "<#A#>" << QStringList { "A=<%M%>" } << QStringList { "M=zzz" } << "<%M%>";
    QTest::newRow("value inside a meta value in a text document")
        << TEXT << "<%M%>" << QStringList { "A=<?B?>x<?/B?>", "B=1" } << QStringList { "M=<#A#>" }
        << "<?B?>x<?/B?>";
    // A value holding a block with the row marker does not make that block repeat.
    QTest::newRow("value holding a repeated block")
        << TEXT << "<#A#>" << QStringList { "A=<table><#НОМЕР_СТРОКИ#></table>" } << none
        << "<table><#НОМЕР_СТРОКИ#></table>";
    // The reference form inside a value is output unchanged, not replaced by another value.
    QTest::newRow("value holding the reference form")
        << TEXT << "<#A#><#B#>" << QStringList { QString("A=") + QChar(0xFDD0) + "1" + QChar(0xFDD1), "B=b" }
        << none << QString(QChar(0xFDD0)) + "1" + QChar(0xFDD1) + "b";

    // Text that matches no tag form stays as it is, whatever code points it
    // holds, including those the passes reserve for their own use.
    const QString ref0 = QString(QChar(0xFDD0)) + "0" + QChar(0xFDD1);
    const QString ref1 = QString(QChar(0xFDD0)) + "1" + QChar(0xFDD1);
    QTest::newRow("template text holding the reference form")
        << TEXT << "x" + ref0 + "<#A#>" + ref1 << QStringList { "A=a" } << none
        << "x" + ref0 + "a" + ref1;
    QTest::newRow("reference form in an xml part")
        << XML << "<w:t>" + ref0 + "&lt;#A#&gt;</w:t>" << QStringList { "A=a" } << none
        << "<w:t>" + ref0 + "a</w:t>";
    QTest::newRow("reserved code points alone")
        << TEXT << QString(QChar(0xFDD1)) + "<#A#>" + QChar(0xFDD0) + "<#A#>" + QChar(0xFDD0)
        << QStringList { "A=a" } << none
        << QString(QChar(0xFDD1)) + "a" + QChar(0xFDD0) + "a" + QChar(0xFDD0);
    // The reference form survives unchanged into every copy of a repeated block.
    QTest::newRow("reference form in a repeated row")
        << TEXT << "<table><#НОМЕР_СТРОКИ#>" + ref1 + "<#П#></table>"
        << QStringList { "П_0=a", "П_1=b" } << none
        << "<table>1" + ref1 + "a</table><table>2" + ref1 + "b</table>";
    QTest::newRow("reference form in a conditional text")
        << TEXT << "<?A?>" + ref0 + "<?/A?><#A#>" << QStringList { "A=a" } << none
        << ref0 + "a";
    // A text document keeps control characters and U+FFFE from values and meta values exactly as
    // they are.
    QTest::newRow("text document keeps control characters")
        << TEXT << "<#A#>|<%M%>" << QStringList { QString("A=a\vb\fc\x01" "d") + QChar(0xfffe) }
        << QStringList { "M=\x1f" } << QString("a\vb\fc\x01" "d") + QChar(0xfffe) + "|\x1f";
    // A reference form inside a meta value stays, while the meta value's own tag resolves, so A's
    // value appears twice.
    QTest::newRow("meta value holding the reference form")
        << XML << "&lt;%M%&gt;&lt;#A#&gt;" << QStringList { "A=a" }
        << QStringList { "M=" + ref0 + "<#A#>" + ref1 } << ref0 + "a" + ref1 + "a";

    // Repeated rows and paragraphs
    QTest::newRow("list of two gives two rows")
        << TEXT << "<table><#НОМЕР_СТРОКИ#>:<#ИМЯ#>;</table>" << QStringList { "ИМЯ_0=a", "ИМЯ_1=b" }
        << none << "<table>1:a;</table><table>2:b;</table>";
    // Without the marker, the block is filled once with plain names, and ИМЯ_0 is never used.
    QTest::newRow("block without the marker stays") << TEXT << "<table><#ИМЯ#></table>"
                                                   << QStringList { "ИМЯ=x", "ИМЯ_0=y" } << none
                                                   << "<table>x</table>";
    // With no indexed values the whole block is removed, leaving only x and y.
    QTest::newRow("empty list removes the block")
        << TEXT << "x<table><#НОМЕР_СТРОКИ#><#ИМЯ#></table>y" << none << none << "xy";
    QTest::newRow("known empty value fills a copy")
        << TEXT << "<table><#НОМЕР_СТРОКИ#>:<#ИМЯ#>;</table>" << QStringList { "ИМЯ_0=" } << none
        << "<table>1:;</table>";
    // An entry without '=' stands for a known null value, which ends copying just as an unknown
    // name would.
    QTest::newRow("known null value fills no copy")
        << TEXT << "<table><#НОМЕР_СТРОКИ#>:<#ИМЯ#>;</table>" << QStringList { "ИМЯ_0" } << none << "";
    // НОМЕР_ПАРАГРАФА marks a paragraph to repeat, numbered from 1; the unmarked paragraph after
    // the bar is left alone.
    QTest::newRow("paragraphs") << TEXT << "<p><#НОМЕР_ПАРАГРАФА#>.<#П#></p>|<p>x</p>"
                                << QStringList { "П_0=a", "П_1=b" } << none
                                << "<p>1.a</p><p>2.b</p>|<p>x</p>";
    // The conditional's name is not suffixed with the copy index. With these values the row
    // expects the block to be removed entirely.
    QTest::newRow("conditional in a row tests the plain name")
        << TEXT << "<table><#НОМЕР_СТРОКИ#><?A?><#B#><?></table>" << QStringList { "A_0=1", "B_0=x" }
        << none << "";
    // Each <w:tr> copy gets its own number and its own indexed value, escaped for XML.
    QTest::newRow("xml table rows")
        << XML
        << "<w:tbl><w:tr><w:tc>&lt;#НОМЕР_СТРОКИ#&gt;</w:tc><w:tc>&lt;#ИМЯ#&gt;</w:tc></w:tr></w:tbl>"
        << QStringList { "ИМЯ_0=a", "ИМЯ_1=b&c" } << none
        << "<w:tbl><w:tr><w:tc>1</w:tc><w:tc>a</w:tc></w:tr>"
           "<w:tr><w:tc>2</w:tc><w:tc>b&amp;c</w:tc></w:tr></w:tbl>";
    QTest::newRow("two blocks, one repeated")
        << TEXT << "<table>h</table><table><#НОМЕР_СТРОКИ#><#И#></table><table>f</table>"
        << QStringList { "И_0=a" } << none << "<table>h</table><table>1a</table><table>f</table>";
    // The block runs to the </w:tr> that matches its own start, so the nested table's row end does
    // not cut it short.
    QTest::newRow("row holding a table ends at its own end tag")
        << XML
        << "<w:tr><w:tc>&lt;#НОМЕР_СТРОКИ#&gt;<w:tbl><w:tr><w:tc>in</w:tc></w:tr></w:tbl>"
           "&lt;#И#&gt;</w:tc></w:tr>"
        << QStringList { "И_0=a", "И_1=b" } << none
        << "<w:tr><w:tc>1<w:tbl><w:tr><w:tc>in</w:tc></w:tr></w:tbl>a</w:tc></w:tr>"
           "<w:tr><w:tc>2<w:tbl><w:tr><w:tc>in</w:tc></w:tr></w:tbl>b</w:tc></w:tr>";
    // The marker sits in the inner table's row, so only that row repeats while the outer row stays
    // single.
    QTest::newRow("marked row of a table in a cell")
        << XML
        << "<w:tr><w:tc><w:tbl><w:tr><w:tc>&lt;#НОМЕР_СТРОКИ#&gt;&lt;#И#&gt;</w:tc></w:tr></w:tbl>"
           "</w:tc><w:tc>x</w:tc></w:tr>"
        << QStringList { "И_0=a", "И_1=b" } << none
        << "<w:tr><w:tc><w:tbl><w:tr><w:tc>1a</w:tc></w:tr><w:tr><w:tc>2b</w:tc></w:tr></w:tbl>"
           "</w:tc><w:tc>x</w:tc></w:tr>";
    // The outer paragraph repeats as a whole, with its text box and inner paragraph.
    QTest::newRow("paragraph holding a text box")
        << XML
        << "<w:p><w:r>&lt;#НОМЕР_ПАРАГРАФА#&gt;<w:txbxContent><w:p>&lt;#И#&gt;</w:p>"
           "</w:txbxContent></w:r></w:p><w:p>end</w:p>"
        << QStringList { "И_0=a", "И_1=b" } << none
        << "<w:p><w:r>1<w:txbxContent><w:p>a</w:p></w:txbxContent></w:r></w:p>"
           "<w:p><w:r>2<w:txbxContent><w:p>b</w:p></w:txbxContent></w:r></w:p><w:p>end</w:p>";
    // A lone '<' inside the block is copied as text and does not end the block.
    QTest::newRow("stray bracket in a text block")
        << TEXT << "<table><#НОМЕР_СТРОКИ#> 1 < 2 <#И#></table>"
        << QStringList { "И_0=a" } << none << "<table>1 1 < 2 a</table>";
}

void TestTagLanguage::fill()
{
    QFETCH(brackets_t, brackets);
    QFETCH(QString, text);
    QFETCH(QStringList, evaluation);
    QFETCH(QStringList, catalog);
    QFETCH(QString, expected);
    // The flag selects escaped XML brackets for the XML rows.
    FakeConverter c(brackets == XML);
    c.evaluation = FakeConverter::table(evaluation);
    c.catalog = FakeConverter::table(catalog);
    QCOMPARE(c.fill(text), expected);
}

// Repeats of a name with the same flags reuse one answer. The #S variant differs in flags and
// costs a second lookup, making two in all.
void TestTagLanguage::sameTagIsResolvedOnce()
{
    FakeConverter c;
    c.evaluation = FakeConverter::table({ "A=1" });
    QCOMPARE(c.fill("<#A#>,<#A#>,<#A#S#>"), QString("1,1,1"));
    QCOMPARE(c.asked.size(), 2);
}

// Copies are made by asking И_0, И_1 and so on, each with the tag's flags, until a name is
// unknown. Three values give three copies and a fourth, failing query for И_3.
void TestTagLanguage::copiesAskIndexedNamesUntilOneIsUnknown()
{
    FakeConverter c;
    c.evaluation = FakeConverter::table({ "И_0=a", "И_1=b", "И_2=c" });
    QCOMPARE(c.fill("<table><#НОМЕР_СТРОКИ#>=<#И#S#></table>"),
             QString("<table>1=a</table><table>2=b</table><table>3=c</table>"));
    QStringList names;
    for (const auto& a : qAsConst(c.asked)) {
        names << a.first;
        QCOMPARE(long(a.second), long(SHORT));
    }
    QCOMPARE(names, (QStringList { "И_0", "И_1", "И_2", "И_3" }));
}

// Even with 1600 indexed values, copying stops at 1500 copies, the last one numbered 1500.
void TestTagLanguage::copiesStopAtTheLimit()
{
    FakeConverter c;
    QStringList entries;
    for (int i = 0; i < 1600; ++i)
        entries << QString("И_%1=x").arg(i);
    c.evaluation = FakeConverter::table(entries);
    const QString out = c.fill("<p><#НОМЕР_ПАРАГРАФА#><#И#></p>");
    QCOMPARE(out.count("<p>"), 1500);
    QVERIFY(out.endsWith("<p>1500x</p>"));
}

QTEST_GUILESS_MAIN(TestTagLanguage)
#include "tst_taglanguage.moc"
