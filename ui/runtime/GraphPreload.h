#pragma once

class QWidget;

// Loads the chart module once the program is idle after window's first paint,
// so that the first chart shown does not wait for it and the first window does
// not either: the load comes two passes of the event loop after that paint,
// when what the start left to do is done.
void PreloadGraphAfterFirstPaint(QWidget& window);
