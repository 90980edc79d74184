#pragma once

#include "WindowPlacement.h"

class QWidget;

// Sizes a window not yet shown to its preferred size, clamped to its screen
// but never below the size at which text would be cut; a window whose text
// needs more than the screen holds scrolls instead.
void FitToScreen(QWidget* window);

// The sizes FitToScreen gives a window, inside its frame, without sizing it:
// the size it opens at, and the least it can be made, which is what its text
// needs or, where that is more than the screen holds, the screen's room.
WindowSizes FirstSizes(const QWidget& window);
