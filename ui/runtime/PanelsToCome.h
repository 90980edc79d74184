#pragma once

#include <vector>

#include "WindowPlacement.h"

class Panel;

// The first sizes, inside their frames, of the layout's windows that the user
// may open after `opening`: those that close by hiding, other than it, and not
// yet shown.
std::vector<WindowSizes> SizesOfPanelsToCome(const Panel& opening);
