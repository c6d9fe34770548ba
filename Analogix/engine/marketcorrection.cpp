/*
 * Holds the bargain correction's state: on or off, percent or amount mode, the percent and the
 * amount. It moves that state between the evaluation storage, a saved tag stream and report tags.
 * Every tag key shares one prefix. loadFromStorage reads the four tags from the storage that the
 * owning evaluation supplies, and save writes the same four back. The mode lives as an enum,
 * turned to text on save and read back by comparing with the amount text.
 */
#include "marketcorrection.h"

#include "evaluationanalogix.h"
#include "numberguard.h"

#include "base/tagutils.h"
#include "evaluation/evaluationstorage.h"

#include <QIODevice>

namespace {

const QString prefix = QStringLiteral("СП_СТОИМОСТЬ_СРАВН_ПОДХОД_");

} // namespace

// Starts off, in percent mode at 100 percent, while clear resets to 0 percent; the amount is left
// to its own default constructor.
MarketCorrection::MarketCorrection(EvaluationAnalogix& oru)
    : enabled(false)
    , correctionMode(MARKET_CORRECTION_PERCENT)
    , percent(100.0)
    , keyEnabled(prefix + QStringLiteral("ТОРГ"))
    , keyAmount(prefix + QStringLiteral("КОРР_ТОРГ_СУММА"))
    , keyPercent(prefix + QStringLiteral("КОРР_ТОРГ"))
    , keyMode(prefix + QStringLiteral("ТОРГ_ВАРИАНТ"))
    , valModeOff(QStringLiteral("НЕТ"))
    , valModePercent(QStringLiteral("ПРОЦЕНТЫ"))
    , valModeAmount(QStringLiteral("СУММА"))
    , oru(oru)
{
}

MarketCorrection::~MarketCorrection() = default;

bool MarketCorrection::save(QIODevice& out)
{
    QByteArray line;
    QString mode;
    out.write(TagUtils::mkTagLine(keyEnabled, enabled, line));
    // The mode is always written as percent or amount text; the off state travels only in the
    // enabled tag.
    out.write(TagUtils::mkTagLine(keyMode, getCorrectionMode(mode), line));
    out.write(TagUtils::mkTagLine(keyPercent, percent, line));
    out.write(TagUtils::mkTagLine(keyAmount, amount, line));
    return true;
}

void MarketCorrection::loadFromStorage()
{
    const EvaluationStorage& store = getStorage();
    QString text;
    enabled = TagUtils::parseBool(store.getTag(keyEnabled, text), nullptr);
    store.getTag(keyPercent, percent);
    // A stored percent that is infinite or not a number becomes null before any computation can
    // use it.
    NumberGuard::finiteOrNull(percent);
    store.getTag(keyAmount, amount);
    // Only the exact amount text selects amount mode; any other stored text, the off text or an
    // empty tag included, falls back to percent.
    correctionMode = store.getTag(keyMode, text) == valModeAmount ? MARKET_CORRECTION_AMOUNT : MARKET_CORRECTION_PERCENT;
}

void MarketCorrection::clear()
{
    enabled = false;
    percent = 0.0;
    amount.letNull();
    correctionMode = MARKET_CORRECTION_PERCENT;
}

bool MarketCorrection::getEnabled() const
{
    return enabled;
}

void MarketCorrection::setEnabled(bool on)
{
    enabled = on;
}

MarketCorrection::CorrectionMode MarketCorrection::getCorrectionMode() const
{
    return correctionMode;
}

QString& MarketCorrection::getCorrectionMode(QString& out) const
{
    out = correctionMode == MARKET_CORRECTION_AMOUNT ? valModeAmount : valModePercent;
    return out;
}

void MarketCorrection::setCorrectionMode(CorrectionMode mode)
{
    correctionMode = mode;
}

const Real& MarketCorrection::getPercent() const
{
    return percent;
}

void MarketCorrection::setPercent(const Real& value)
{
    percent = value;
}

const Money& MarketCorrection::getAmount() const
{
    return amount;
}

void MarketCorrection::setAmount(const Money& value)
{
    amount = value;
}

bool MarketCorrection::getTag(const QString& tag, QString& value, tagflag_t flags) const
{
    if (tag == keyEnabled) {
        // When on, the enabled tag reports the mode text, so a report sees which mode applies;
        // when off, it reports the off text.
        if (enabled)
            getCorrectionMode(value);
        else
            value = valModeOff;
    } else if (tag == keyPercent) {
        TagUtils::processReal(percent, value);
    } else if (tag == keyAmount) {
        TagUtils::condProcessFlagMONEY(flags, amount, value);
    } else {
        // False marks the tag as not one of this correction's; each known tag returns true.
        return false;
    }
    return true;
}

EvaluationStorage& MarketCorrection::getStorage() const
{
    return oru.getStorage();
}
