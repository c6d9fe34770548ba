#pragma once

#include "kelmorac_export.h"

#include "templates/templatetozipdocument.h"

// OpenDocument text templates; they have no package hooks yet, so no such
// converter is ever created.
class KELMORAC_EXPORT TemplateToOdt : public TemplateToZipDocument
{
    Q_OBJECT

public:
    TemplateToOdt();
};
