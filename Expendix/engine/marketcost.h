#pragma once

#include "marketcostvehiclecatalog.h"

#include "base/constants.h"

#include <QString>

class EvaluationExpendix;
class ExpendixConfig;
class EvaluationStorage;
class Money;
class QIODevice;
class Real;
class Torvane;

// The physical wear of the evaluated vehicle from its age and mileage, the
// wear rates of the coefficient catalog and four correction coefficients,
// and the full replacement cost reduced by that wear. Nothing is cached:
// every answer follows the evaluation's current tags, records and catalogs.
class MarketCost {
public:
    MarketCost(Torvane& tv, EvaluationExpendix& owner);

    void clear();
    EvaluationStorage& storage() const;

    int getEvaluatedVehicleType() const;
    int getEvaluatedVehicleModel() const;
    QString& getVehicleType(QString& retval) const;

    // Whether the wear rates must come from a chosen entry of the catalog's
    // named entries, the model having no complete pair of its own.
    bool isNeedOther() const;
    QString& getVehicleModel(QString& retval) const;
    // -1 when no entry is chosen, which is also a real entry's number: ask
    // isVehicleModelChosen to tell them apart.
    int getVehicleModel() const;
    // Whether the evaluation names an entry the catalog holds; always so
    // when the model has its own pair.
    bool isVehicleModelChosen() const;
    QString& getSource(QString& retval) const;
    ksource_t getSource() const;
    bool setVehicleModel(const vehiclemodel_t& vm);

    Real& get_Kt(Real& retval) const;
    Real& get_Lt(Real& retval) const;

    // The evaluation's value, else the settings default (1 when none).
    Real& get_Kdor(Real& retval) const;
    Real& get_Kkl(Real& retval) const;
    Real& get_Kper(Real& retval) const;
    Real& get_Koui(Real& retval) const;
    void set_Kdor(const Real& val);
    void set_Kkl(const Real& val);
    void set_Kper(const Real& val);
    void set_Koui(const Real& val);

    // True when the typed-in mileage is used rather than the odometer.
    bool isManualMilage() const;
    void setIsManualMilage(bool val);
    int getManualMilage() const;
    void setManualMilage(int val);
    int getMilage() const;

    Real& getAge(Real& retval) const;
    Real& getOmega(Real& retval) const;
    Real& getE(Real& retval) const;
    Real& getKsum(Real& retval) const;
    Real& getDeterioration(Real& retval) const;
    Money& getCost(Money& retval) const;

    bool getTag(const QString& tag, QString& out, tagflag_t flags) const;
    bool save(QIODevice& out) const;

    static ksource_t nameToSource(const QString& name);
    static QString sourceToName(int source);

private:
    Real& coefficient(
        const QString& key, Real& (ExpendixConfig::*fallback)(Real&) const, Real& retval) const;
    // The catalog's ident of the stored entry name; -1, no ident, if none.
    int chosenIdent() const;
    // False when an entry is needed and none is chosen.
    bool appliedEntry(vehiclemodel_t& entry) const;
    void tellCatalog() const;

    Torvane& tv;
    EvaluationExpendix& owner;
    const QString keyVehicleModel;
    const QString keySource;
    const QString keyKdor;
    const QString keyKkl;
    const QString keyKper;
    const QString keyKoui;
    const QString keyIsManualMilage;
    const QString keyMilage;
    const QString keyIsNotManualMilage;
    const QString keyKT;
    const QString keyLT;
    const QString keyAge;
    const QString keyOmega;
    const QString keyExp;
    const QString keyKsum;
    const QString keyDeterioration;
    const QString keyCost;
};
