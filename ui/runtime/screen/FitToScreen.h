#pragma once

class QWidget;

// Sizes a window not yet shown to its preferred size, clamped to its screen
// but never below the size at which text would be cut; a window whose text
// needs more than the screen holds scrolls instead.
void FitToScreen(QWidget* window);
