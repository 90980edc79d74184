#include "GraphControl.h"
#include "GraphLoader.h"

namespace {

// Tests link the graph in and reach its parts, so they use this graph, never the module's.
const bool kGraphLinked = (LinkGraphMaker(&MakeGraphControl), true);

} // namespace
