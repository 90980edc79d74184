#pragma once

#include "WindowPlacement.h"

class QWidget;

// Sizes a window not yet shown to its preferred size, or with `smallest` to the
// size at which no text is cut, clamped to its screen but never below that
// size; a window whose text needs more than the screen holds scrolls instead.
void FitToScreen(QWidget* window, bool smallest = false);

// The sizes FitToScreen gives a window, inside its frame, without sizing it:
// the size it opens at, and the least it can be made, which is what its text
// needs or, where that is more than the screen holds, the screen's room.
WindowSizes FirstSizes(const QWidget& window, bool smallest = false);

// The sizes a window may take where it is placed, inside its frame: from the
// size it opens at down to the least it can be made. One that opens at its
// smallest keeps that size; one whose contents scroll one way keeps, across,
// the room for the scroll bar, which smaller would make it scroll both ways.
WindowSizes PlacingSizes(const QWidget& window, bool smallest = false);
