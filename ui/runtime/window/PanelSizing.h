#pragma once

#include <map>

#include "LayoutDescription.h"

class Control;
class QGridLayout;
class QWidget;

// Gives every number input and read-out of a panel the width its longest text
// needs, and the extra width of an enlarged window to the columns of fields.
void SizeFields(const PanelDesc& desc, const std::map<int, Control*>& controls, QGridLayout* grid);

// Sizes a window not yet shown to its preferred size, clamped to its screen
// but never below the size at which text would be cut; a window whose text
// needs more than the screen holds scrolls instead.
void FitToScreen(QWidget* window);
