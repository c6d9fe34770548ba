#pragma once

#include "lexigit_export.h"

class Unit;

// Fills a unit's digit rows and group words with identifiers of recorded
// sound clips.
class LEXIGIT_EXPORT Audio
{
public:
    virtual void setDigits(Unit& u);
    // The unit's gender must be set before: it spells 1 and 2 in the units group.
    virtual void setNumbers(Unit& u);
};
