#include "GraphControl.h"
#include "ModuleBuildIdentity.h"
#include "ModuleIdentityNote.h"

// The build's identity, which the program reads from the module's file before
// loading it and from this symbol once it is loaded.
extern "C" ONDEL_MODULE_IDENTITY_NOTE constinit const ModuleIdentityNote OndelChartIdentity =
    MakeModuleIdentityNote(kModuleBuildIdentity);

// The one maker the module exports, which the program looks up once loaded.
extern "C" __attribute__((visibility("default"))) GraphApi*
OndelMakeGraph(const ControlDesc& desc, const GraphKind& kind, QWidget* parent)
{
    return MakeGraphControl(desc, kind, parent);
}
