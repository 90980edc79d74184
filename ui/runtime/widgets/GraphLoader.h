#pragma once

#include "GraphApi.h"

// The graph maker: the one a program linked in, else the chart module's, which
// the first call loads from the program's library folder. nullptr when the
// module cannot be loaded; that is said once, in one line on standard error.
GraphMaker FindGraphMaker();

// For programs that link the graph in, which then load no module.
void LinkGraphMaker(GraphMaker maker);
