#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QString>

class Money;
class QIODevice;
class Real;

// One equipment table of the vehicle: parts added to the factory equipment,
// removed from it, or replaced by others. Lines are numbered from 0; the
// report tag of a line is the column name, "_" and the line number.
class KELMORAC_EXPORT EquipmentTable
{
public:
    explicit EquipmentTable(equipmentrole_t role);

    virtual bool save(QIODevice& out) = 0;
    virtual int lineCount() const = 0;
    virtual bool insertLine(int pos) = 0;
    virtual bool removeLine(int line) = 0;
    virtual QString& getName(int line, QString& retval) const = 0;
    virtual void setName(int line, const QString& val) = 0;
    virtual QString& getSource(int line, QString& retval) const = 0;
    virtual void setSource(int line, const QString& val) = 0;
    virtual Money& getCost(int line, Money& retval) const = 0;
    virtual void setCost(int line, const Money& val) = 0;
    virtual QString& getReplacedName(int line, QString& retval) const = 0;
    virtual void setReplacedName(int line, const QString& val) = 0;
    virtual QString& getReplacedSource(int line, QString& retval) const = 0;
    virtual void setReplacedSource(int line, const QString& val) = 0;
    virtual Money& getReplacedCost(int line, Money& retval) const = 0;
    virtual void setReplacedCost(int line, const Money& val) = 0;
    virtual Money& getCostOfWork(int line, Money& retval) const = 0;
    virtual void setCostOfWork(int line, const Money& val) = 0;
    // valid, when given, tells whether the line exists.
    virtual bool isDeprecated(int line, bool* valid) const = 0;
    virtual void setIsDeprecated(int line, bool val) = 0;
    virtual Real& getDeprecated(int line, Real& retval) const = 0;
    virtual void setDeprecated(int line, const Real& val) = 0;

    bool getTag(const QString& tag, QString& retval, tagflag_t flags) const;
    QString& tagPrefix(equipmentrole_t role, QString& retval) const;
    equipmentrole_t role() const { return tableRole; }

protected:
    equipmentrole_t tableRole;
    QString keyName;
    QString keyCost;
    QString keySource;
    QString keyCostOfWork;
    QString keyIsDeprecated;
    QString keyRName;
    QString keyRCost;
    QString keyRSource;
    QString keyDeprecated;
};
