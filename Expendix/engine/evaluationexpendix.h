#pragma once

#include "batterydeprecation.h"
#include "fullcost.h"
#include "marketcost.h"
#include "obsolescence.h"
#include "tiredeprecation.h"

#include "base/informer.h"
#include "evaluation/evaluationapproach.h"

#include <QRegExp>
#include <QString>

class EquipmentTable;
class Real;
class Torvane;

// The cost approach inside one evaluation, registered under EXPENDIX: the
// full replacement cost less physical wear, with the tire and battery
// corrections, the equipment adjustments, obsolescence and the repair cost.
// It holds no evaluation data; every input is read when it is needed.
class EvaluationExpendix : public EvaluationApproach {
public:
    explicit EvaluationExpendix(Torvane& tv);
    ~EvaluationExpendix() override;

    bool getTag(const QString& tag, QString& value, tagflag_t flags) override;
    bool save(QIODevice& out) override;
    void clear() override;
    void loadFromStorage() override;
    QString& getName(QString& name) override;
    QString& getTagName(QString& name) override;
    Money& getAnalogFullCost(Money& cost) override;
    Money& getCost(Money& cost) override;
    int countGraph() override;
    bool getGraph(int index, QPixmap& picture) override;

    Money& getAddEquipmentCost(Money& retval);
    Money& getDelEquipmentCost(Money& retval);
    Money& getMovEquipmentCost(Money& retval);
    Money& getRepareCost(Money& retval);
    Money& getAddEquipmentCostLine(int line, Money& retval);
    Money& getDelEquipmentCostLine(int line, Money& retval);
    Money& getMovEquipmentCostLine(int line, Money& retval);

    Money& calcEquipmentCost(
        EquipmentTable& table, Informer::info_t parent, Money& retval, bool useVehicleWear);
    bool calcEquipmentCostLine(EquipmentTable& table, Informer::info_t parent, int line,
        const Real& vehicleWear, Money& retval, bool useVehicleWear);
    bool calcMovEquipmentCostLine(
        EquipmentTable& table, int line, const Real& vehicleWear, Money& retval);

    FullCost& getFullCost();
    MarketCost& getMarketCost();
    TireDeprecation& getTireDeprecation();
    BatteryDeprecation& getBatteryDeprecation();
    Obsolescence& getObscelence();
    Torvane& TV() const;

private:
    // Answers an indexed line tag of one table; false when the tag is not
    // of the pattern.
    bool lineTag(QRegExp& pattern, const QString& tag, QString& value, tagflag_t flags,
        Money& (EvaluationExpendix::*lineCost)(int, Money&));

    Torvane& tv;
    FullCost fullCost;
    MarketCost marketCost;
    TireDeprecation tireDeprecation;
    BatteryDeprecation batteryDeprecation;
    Obsolescence obsolescence;
    const QString keyAddEquipmentCost;
    const QString keyDelEquipmentCost;
    const QString keyMovEquipmentCost;
    const QString keyRepareCost;
    const QString keyCost;
    QRegExp keyAddEquipmentCostLine;
    QRegExp keyDelEquipmentCostLine;
    QRegExp keyMovEquipmentCostLine;
};
