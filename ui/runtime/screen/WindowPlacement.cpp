#include "WindowPlacement.h"

#include <algorithm>
#include <vector>

#include "ClampSpan.h"

namespace {

// The places beside `anchor` in the order they are preferred: right, left, below, above.
std::vector<QRect> PlacesBeside(const QRect& anchor, QSize preferred, QSize minimum,
                                const QRect& available)
{
    std::vector<QRect> places;
    const QSize fits = preferred.boundedTo(available.size());
    if (fits.width() < minimum.width() || fits.height() < minimum.height()) {
        return places;
    }
    const int right = available.right() - anchor.right();
    const int left = anchor.left() - available.left();
    const int below = available.bottom() - anchor.bottom();
    const int above = anchor.top() - available.top();
    // Beside it: top edges aligned as far as the screen allows.
    const int top = ClampSpan(anchor.top(), fits.height(), available.top(), available.bottom());
    if (right >= minimum.width()) {
        places.emplace_back(anchor.right() + 1, top, std::min(fits.width(), right), fits.height());
    }
    if (left >= minimum.width()) {
        const int width = std::min(fits.width(), left);
        places.emplace_back(anchor.left() - width, top, width, fits.height());
    }
    const int leftEdge =
        ClampSpan(anchor.left(), fits.width(), available.left(), available.right());
    if (below >= minimum.height()) {
        places.emplace_back(leftEdge, anchor.bottom() + 1, fits.width(),
                            std::min(fits.height(), below));
    }
    if (above >= minimum.height()) {
        const int height = std::min(fits.height(), above);
        places.emplace_back(leftEdge, anchor.top() - height, fits.width(), height);
    }
    return places;
}

} // namespace

std::optional<QRect> PlaceBeside(const QRect& anchor, QSize preferred, QSize minimum,
                                 const QRect& available)
{
    const std::vector<QRect> places = PlacesBeside(anchor, preferred, minimum, available);
    if (places.empty()) {
        return std::nullopt;
    }
    return places.front();
}

std::optional<QRect> PlaceClearOf(const std::vector<QRect>& windows, QSize preferred, QSize minimum,
                                  const QRect& available)
{
    for (const QRect& anchor : windows) {
        for (const QRect& place : PlacesBeside(anchor, preferred, minimum, available)) {
            if (std::none_of(windows.begin(), windows.end(),
                             [&](const QRect& w) { return w.intersects(place); })) {
                return place;
            }
        }
    }
    return std::nullopt;
}
