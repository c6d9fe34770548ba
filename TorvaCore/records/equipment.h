#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QString>

class EquipmentTable;
class Money;
class QIODevice;

// The evaluation's equipment section: the restoration repair cost with the
// program it was computed with, and the three equipment tables.
class KELMORAC_EXPORT Equipment
{
public:
    Equipment();
    virtual ~Equipment();

    virtual bool save(QIODevice& out) = 0;
    virtual Money& getRepairCost(Money& retval) const = 0;
    virtual void setRepairCost(const Money& val) = 0;
    virtual QString& getRepairSoft(QString& retval) const = 0;
    virtual void setRepairSoft(const QString& val) = 0;
    virtual QString& getRepairSoftSerial(QString& retval) const = 0;
    virtual void setRepairSoftSerial(const QString& val) = 0;
    virtual EquipmentTable& getAppended() = 0;
    virtual EquipmentTable& getRemoved() = 0;
    virtual EquipmentTable& getReplaced() = 0;

    bool getTag(const QString& tag, QString& retval, tagflag_t flags);

protected:
    QString keyCost;
    QString keySoft;
    QString keySerial;
};
