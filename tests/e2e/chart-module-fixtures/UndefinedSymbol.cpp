#include "ModuleBuildIdentity.h"
#include "ModuleIdentityNote.h"

// This build's identity on a module the dynamic loader cannot complete, as
// when a library it was linked with lacks what it needs.
extern "C" ONDEL_MODULE_IDENTITY_NOTE constinit const ModuleIdentityNote OndelChartIdentity =
    MakeModuleIdentityNote(kModuleBuildIdentity);

extern "C" int OndelFixtureNowhere();

extern "C" __attribute__((visibility("default"))) int OndelMakeGraph()
{
    return OndelFixtureNowhere();
}
