#include "ModuleBuildIdentity.h"
#include "ModuleIdentityNote.h"

// This build's identity, and no maker beside it.
extern "C" ONDEL_MODULE_IDENTITY_NOTE constinit const ModuleIdentityNote OndelChartIdentity =
    MakeModuleIdentityNote(kModuleBuildIdentity);

extern "C" __attribute__((visibility("default"))) int OndelMakesNothing()
{
    return 0;
}
