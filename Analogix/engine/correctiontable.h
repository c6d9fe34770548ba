#pragma once

#include "base/constants.h"
#include "base/money.h"
#include "base/real.h"

#include <QList>
#include <QString>

class AnalogTable;
class EvaluationAnalogix;
class EvaluationStorage;
class QIODevice;

// One table of corrections for one attribute of the analogs: a row per
// distinct value of the attribute among the analog lines, with the money the
// appraiser entered against it. A ratio table turns the money into a factor
// (the cost of a new analog over the row's cost) unless a factor was typed
// in; a cost table's money is added to the price.
class CorrectionTable
{
public:
    enum UsageMode { RATIO_AND_COST = 0, COST_ONLY = 1, PERCENT_AND_COST = 2 };

    struct tableline_t {
        QString name;
        Money cost;
        Real correction;
        // In row k: the index of the k-th active row; -1 elsewhere.
        int tagline = -1;
        bool isActive = false;
    };
    typedef QList<tableline_t> table_t;

    CorrectionTable(EvaluationAnalogix& oru, const QString& kindWord, UsageMode mode);

    virtual bool save(QIODevice& out);
    virtual void loadFromStorage();
    // The value of the table's attribute in analog line j.
    virtual QString& getKey(int j, QString& out) const = 0;
    virtual void setCost(int i, const Money& cost);
    virtual void setCorrection(int i, const Real& correction);
    virtual table_t& getTbl();
    virtual const table_t& getTbl() const;

    UsageMode getUsageMode() const;
    int lineCount() const;
    QString& getName(int i, QString& out) const;
    Money& getCost(int i, Money& out) const;
    Real& getCorrection(int i, Real& out) const;
    bool isManualCorrection(int i) const;
    bool isActive(int i) const;
    int findName(const QString& name) const;

    // By attribute value, for the analog lines.
    Money& getCost(const QString& value, Money& out) const;
    Real& getCorrection(const QString& value, Real& out) const;
    Money& getCostUseAnalogTableLine(int j, Money& out) const;
    Real& getCorrectionUseAnalogTableLine(int j, Real& out) const;

    QString& getCostToolTip(QString& out) const;
    QString& getCorrectionToolTip(QString& out) const;
    QString& getTagPrefix(QString& out) const;
    AnalogTable& getAnalogTable() const;
    EvaluationStorage& getStorage() const;

    bool getTag(const QString& tag, QString& value, tagflag_t flags) const;
    void refreshFromAnalogTable();

protected:
    // The form under which an attribute value and a row name are the same
    // value. By default the text itself.
    virtual QString& matchKey(const QString& value, QString& key) const;

    QString costToolTip;
    QString correctionToolTip;

private:
    Q_DISABLE_COPY(CorrectionTable)

    bool isValidRow(int i) const;
    int findRow(const QString& value) const;

    UsageMode usageMode;
    EvaluationAnalogix& oru;
    QString __tagPrefix;
    QString keyLine;
    QString keyName;
    QString keyCost;
    QString keyCorrection;
    table_t _tbl;
};
