#pragma once

#include "base/real.h"

#include <QString>
#include <QVariant>

// The appraiser's defaults of the cost approach, kept among the plug-in
// values of the user settings: one per wear correction coefficient, used
// where an evaluation holds none, and a wheel count for the settings page.
// Nothing is stored here; Config writes the values when it saves.
class ExpendixConfig {
public:
    static ExpendixConfig& getInstance();

    // 1 when no default is set.
    Real& get_K_dor(Real& retval) const;
    Real& get_K_kl(Real& retval) const;
    Real& get_K_per(Real& retval) const;
    Real& get_K_oui(Real& retval) const;
    // A null value clears the default.
    void set_K_dor(const Real& val);
    void set_K_kl(const Real& val);
    void set_K_per(const Real& val);
    void set_K_oui(const Real& val);

    // -1 when none is set; -1 clears it.
    int getTireCount() const;
    void setTireCount(int count);

private:
    ExpendixConfig();

    Real& get(const QString& key, Real& retval) const;
    void set(const QString& key, const Real& val);

    const QString key_K_dor;
    const QString key_K_kl;
    const QString key_K_oui;
    const QString key_K_per;
    const QString key_tires;
};
