/*
 * Keeps the cost approach's default coefficients and tire count as named external values of the
 * shared Config, holding nothing itself but the key strings. The four coefficient getters and
 * setters all go through get and set, so every coefficient shares one fallback and one precision.
 * The tire count is read and written as a plain integer, with -1 meaning unset.
 */
#include "expendixconfig.h"

#include "settings/config.h"

// Built on the first call and never destroyed, so the returned reference stays valid for the rest
// of the run.
ExpendixConfig& ExpendixConfig::getInstance()
{
    static ExpendixConfig* instance = new ExpendixConfig();
    return *instance;
}

ExpendixConfig::ExpendixConfig()
    : key_K_dor(QStringLiteral("Kdor"))
    , key_K_kl(QStringLiteral("Kkl"))
    , key_K_oui(QStringLiteral("Koui"))
    , key_K_per(QStringLiteral("Kper"))
    , key_tires(QStringLiteral("tires"))
{
}

Real& ExpendixConfig::get_K_dor(Real& retval) const
{
    return get(key_K_dor, retval);
}

Real& ExpendixConfig::get_K_kl(Real& retval) const
{
    return get(key_K_kl, retval);
}

Real& ExpendixConfig::get_K_per(Real& retval) const
{
    return get(key_K_per, retval);
}

Real& ExpendixConfig::get_K_oui(Real& retval) const
{
    return get(key_K_oui, retval);
}

void ExpendixConfig::set_K_dor(const Real& val)
{
    set(key_K_dor, val);
}

void ExpendixConfig::set_K_kl(const Real& val)
{
    set(key_K_kl, val);
}

void ExpendixConfig::set_K_per(const Real& val)
{
    set(key_K_per, val);
}

void ExpendixConfig::set_K_oui(const Real& val)
{
    set(key_K_oui, val);
}

int ExpendixConfig::getTireCount() const
{
    QVariant value;
    Config::getInstance().getExternalValue(key_tires, value);
    bool ok = false;
    const int count = value.toInt(&ok);
    return ok ? count : -1;
}

void ExpendixConfig::setTireCount(int count)
{
    Config::getInstance().setExternalValue(key_tires, count == -1 ? QVariant() : QVariant(count));
}

Real& ExpendixConfig::get(const QString& key, Real& retval) const
{
    QVariant value;
    Config::getInstance().getExternalValue(key, value);
    bool ok = false;
    const double number = value.toDouble(&ok);
    // An absent or non-numeric value reads as 1: a stored 1.25 gives 1.25, a stored "abc" gives
    // 1.0.
    if (ok)
        retval = number;
    else
        retval = 1.0;
    retval.precision(5);
    return retval;
}

void ExpendixConfig::set(const QString& key, const Real& val)
{
    QVariant value;
    let(value, val);
    Config::getInstance().setExternalValue(key, value);
}
