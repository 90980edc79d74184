#pragma once

#include <map>

#include <QString>

#include "LayoutDescription.h"

class Control;

// Every number input (with the unit its multiplier chooses) and every result
// shown on a panel, as rows of quantity, value and unit separated by tabs.
QString CopyAllTable(const PanelDesc& desc, const std::map<int, Control*>& controls);
