#include "WindowPlacement.h"

#include <algorithm>

namespace {

// Slides a span of `length` starting at `start` into [lo, hi], keeping it
// where it was when it fits.
int Clamp(int start, int length, int lo, int hi)
{
    return std::max(lo, std::min(start, hi - length + 1));
}

} // namespace

std::optional<QRect> PlaceBeside(const QRect& anchor, QSize preferred, QSize minimum,
                                 const QRect& available)
{
    const QSize fits = preferred.boundedTo(available.size());
    if (fits.width() < minimum.width() || fits.height() < minimum.height()) {
        return std::nullopt;
    }
    const int right = available.right() - anchor.right();
    const int left = anchor.left() - available.left();
    const int below = available.bottom() - anchor.bottom();
    const int above = anchor.top() - available.top();
    // Beside it: top edges aligned as far as the screen allows.
    const int top = Clamp(anchor.top(), fits.height(), available.top(), available.bottom());
    if (right >= minimum.width()) {
        return QRect(anchor.right() + 1, top, std::min(fits.width(), right), fits.height());
    }
    if (left >= minimum.width()) {
        const int width = std::min(fits.width(), left);
        return QRect(anchor.left() - width, top, width, fits.height());
    }
    const int leftEdge = Clamp(anchor.left(), fits.width(), available.left(), available.right());
    if (below >= minimum.height()) {
        return QRect(leftEdge, anchor.bottom() + 1, fits.width(), std::min(fits.height(), below));
    }
    if (above >= minimum.height()) {
        const int height = std::min(fits.height(), above);
        return QRect(leftEdge, anchor.top() - height, fits.width(), height);
    }
    return std::nullopt;
}
