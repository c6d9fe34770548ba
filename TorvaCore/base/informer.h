#pragma once

#include "kelmorac_export.h"

#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Process-wide registry of calculation results that could not be produced
// and of what each of them lacks. The approach engines record while they
// compute; the input pages read it back to mark empty computed values and to
// list the reasons. It keeps codes, messages and statuses only.
class KELMORAC_EXPORT Informer : public QObject
{
    Q_OBJECT

public:
    enum info_t {
        NONE = 0,
        AGREEMENT_DATE = 1,
        VEHICLE_BUILD_DATE = 2,
        VEHICLE_DEPRECATION = 3,
        MOVEQ = 4,
        MOVEQ_COST = 5,
        MOVEQ_WORK = 6,
        MOVEQ_REPLACE = 7,
        MOVEQ_DEPRECATION = 8,
        ADDEQ = 9,
        DELEQ = 10,
        EQ_COST = 11,
        EQ_WORK = 12,
        EQ_DEPRECATION = 13,
        FULL_COST = 14,
        FULL_COST_METHOD = 15,
        FULL_COST_SALE_COST = 16,
        FULL_COST_SALE_ANALOGCUR = 17,
        FULL_COST_SALE_ANALOG = 18,
        FULL_COST_PRICE = 19,
        FULL_COST_IDX_VAL = 20,
        FULL_COST_IDX_COST = 21,
        FULL_COST_CHILTON_VAL = 22,
        FULL_COST_CHILTON_ANALOG = 23,
        FULL_COST_CHILTON_EXP = 24,
        REPARE_COST = 25,
        COST_APPROACH = 26,
        COST_APPROACH_ANALOG = 27,
        COST_APPROACH_MARKET = 28,
        COST_APPROACH_MARKET_DET = 29,
        COST_APPROACH_TIRE = 30,
        COST_APPROACH_TIRE_AGE = 31,
        COST_APPROACH_TIRE_COUNT = 32,
        COST_APPROACH_TIRE_DEPRECATION = 33,
        COST_APPROACH_TIRE_DEPRECATION_MAX = 34,
        COST_APPROACH_BATTERY = 35,
        COST_APPROACH_BATTERY_DEPRECATION = 36,
        COST_APPROACH_BATTERY_DET = 37,
        COST_APPROACH_BATTERY_ANALOG = 38,
        COST_APPROACH_OBSOLESCENCE = 39,
        COST_APPROACH_OBS_DEPRECATION = 40,
        COST_APPROACH_OBS_SPARES = 41,
        COST_APPROACH_OBS_ACCIDENT = 42,
        COST_APPROACH_OBS_OWNER = 43,
        COMP_APPROACH = 44,
        COMP_APPROACH_ANALOG = 45,
        COMP_APPROACH_APPROX = 46
    };

    enum status_t {
        OK = 0,
        NULLVALUE = 1,
        ERROR = 2
    };

    struct item_t {
        QString msg;
        status_t st;
    };

    static Informer* getInstance();

    // Records that inf lacks miss; a second record of the same pair replaces
    // the first. An empty msg lets the standard message of miss be shown.
    void setMissing(info_t inf, info_t miss, QString msg, status_t st);
    void clearMissing(info_t inf);
    void clearMissing(info_t inf, info_t miss);

    // One message per recorded dependent of self, in ascending code order.
    void getDependMessages(info_t self, QStringList& retval) const;
    // The red mark when anything is recorded for inf, a null pixmap otherwise.
    QPixmap& getIcon(info_t inf, QPixmap& retval) const;
    QString& getStdMessage(info_t inf, QString& retval) const;

private:
    Informer();
    Q_DISABLE_COPY(Informer)

    QMap<info_t, QMap<info_t, item_t> > D;
    QMap<info_t, QString> std;
};
