#pragma once

#include <optional>

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of outer size `size` goes beside `anchor` (an outer frame) so
// that it covers none of it and stays on `available`: to its right, else to its
// left, else below, else above; nothing when the screen has no such room.
std::optional<QPoint> PlaceBeside(const QRect& anchor, QSize size, const QRect& available);
