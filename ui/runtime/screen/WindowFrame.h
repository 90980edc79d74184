#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// A window manager's frame as the program counts it: in whole units, each side
// rounded up from the screen's own pixels, so that a frame drawn at any scale
// lies inside the frame the program places.

// The sides of a frame of `pixels` device pixels at `scale` device pixels a
// unit, each the fewest whole units that cover it. Qt rounds them to the
// nearest unit instead, and at scale 3 a one-pixel border counted as none.
QMargins FrameMarginsInUnits(const QMargins& pixels, qreal scale);

// A window with its frame, each side rounded up to whole units; the window
// alone until it is framed.
QRect FrameOf(const QWidget& window);

// The size a window manager's frame adds to the window: its own once it is
// framed, else that of another of the program's shown windows, else none.
QSize Decorations(const QWidget& window);

// Moves a window so that its frame's top-left is at `frameTopLeft`, whether
// or not the window manager has framed it yet.
void MoveFrameTo(QWidget& window, QPoint frameTopLeft);
