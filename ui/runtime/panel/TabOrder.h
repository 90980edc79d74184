#pragma once

#include <map>

#include "LayoutDescription.h"

class Control;

// Orders a panel's Tab stops: the inputs and the graph, then the commands, then
// the results, each group row by row and left to right within a row.
void OrderTabStops(const PanelDesc& desc, const std::map<int, Control*>& controls);
