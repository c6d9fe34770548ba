/*
 * Checks how text templates are filled from an evaluation. init builds a Torvane over the shared
 * tag storage, with an agreement number, a date and two appended equipment lines. Each fill row
 * then sends a template string through Converter and compares the output text. The last test runs
 * a converter that has no evaluation attached.
 */
#include "evaluation/agreement.h"
#include "records/equipment.h"
#include "records/equipmenttable.h"
#include "evaluation/evaluationtagstorage.h"
#include "templates/templatetotxt.h"
#include "evaluation/torvane.h"

#include <QBuffer>
#include <QtTest>

namespace {

// Fills a text template from an evaluation without any download.
class Converter : public TemplateToTxt
{
public:
    QString fill(const QString& text)
    {
        // Reads the template from a read-only in-memory buffer and collects filtering's output in
        // a write-only one. The result is decoded as UTF-8, so the Cyrillic rows only compare
        // equal if filtering writes UTF-8.
        QBuffer in;
        in.setData(text.toUtf8());
        in.open(QIODevice::ReadOnly);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        filtering(in, out);
        return QString::fromUtf8(out.data());
    }
};

} // namespace

class TestTemplateEvaluation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fill_data();
    void fill();
    void withoutEvaluationOnlyTheListAnswers();

private:
    EvaluationTagStorage storage;
    QScopedPointer<Torvane> tv;
};

void TestTemplateEvaluation::init()
{
    tv.reset(new Torvane(storage));
    tv->clear();
    // The number holds an ampersand and tag-like text, so rows that expect it unchanged show that
    // the value is emitted literally and not parsed again as a tag.
    tv->getAgreement().setNumber(QStringLiteral("12/3 & <#X#>"));
    tv->getAgreement().setDate(QDate(2024, 3, 5));
    EquipmentTable& added = storage.getEquipment().getAppended();
    for (QString name : { "Фаркоп", "Магнитола" }) {
        const int line = added.lineCount();
        QVERIFY(added.insertLine(line));
        added.setName(line, name);
    }
}

void TestTemplateEvaluation::fill_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("value typed by the appraiser, as it is and not read again")
        << "<#НОМЕР_ДОГОВОРА#>" << "12/3 & <#X#>";
    QTest::newRow("lower-case name") << "<#номер_договора#>" << "12/3 & <#X#>";
    // The Y flag after the tag name picks the year out of the agreement date.
    QTest::newRow("flag") << "<#ДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА#Y#>" << "2024";
    // The text between a conditional tag and its closing tag is kept only for a name with a value,
    // so the unknown name drops its text.
    QTest::newRow("conditional on an evaluation value")
        << "<?НОМЕР_ДОГОВОРА?>есть<?><?НЕТ_ТАКОГО?>нет<?>" << "есть";
    QTest::newRow("unknown name") << "[<#НЕТ_ТАКОГО#>]" << "[]";
    // The body between the table tags is repeated once per equipment line, and the row number
    // counts from 1.
    QTest::newRow("table of two lines gives two rows")
        << "<table><#НОМЕР_СТРОКИ#>. <#доукомплектация_деталь#>\n</table>"
        << "<table>1. Фаркоп\n</table><table>2. Магнитола\n</table>";
}

void TestTemplateEvaluation::fill()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    Converter c;
    // Attaches the evaluation before filling. Without this call, tags behave as in the last test.
    c.use(*tv);
    QCOMPARE(c.fill(text), expected);
}

void TestTemplateEvaluation::withoutEvaluationOnlyTheListAnswers()
{
    Converter c;
    // With no evaluation attached, both tags expand to empty text.
    QCOMPARE(c.fill("<#НОМЕР_ДОГОВОРА#>|<#br#>|"), QString("||"));
}

QTEST_GUILESS_MAIN(TestTemplateEvaluation)
#include "tst_templateevaluation.moc"
