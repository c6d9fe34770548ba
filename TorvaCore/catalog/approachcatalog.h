#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QList>

// The approach kinds in the one order that every loop over approaches follows.
class KELMORAC_EXPORT ApproachCatalog : public QList<evaluationapproach_t>
{
public:
    static ApproachCatalog& getInstance();

private:
    ApproachCatalog();
};
