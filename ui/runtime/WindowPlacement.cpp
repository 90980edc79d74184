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

std::optional<QPoint> PlaceBeside(const QRect& anchor, QSize size, const QRect& available)
{
    if (size.width() > available.width() || size.height() > available.height()) {
        return std::nullopt;
    }
    // Top edges aligned beside it, left edges aligned above or below it.
    const int top = Clamp(anchor.top(), size.height(), available.top(), available.bottom());
    const int left = Clamp(anchor.left(), size.width(), available.left(), available.right());
    const QPoint candidates[] = {
        {anchor.right() + 1, top},
        {anchor.left() - size.width(), top},
        {left, anchor.bottom() + 1},
        {left, anchor.top() - size.height()},
    };
    for (const QPoint& p : candidates) {
        if (available.contains(QRect(p, size))) {
            return p;
        }
    }
    return std::nullopt;
}
