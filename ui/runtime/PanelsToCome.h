#pragma once

#include <vector>

#include "WindowPlacement.h"

class Panel;

// The sizes, inside their frames, that the layout's windows the user may open
// after `opening` can take as they first open (PlacingSizes): those that close
// by hiding, other than it, and not yet shown.
std::vector<WindowSizes> SizesOfPanelsToCome(const Panel& opening);
