#pragma once

#include <QString>

// The explanations of the four wear correction coefficients, shown as tool
// tips beside their lists. Rich text; not translated.
class CatalogInlineHelp {
public:
    static QString tooltip_K_dor();
    static QString tooltip_K_kl();
    static QString tooltip_K_oui();
    static QString tooltip_K_per();
};
