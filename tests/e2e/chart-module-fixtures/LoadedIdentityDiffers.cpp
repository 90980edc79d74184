#include "ModuleBuildIdentity.h"
#include "ModuleIdentityNote.h"

namespace {

constexpr ModuleIdentity Changed(ModuleIdentity identity)
{
    identity[0] ^= 0xff;
    return identity;
}

// The file's note says this build, as it would for a module rewritten once it
// had been checked.
__attribute__((used, aligned(4),
               section(".note.ondel.identity"))) constinit const ModuleIdentityNote kFileIdentity =
    MakeModuleIdentityNote(kModuleBuildIdentity);

} // namespace

// What the loaded module says is another build's, and its maker would crash a
// program that called it as the chart's.
extern "C"
    __attribute__((visibility("default"))) constinit const ModuleIdentityNote OndelChartIdentity =
        MakeModuleIdentityNote(Changed(kModuleBuildIdentity));

extern "C" __attribute__((visibility("default"))) int OndelMakeGraph(int points)
{
    return points + 1;
}
