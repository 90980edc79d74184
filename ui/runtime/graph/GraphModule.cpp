#include "GraphControl.h"

// The one name the chart module exports, which the program looks up once loaded.
extern "C" __attribute__((visibility("default"))) GraphApi*
OndelMakeGraph(const ControlDesc& desc, const GraphKind& kind, QWidget* parent)
{
    return MakeGraphControl(desc, kind, parent);
}
