/*
 * Checks that AppraiserFiller copies an Appraiser record onto a PageAppraiserWidget with toFields
 * and back onto a record with fromFields. Both sides are read as the same eighteen "name=value"
 * entries in the same order. Each side is prefilled with values tagged differently, so the test
 * can tell which entries were copied and which were kept. For each data row, the first copied
 * entries must match the source and the rest must keep their earlier values.
 */
#include "dialogs/catalogs/appraiserfiller.h"
#include "appraisers/appraiser.h"
#include "pages/pageappraiserwidget.h"

#include <QtTest>

namespace {

// An invalid date reads "-" in the lists instead of an empty string.
QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("-");
}

// Every field the page has, by name, as the record holds it.
QStringList recordFields(const Appraiser& a)
{
    QString t;
    QDate d;
    return { "first=" + a.getFirstName(t), "middle=" + a.getMiddleName(t),
        "last=" + a.getLastName(t), "location=" + a.getLocation(t), "info=" + a.getAddInfo(t),
        "diplomDate=" + dateText(a.getDiplomDate(d)), "diplomNumber=" + a.getDiplomNumber(t),
        "diplomOrg=" + a.getDiplomOrg(t), "diplomSerial=" + a.getDiplomSerial(t),
        "sro=" + a.getSRO(t), "sroNumber=" + a.getSRONumber(t),
        "sroLocation=" + a.getSROLocation(t), "insurDate=" + dateText(a.getInsurDate(d)),
        "insurLimit=" + QString::number(a.getInsurLimit()), "insurNumber=" + a.getInsurNumber(t),
        "insurOrg=" + a.getInsurOrg(t), "age=" + QString::number(a.getAge()),
        "category=" + a.getCategory(t) };
}

// The same fields as the page shows them.
QStringList pageFields(const PageAppraiserWidget& p)
{
    QString t;
    QDate d;
    // The labels match recordFields entry for entry although the page's getters have other names,
    // so the two lists compare by position.
    return { "first=" + p.getFirstName(t), "middle=" + p.getMiddleName(t),
        "last=" + p.getLastName(t), "location=" + p.getLocation(t), "info=" + p.getOtherInfo(t),
        "diplomDate=" + dateText(p.getDiplomDate(d)), "diplomNumber=" + p.getDiplomNumber(t),
        "diplomOrg=" + p.getDiplomOrg(t), "diplomSerial=" + p.getDiplomSerial(t),
        "sro=" + p.getMemberSRO(t), "sroNumber=" + p.getReestrSRO(t),
        "sroLocation=" + p.getLocationSRO(t), "insurDate=" + dateText(p.getInsurDate(d)),
        "insurLimit=" + QString::number(p.getInsurLimit()), "insurNumber=" + p.getInsurNumber(t),
        "insurOrg=" + p.getInsurOrg(t), "age=" + QString::number(p.getAppraiserAge()),
        "category=" + p.getAppraiserCategory(t) };
}

// Every text field gets tag appended; limit and age are set as given.
void fill(Appraiser& a, const QString& tag, int limit, int age)
{
    a.setFirstName("Иван" + tag);
    a.setMiddleName("Петрович" + tag);
    a.setLastName("Сидоров" + tag);
    a.setLocation("г. Тула" + tag);
    a.setAddInfo("Стаж с 2001 года" + tag);
    a.setDiplomDate(QDate(2001, 6, 30));
    a.setDiplomNumber("123456" + tag);
    a.setDiplomOrg("МГТУ" + tag);
    a.setDiplomSerial("ПП-1" + tag);
    a.setSRO("РОО" + tag);
    a.setSRONumber("0042" + tag);
    a.setSROLocation("г. Москва" + tag);
    a.setInsurDate(QDate(2016, 1, 15));
    a.setInsurLimit(limit);
    a.setInsurNumber("433-0001" + tag);
    a.setInsurOrg("Ингосстрах" + tag);
    a.setAge(age);
    a.setCategory("первая" + tag);
}

void fill(PageAppraiserWidget& p, const QString& tag)
{
    // The page is filled through toFields itself with an appraiser record, so all eighteen fields
    // are set, with limit 7 and age 3.
    Appraiser other;
    other.setType(Appraiser::APPRAISER);
    fill(other, tag, 7, 3);
    AppraiserFiller::toFields(other, p);
}

} // namespace

// Lets the enum serve as a QTest data column.
Q_DECLARE_METATYPE(Appraiser::appraisertype_t)

class TestAppraiserFiller : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
};

void TestAppraiserFiller::roundTrip_data()
{
    QTest::addColumn<Appraiser::appraisertype_t>("type");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("copied");
    // copied is 18 for an appraiser, meaning every field, and 5 for a specialist: the three names,
    // location and information.
    QTest::newRow("appraiser") << Appraiser::APPRAISER << 30000000 << 15 << 18;
    // With limit and age of -1, all 18 entries still have to match.
    QTest::newRow("appraiser without limit and experience") << Appraiser::APPRAISER << -1 << -1
                                                            << 18;
    QTest::newRow("specialist: names, location and information only")
        << Appraiser::SPECIALIST << 30000000 << 15 << 5;
}

void TestAppraiserFiller::roundTrip()
{
    QFETCH(Appraiser::appraisertype_t, type);
    QFETCH(int, limit);
    QFETCH(int, age);
    QFETCH(int, copied);

    Appraiser source;
    source.setType(type);
    fill(source, QString(), limit, age);
    PageAppraiserWidget page;
    // The page starts from a different appraiser, so an entry that toFields skips still shows the
    // old tagged value.
    fill(page, QStringLiteral(" (прежнее)"));
    const QStringList before = pageFields(page);

    AppraiserFiller::toFields(source, page);
    const QStringList shown = pageFields(page);
    // The first copied entries show the source; the rest are untouched.
    QCOMPARE(shown.mid(0, copied), recordFields(source).mid(0, copied));
    QCOMPARE(shown.mid(copied), before.mid(copied));

    Appraiser target;
    target.setType(type);
    // The target record starts with its own tag, limit 11 and age 2, so fromFields must overwrite
    // only the first copied entries.
    fill(target, QStringLiteral(" (в записи)"), 11, 2);
    const QStringList kept = recordFields(target);
    AppraiserFiller::fromFields(target, page);
    QCOMPARE(recordFields(target).mid(0, copied), shown.mid(0, copied));
    QCOMPARE(recordFields(target).mid(copied), kept.mid(copied));
    // fromFields leaves the record's type as it was, and the page still reports itself as an
    // appraiser in every row, specialist included.
    QCOMPARE(target.getType(), type);
    QCOMPARE(page.isAppraiser(), true);
}

QTEST_MAIN(TestAppraiserFiller)
#include "tst_appraiserfiller.moc"
