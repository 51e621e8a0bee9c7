/*
 * On each root appearance, seeds the starter kit if needed, then starts the account service; a
 * null context does nothing.
 */
#include "AppShell.h"

#include "AccountService.h"
#include "GearSeed.h"
#include "store/ModelContext.h"

void AppShell::rootAppeared() { rootAppeared(ModelContext::main()); }

void AppShell::rootAppeared(ModelContext *context)
{
    if (!context)
        return;
    GearSeed::seedIfNeeded(context);
    AccountService::shared().start(context);
}
