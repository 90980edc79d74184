#pragma once

#include <map>

#include "LayoutDescription.h"

class Control;
class QGridLayout;

// Gives every number input and read-out of a panel the width its longest text
// needs, and the extra width of an enlarged window to the columns of fields.
void SizeFields(const PanelDesc& desc, const std::map<int, Control*>& controls, QGridLayout* grid);
