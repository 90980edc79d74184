#pragma once

#include "GraphApi.h"

// The graph maker: the one a program linked in, else the chart module's, which
// the first call loads from the program's library folder. nullptr when the
// module cannot be loaded; that is said once, in one line on standard error.
GraphMaker FindGraphMaker();

// Loads the module now, ahead of the first graph, and says nothing of a
// failure, which the first call of FindGraphMaker then reports.
void PreloadGraphMaker();

// For programs that link the graph in, which then load no module.
void LinkGraphMaker(GraphMaker maker);
