// Times reading an analog-search reply of 1,000 vehicles and appending them,
// without duplicates, to an analog table of 1,000 lines. Most vehicles share
// brand, model and body with the table's lines, so the duplicate test
// compares far into each line; every tenth vehicle is a line the table holds.
#include "analogtable.h"
#include "evaluationanalogix.h"
#include "vehiclesearchxmlhandler.h"

#include "base/money.h"
#include "base/real.h"
#include "base/saxreader.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>

namespace {

const int count = 1000;

QByteArray reply()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<search><result code=\"0\" "
                     "state=\"3\"/><vehicles total=\"1000\" searchresult=\"0\" searchmsg=\"\">";
    for (int i = 0; i < count; ++i) {
        // Every tenth vehicle is line i of the table; the others differ in the price.
        const int price = i % 10 == 0 ? 500000 + i : 900000 + i;
        xml += "<vehicle brand=\"Лада\" model=\"Веста\" body=\"Седан\" equipment=\"Люкс\" "
               "trans=\"МКПП\" location=\"Тверь\" actuality=\"свежее\" state=\"хорошее\" "
               "condition=\"торг\" url=\"https://auto.example/offer/"
            + QByteArray::number(i) + "\" cost=\"" + QByteArray::number(price)
            + "\" year=\"2019\" power=\"106\" mileage=\"" + QByteArray::number(10000 + i)
            + "\"/>";
    }
    return xml + "</vehicles></search>\n";
}

void fill(AnalogTable& t)
{
    for (int i = 0; i < count; ++i) {
        t.insertLine();
        t.setBrand(i, QStringLiteral("Лада"));
        t.setModel(i, QStringLiteral("Веста"));
        t.setBody(i, QStringLiteral("Седан"));
        t.setEquipment(i, QStringLiteral("Люкс"));
        t.setTransmission(i, QStringLiteral("МКПП"));
        t.setLocation(i, QStringLiteral("Тверь"));
        t.setActuality(i, QStringLiteral("свежее"));
        t.setState(i, QStringLiteral("хорошее"));
        t.setSource(i, QStringLiteral("https://auto.example/offer/%1").arg(i));
        t.setYear(i, 2019);
        t.setPower(i, Real(106));
        Money price;
        t.setPriceSource(i, price.let(static_cast<long>(500000 + i), 0));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const QByteArray xml = reply();

    EvaluationTagStorage store;
    Torvane tv(store);
    EvaluationAnalogix approach(tv);
    AnalogTable& table = approach.getAnalogTable();
    fill(table);

    QElapsedTimer timer;
    timer.start();
    VehicleSearchXmlHandler handler;
    SaxReader::parse(xml, handler);
    const qint64 parsed = timer.elapsed();
    handler.responseAppend(table);
    const qint64 total = timer.elapsed();

    out << "vehicles read: " << handler.responseInListVehicles() << ", table "
        << count << " -> " << table.lineCount() << " lines\n"
        << "parse " << parsed << " ms, append " << total - parsed << " ms, total " << total
        << " ms\n";
    return handler.responseInListVehicles() == count && table.lineCount() == 1900 ? 0 : 1;
}
