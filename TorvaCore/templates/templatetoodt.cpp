/*
 * Defines only the default constructor of TemplateToOdt, which keeps the zip-package converter's
 * behaviour.
 */
#include "templatetoodt.h"

TemplateToOdt::TemplateToOdt() = default;
