/*
 * Registers the library's Qt resources once, however often dialogs call it.
 */
#include "dialogs/dialogresources.h"

#include <QtGlobal>

void initDialogResources()
{
    // A function-local static, so the registration runs once per process.
    static const bool done = [] {
        Q_INIT_RESOURCE(torvane);
        return true;
    }();
    Q_UNUSED(done)
}
