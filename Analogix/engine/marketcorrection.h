#pragma once

#include "base/constants.h"
#include "base/money.h"
#include "base/real.h"

#include <QString>

class EvaluationAnalogix;
class EvaluationStorage;
class QIODevice;

// The uniform bargain correction: while it is on, the conditions-of-sale
// amounts count as zero and the average method takes the bargain off its
// mean, as a percentage or as an amount.
class MarketCorrection
{
public:
    enum CorrectionMode { MARKET_CORRECTION_PERCENT = 0, MARKET_CORRECTION_AMOUNT = 1 };

    explicit MarketCorrection(EvaluationAnalogix& oru);
    virtual ~MarketCorrection();

    virtual bool save(QIODevice& out);
    virtual void loadFromStorage();
    virtual void clear();

    bool getEnabled() const;
    void setEnabled(bool on);
    CorrectionMode getCorrectionMode() const;
    QString& getCorrectionMode(QString& out) const;
    void setCorrectionMode(CorrectionMode mode);
    const Real& getPercent() const;
    void setPercent(const Real& value);
    const Money& getAmount() const;
    void setAmount(const Money& value);

    bool getTag(const QString& tag, QString& value, tagflag_t flags) const;
    EvaluationStorage& getStorage() const;

private:
    Q_DISABLE_COPY(MarketCorrection)

    bool enabled;
    CorrectionMode correctionMode;
    Real percent;
    Money amount;
    QString keyEnabled;
    QString keyAmount;
    QString keyPercent;
    QString keyMode;
    QString valModeOff;
    QString valModePercent;
    QString valModeAmount;
    EvaluationAnalogix& oru;
};
