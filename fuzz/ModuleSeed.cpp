#include "ModuleBuildIdentity.h"
#include "ModuleIdentityNote.h"

// The smallest module the check accepts, from which the module fuzzer starts:
// a shared library of this build's linker with this build's identity.
extern "C" ONDEL_MODULE_IDENTITY_NOTE constinit const ModuleIdentityNote OndelChartIdentity =
    MakeModuleIdentityNote(kModuleBuildIdentity);
