/*
 * Keeps the offer lines of the comparative approach in a QList and gives access to each field by
 * line index, through getters that fill a value the caller passes in and return it. Ages,
 * corrections, corrected prices, ranges and the regression sample are read through const methods.
 * The variation series bound to the table counts again only when isChanged reports a change after
 * its last count. Sorting takes either a text key built for each line by a static getter or a
 * numeric value, and the lines are then rearranged by a permutation of their indexes. The normal
 * or extended mode is held in a single flag.
 */
#pragma once

#include "base/constants.h"
#include "base/money.h"
#include "base/real.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class AnalogTableVariationSeries;
class EvaluationAnalogix;
class EvaluationStorage;
class QIODevice;
class Sample;

// The market offers the comparative approach is built on, one line per
// offer, and everything computed from them: ages, corrections, corrected
// prices, ranges, the regression sample and the sorting of the lines. Only
// the lines are held; every computed value is derived when asked.
class AnalogTable
{
public:
    // One offer line. isUsed starts true, so a new line takes part until it is switched off. year
    // starts at -1 until it is set, Real and Money fields start as default-constructed values, and
    // the text fields start empty.
    struct tableline_t {
        bool isUsed = true;
        QString model;
        QString brand;
        QString equipment;
        QString body;
        QString trans;
        QString cond;
        QString actuality;
        QString state;
        QString source;
        QString location;
        int year = -1;
        Real power;
        Real mileage;
        Money priceSrc;
    };

    // The sort key of line i as text.
    typedef QString& (*keyfunc_t)(const AnalogTable& table, int i, QString& key);

    // The owner is bound as a reference and cannot be reseated afterwards, so the evaluation must
    // outlive the table.
    explicit AnalogTable(EvaluationAnalogix& owner);
    virtual ~AnalogTable();

    int lineCount() const;
    bool isValidLine(int i) const;
    bool insertLine();
    bool removeLine(int i);
    void removeUnused();
    void clear();

    bool getIsUsed(int i) const;
    void setIsUsed(int i, bool used);
    QString& getModel(int i, QString& out) const;
    void setModel(int i, const QString& val);
    QString& getBrand(int i, QString& out) const;
    void setBrand(int i, const QString& val);
    QString& getEquipment(int i, QString& out) const;
    void setEquipment(int i, const QString& val);
    QString& getBody(int i, QString& out) const;
    void setBody(int i, const QString& val);
    QString& getTransmission(int i, QString& out) const;
    void setTransmission(int i, const QString& val);
    QString& getCondition(int i, QString& out) const;
    void setCondition(int i, const QString& val);
    QString& getActuality(int i, QString& out) const;
    void setActuality(int i, const QString& val);
    QString& getState(int i, QString& out) const;
    void setState(int i, const QString& val);
    QString& getSource(int i, QString& out) const;
    void setSource(int i, const QString& val);
    QString& getLocation(int i, QString& out) const;
    void setLocation(int i, const QString& val);
    int getYear(int i) const;
    void setYear(int i, int year);
    Real& getPower(int i, Real& out) const;
    void setPower(int i, const Real& val);
    Real& getMileage(int i, Real& out) const;
    void setMileage(int i, const Real& val);
    Money& getPriceSource(int i, Money& out) const;
    void setPriceSource(int i, const Money& val);

    bool isNormalMode() const;
    bool isExtendedMode() const;
    void setNormalMode();
    void setExtendedMode();
    void switchNormalExtended();

    // since is a time in milliseconds since the epoch. The variation series passes the moment of
    // its last count and counts again only when this returns true.
    bool isChanged(qint64 since) const;
    void setChanged();

    virtual bool save(QIODevice& out);
    void loadFromStorage();
    bool getTag(const QString& tag, QString& value, tagflag_t flags) const;

    EvaluationStorage& getStorage() const;
    EvaluationAnalogix& ORU() const;
    // Returned by reference, so every caller works on the same series, and that series counts
    // again only when it is queried after a change.
    AnalogTableVariationSeries& getVariationSeries() const;

    // Computed values.
    Real& getAge(int i, Real& out) const;
    // The variation series calls the price range getters with isAll set to false when it takes the
    // bounds for its bins.
    Real& getMinAge(Real& out, bool isAll) const;
    Real& getMaxAge(Real& out, bool isAll) const;
    Real& getMinMileage(Real& out, bool isAll) const;
    Real& getMaxMileage(Real& out, bool isAll) const;
    Real& getCorrection(int i, Real& out) const;
    Money& getCorrectionAdd(int i, Money& out) const;
    // Null when the line has no corrected price. The variation series counts such a line as having
    // no price and leaves it out of every bin.
    Money& getPrice(int i, Money& out) const;
    Money& getMinPrice(Money& out, bool isAll) const;
    Money& getMaxPrice(Money& out, bool isAll) const;
    Sample& getSample(Sample& out) const;

