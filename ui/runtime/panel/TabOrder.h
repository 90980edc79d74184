#pragma once

#include <map>

#include "LayoutDescription.h"

class Control;

// Orders a panel's Tab stops: the inputs and the graph, then the commands, then
// the results, each group row by row and left to right within a row.
//
// A panel with "tabByHeadings" goes heading by heading instead, each heading's
// stops row by row and left to right, whatever their kinds: a heading holds the
// controls below it and to its right, from its row down to the next row that has
// a heading at or left of their column, and from its column to the next heading's
// on its row. Stops above every heading come first.
void OrderTabStops(const PanelDesc& desc, const std::map<int, Control*>& controls);
