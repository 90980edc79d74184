#pragma once

class QWidget;

// Sizes a window not yet shown to its preferred size, or with `smallest` to the
// size at which no text is cut, clamped to its screen but never below that
// size; a window whose text needs more than the screen holds scrolls instead.
void FitToScreen(QWidget* window, bool smallest = false);
