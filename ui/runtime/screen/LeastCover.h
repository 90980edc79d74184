#pragma once

#include <span>

#include <QPoint>
#include <QRect>
#include <QSize>

// A place for a window of outer size `size` on `available` that covers as
// little as it can of the rectangles to keep clear (each counted by the area
// covered), then as little as it can of `ratherClear`, and of the places that
// cover equally little the one nearest `wanted` (a top-left). A window larger
// than `available` has its top-left on it.
struct CoveringPlace
{
    QPoint topLeft;
    QSize size;
    qint64 covered; // the area of keepClear under the window
};
CoveringPlace PlaceCoveringLeast(QSize size, const QRect& available,
                                 std::span<const QRect> keepClear, QPoint wanted,
                                 const QRect& ratherClear = QRect());

// Where a window with no room beside `anchor` goes over it, covering the
// least of keepClear, then of the anchor: at its preferred outer size or,
// where that covers more, at its minimum (each bounded to `available`), and
// as near the anchor's right-hand side as that allows.
CoveringPlace PlaceOverInputs(const QRect& anchor, QSize preferred, QSize minimum,
                              const QRect& available, std::span<const QRect> keepClear);
