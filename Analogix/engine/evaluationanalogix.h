/*
 * Declares the approach object. It owns one instance of each correction-table subclass, the market
 * correction and both methods by value, and the analog table by pointer. Accessors expose each
 * part, so the parts, which all receive this object, can reach one another. The tag names and the
 * two method texts are fields filled once in the constructor. Copying is disabled, so the owned
 * analog table has a single owner.
 */
#pragma once

#include "actualitycorrectiontable.h"
#include "averagemethod.h"
#include "bodycorrectiontable.h"
#include "conditioncorrectiontable.h"
#include "equipmentcorrectiontable.h"
#include "locationcorrectiontable.h"
#include "marketcorrection.h"
#include "modelcorrectiontable.h"
#include "powercorrectiontable.h"
#include "regressionmethod.h"
#include "statecorrectiontable.h"
#include "transmissioncorrectiontable.h"

#include "evaluation/evaluationapproach.h"

#include <QString>

class AnalogTable;
class EvaluationStorage;
class Torvane;

// The comparative approach of an evaluation: the analog table, the nine
// correction tables, the bargain correction and the two methods, the
// comparative value less the repair cost, its report tags, its lines of the
// evaluation file and its graphs. Registered as approach ANALOGIXARE.
class EvaluationAnalogix : public EvaluationApproach
{
public:
    // Only these two values are handled. Any other value makes the dispatching members answer
    // false, 0 or null, and getMethod give empty text.
    enum method_t { REGRESSIONMETHOD = 1, AVERAGEMETHOD = 2 };

    // Builds all parts at once. tv must outlive this object, which keeps a reference to it.
    explicit EvaluationAnalogix(Torvane& tv);
    ~EvaluationAnalogix() override;

    bool getTag(const QString& tag, QString& value, tagflag_t flags) override;
    bool save(QIODevice& out) override;
    void clear() override;
    void loadFromStorage() override;
    QString& getName(QString& name) override;
    QString& getTagName(QString& name) override;
    // The stored value when there is one, otherwise __tv's.
    Money& getAnalogFullCost(Money& cost) override;
    Money& getCost(Money& cost) override;
    int countGraph() override;
    bool getGraph(int index, QPixmap& picture) override;

    // The method's result before the repair cost is taken off; null for regression with fewer than
    // three analog lines.
    Money& getFullCost(Money& out);
    Money& getRepareCost(Money& out) const;
    void setAnalogFullCost(const Money& cost);
    QString& getMethod(QString& out) const;
    method_t getMethod() const;
    // No check and no recalculation; the next call that asks for a value uses the new method.
    void setMethod(method_t m);

    Money& getMinPrice(Money& out) const;
    Money& getMaxPrice(Money& out) const;
    Money& getMinPriceMarket(Money& out) const;
    Money& getMaxPriceMarket(Money& out) const;
    // Taken among used lines of the vehicle's build year.
    Money& getMinPriceSY(Money& out) const;
    Money& getMaxPriceSY(Money& out) const;
    // Counted over used lines, with -1 when none has a year; the Market variants count every line.
    int getMinYear() const;
    int getMaxYear() const;
    int getMinYearMarket() const;
    int getMaxYearMarket() const;

    EvaluationStorage& getStorage() const;
    Torvane& TV() const;

    AnalogTable& getAnalogTable() const;
    ModelCorrectionTable& getModelCorrectionTable();
    const ModelCorrectionTable& getModelCorrectionTable() const;
    EquipmentCorrectionTable& getEquipmentCorrectionTable();
    const EquipmentCorrectionTable& getEquipmentCorrectionTable() const;
    BodyCorrectionTable& getBodyCorrectionTable();
    const BodyCorrectionTable& getBodyCorrectionTable() const;
    PowerCorrectionTable& getPowerCorrectionTable();
    const PowerCorrectionTable& getPowerCorrectionTable() const;
    TransmissionCorrectionTable& getTransmissionCorrectionTable();
    const TransmissionCorrectionTable& getTransmissionCorrectionTable() const;
    ConditionCorrectionTable& getConditionCorrectionTable();
    const ConditionCorrectionTable& getConditionCorrectionTable() const;
    LocationCorrectionTable& getLocationCorrectionTable();
    const LocationCorrectionTable& getLocationCorrectionTable() const;
    StateCorrectionTable& getStateCorrectionTable();
    const StateCorrectionTable& getStateCorrectionTable() const;
    ActualityCorrectionTable& getActualityCorrectionTable();
    const ActualityCorrectionTable& getActualityCorrectionTable() const;
    MarketCorrection& getMarketCorrection();
    const MarketCorrection& getMarketCorrection() const;
    RegressionMethod& getRegressionMethod();
    AverageMethod& getAverageMethod();

    // The nine tables in their fixed order: model, equipment, body, power,
    // transmission, condition, location, state, actuality.
    QList<CorrectionTable*> correctionTables();

private:
    Q_DISABLE_COPY(EvaluationAnalogix)

    Money& getPriceSY(Money& out, bool max) const;
    int getYearRange(bool isAll, bool max) const;

    Torvane& __tv;
    // Owned: created in the constructor and deleted in the destructor.
    AnalogTable* at;
    // Declared after at, so the analog table exists before any correction table is constructed.
    ModelCorrectionTable mct;
    EquipmentCorrectionTable ect;
    BodyCorrectionTable bct;
    PowerCorrectionTable pct;
    TransmissionCorrectionTable tct;
    ConditionCorrectionTable cct;
    LocationCorrectionTable lct;
    StateCorrectionTable sct;
    ActualityCorrectionTable act;
    MarketCorrection market;
    method_t method;
    // Both methods exist at once; method picks which one answers.
    RegressionMethod rm;
    AverageMethod am;
    // Report tag names, also used as the storage keys for the method and the analog full cost.
    QString keyCost;
    QString keyRepairCost;
    QString keyAnalogFullCost;
    QString keyFullCost;
    QString keyMethod;
    QString keyMinYear;
    QString keyMaxYear;
    QString keyMinYearMarket;
    QString keyMaxYearMarket;
    QString keyMinPrice;
    QString keyMaxPrice;
    QString keyMinPriceMarket;
    QString keyMaxPriceMarket;
    QString keyMinPriceSY;
    QString keyMaxPriceSY;
    // The texts saved under keyMethod; loadFromStorage maps anything other than valAM to
    // regression.
    QString valRM;
    QString valAM;
};