    // Each static getter below matches keyfunc_t, so any of them can be passed as key.
    void sort(Qt::SortOrder order, keyfunc_t key);
    void sortByModel(Qt::SortOrder order);
    void sortByBrand(Qt::SortOrder order);
    void sortByEquipment(Qt::SortOrder order);
    void sortByBody(Qt::SortOrder order);
    void sortByTransmission(Qt::SortOrder order);
    void sortByCondition(Qt::SortOrder order);
    void sortByActuality(Qt::SortOrder order);
    void sortByState(Qt::SortOrder order);
    void sortByLocation(Qt::SortOrder order);
    void sortByYear(Qt::SortOrder order);
    void sortByAge(Qt::SortOrder order);
    void sortByPower(Qt::SortOrder order);
    void sortByMileage(Qt::SortOrder order);
    void sortByPrice(Qt::SortOrder order);
    void sortByPriceSrc(Qt::SortOrder order);

    static QString& modelGetter(const AnalogTable& table, int i, QString& key);
    static QString& brandGetter(const AnalogTable& table, int i, QString& key);
    static QString& eqGetter(const AnalogTable& table, int i, QString& key);
    static QString& bodyGetter(const AnalogTable& table, int i, QString& key);
    static QString& transGetter(const AnalogTable& table, int i, QString& key);
    static QString& condGetter(const AnalogTable& table, int i, QString& key);
    static QString& actGetter(const AnalogTable& table, int i, QString& key);
    static QString& stateGetter(const AnalogTable& table, int i, QString& key);
    static QString& locationGetter(const AnalogTable& table, int i, QString& key);
    static QString& yearGetter(const AnalogTable& table, int i, QString& key);
    static QString& ageGetter(const AnalogTable& table, int i, QString& key);
    static QString& powerGetter(const AnalogTable& table, int i, QString& key);
    static QString& mileageGetter(const AnalogTable& table, int i, QString& key);
    static QString& priceGetter(const AnalogTable& table, int i, QString& key);
    static QString& pricesrcGetter(const AnalogTable& table, int i, QString& key);

private:
    // Copying is disabled, because a copy would share the owner reference and the series pointer
    // with the original.
    Q_DISABLE_COPY(AnalogTable)

    // A numeric sort value: absent, or a number.
    struct sortvalue_t {
        // value is meaningful only when present is true.
        bool present;
        double value;
    };
    // The numeric counterpart of keyfunc_t, and the kind of function sortByValue takes.
    typedef sortvalue_t (*valuefunc_t)(const AnalogTable& table, int i);

    void sortByValue(Qt::SortOrder order, valuefunc_t value);
    // Takes a permutation of line indexes and rearranges the lines by it.
    void reorder(const QVector<int>& order);
    // field is a pointer to a QString member of tableline_t, so one routine can read any text
    // column of line i.
    QString& getText(int i, QString tableline_t::*field, QString& out) const;
    // Takes the same pointer to a member as getText, so one routine can write any text column of
    // line i.
    void setText(int i, QString tableline_t::*field, const QString& val);
    // Shares the signature of getMinAge and getMaxAge, with the extra max flag choosing which end
    // of the range to return.
    Real& getAgeRange(Real& out, bool isAll, bool max) const;
    Real& getMileageRange(Real& out, bool isAll, bool max) const;
    Money& getPriceRange(Money& out, bool isAll, bool max) const;

    // A reference member, so the table can never point at another evaluation after construction.
    EvaluationAnalogix& owner;
    AnalogTableVariationSeries* series;
    QString keyLine;
    QString keyExtendedTable;
    QString keyUsed;
    QString keyModel;
    QString keyBrand;
    QString keyYear;
    QString keyEquipment;
    QString keyBody;
    QString keyPower;
    QString keyTransmission;
    QString keyCondition;
    QString keyActuality;
    QString keyState;
    QString keySource;
    QString keyLocation;
    QString keyPriceSource;
    QString keyPrice;
    QString keyMileage;
    // A single flag holds the mode, so isNormalMode and isExtendedMode cannot both be true.
    bool extendedMode;
    // The only stored data of the table. Every computed getter reads from these lines.
    QList<tableline_t> table;
    // A qint64, the same type as the since argument of isChanged.
    qint64 changed_ts;
};
