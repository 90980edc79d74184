#pragma once

#include <span>

#include <QPoint>
#include <QRect>
#include <QSize>

#include "CoverHarm.h"

// A place for a window of outer size `size` on `available` that does the least
// harm to `parts` (LessHarm), and of the places that do equally little the one
// nearest `wanted` (a top-left). A window larger than `available` has its
// top-left on it.
struct CoveringPlace
{
    QPoint topLeft;
    QSize size;
    HarmAreas covered; // the area of each kind of part under the window
};
CoveringPlace PlaceCoveringLeast(QSize size, const QRect& available,
                                 std::span<const ScreenPart> parts, QPoint wanted);

// Where a window with no place clear of the others goes over them, doing the
// least harm to `parts`: at its preferred outer size, or at its minimum where
// that spares more of what the user reads, uses or enters (each bounded to
// `available`), and as near the anchor's right-hand side as that allows.
CoveringPlace PlaceOverOthers(const QRect& anchor, QSize preferred, QSize minimum,
                              const QRect& available, std::span<const ScreenPart> parts);
