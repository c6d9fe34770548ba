#pragma once

#include "common.h"
#include "lexigit_export.h"

#include <QString>
#include <QStringList>

// Converter interface over the kopeck and ruble chain. Converters are created
// and destroyed by their concrete type, as a rule on the stack, hence no
// virtual destructor.
class LEXIGIT_EXPORT Currency : public Common
{
public:
    // money is in rubles. An amount without words (zero, negative, rounding to
    // no kopecks, past the tables) leaves retval a null string.
    virtual bool convert(double money, QString& retval);
    virtual bool convertAsList(double money, QStringList& retval);

protected:
    Currency();
};
