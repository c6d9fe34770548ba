/*
 * Builds one evaluation for the comparative tests: a tag store, a Torvane over it, and two
 * approaches registered under EXPENDIX and ANALOGIXARE, which the destructor unregisters in
 * reverse order. Tests fill the analog table through add, which appends a line and writes only the
 * fields that analog_t marks as present. Dates and the repair cost go into the store as tags.
 * Tests call refreshTables after adding lines and before they set corrections or read prices, so
 * the correction tables see the lines.
 */
#pragma once

#include "analogtable.h"
#include "evaluationanalogix.h"
#include "fakeapproach.h"

#include "base/money.h"
#include "base/real.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"

#include <QDate>
#include <QString>

// One evaluation with the comparative approach registered over it and a
// stand-in cost approach that answers the cost of a new analog.
class ComparativeFixture
{
public:
    // A field left at its default counts as absent: year stays -1, and add skips a negative price,
    // power or mileage. Used defaults to true, so the line takes part in calculations.
    struct analog_t {
        int year = -1;
        double price = -1; // rubles; negative: no price
        bool used = true;
        QString model;
        QString body;
        QString condition;
        QString location;
        double power = -1; // negative: no power
        double mileage = -1;
    };

    // Members are built in declaration order, so store exists before tv binds to it, and tv exists
    // before approach is built over it.
    ComparativeFixture()
        : tv(store)
        , cost(QStringLiteral("ЗП"), QStringLiteral("Затратный подход"))
        , approach(tv)
    {
        tv.registerApproach(EXPENDIX, cost);
        tv.registerApproach(ANALOGIXARE, approach);
    }

    // Unregisters both approaches while tv and both approaches are still alive, before the members
    // are destroyed in reverse order.
    ~ComparativeFixture()
    {
        tv.unregisterApproach(ANALOGIXARE);
        tv.unregisterApproach(EXPENDIX);
    }

    // Converts to whole kopecks, rounding half away from zero. For example, 350000.5 gives
    // 35000050 and -10000 gives -1000000.
    static Money rubles(double value)
    {
        Money m;
        return m.let(static_cast<long long>(value * 100 + (value < 0 ? -0.5 : 0.5)));
    }

    AnalogTable& table() { return approach.getAnalogTable(); }

    void setValuationDate(const QDate& date) { store.setTag(QStringLiteral("ДАТА_ОЦЕНКИ"), date); }
    void setAgreementDate(const QDate& date) { store.setTag(QStringLiteral("ДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА"), date); }
    void setBuildDate(const QDate& date) { store.setTag(QStringLiteral("ДАТА_ВЫПУСКА_ТС"), date); }
    void setRepairCost(const QString& text) { store.setTag(QStringLiteral("СТОИМОСТЬ_ВОССТ_РЕМОНТА"), text); }

    // Returns the new index, lineCount() - 1. The used flag, year and texts are always written;
    // price, power and mileage stay null when negative.
    int add(const analog_t& a)
    {
        AnalogTable& t = table();
        t.insertLine();
        const int i = t.lineCount() - 1;
        t.setIsUsed(i, a.used);
        t.setYear(i, a.year);
        if (a.price >= 0)
            t.setPriceSource(i, rubles(a.price));
        t.setModel(i, a.model);
        t.setBody(i, a.body);
        t.setCondition(i, a.condition);
        t.setLocation(i, a.location);
        if (a.power >= 0)
            t.setPower(i, Real(a.power));
        if (a.mileage >= 0)
            t.setMileage(i, Real(a.mileage));
        return i;
    }

    int add(int year, double price, bool used = true)
    {
        analog_t a;
        a.year = year;
        a.price = price;
        a.used = used;
        return add(a);
    }

    void refreshTables()
    {
        for (CorrectionTable* t : approach.correctionTables())
            t->refreshFromAnalogTable();
    }

    // Asks the approach rather than the table, so any tag the approach answers can be read. An
    // unanswered tag yields the fixed text "<not answered>", which the tests compare against.
    QString tag(const QString& name, tagflag_t flags = NONE)
    {
        QString value;
        if (!approach.getTag(name, value, flags))
            return QStringLiteral("<not answered>");
        return value;
    }

    // These members are public so tests can reach the store and approaches directly. Their order
    // is the construction order the constructor relies on.
    EvaluationTagStorage store;
    Torvane tv;
    FakeApproach cost;
    EvaluationAnalogix approach;
};
