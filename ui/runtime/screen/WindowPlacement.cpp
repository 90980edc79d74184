#include "WindowPlacement.h"

#include <algorithm>
#include <span>
#include <utility>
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

bool ClearOf(const QRect& place, std::span<const QRect> windows)
{
    return std::none_of(windows.begin(), windows.end(),
                        [&](const QRect& w) { return w.intersects(place); });
}

// A place clear of `windows` made as large as the room to its right and then
// below it allows, up to `preferred`, its top-left kept.
QRect Grown(QRect place, QSize preferred, const QRect& available, std::span<const QRect> windows)
{
    int right = std::min(available.right(), place.left() + preferred.width() - 1);
    for (const QRect& w : windows) {
        if (w.top() <= place.bottom() && w.bottom() >= place.top() && w.left() > place.right()) {
            right = std::min(right, w.left() - 1);
        }
    }
    place.setRight(std::max(place.right(), right));
    int bottom = std::min(available.bottom(), place.top() + preferred.height() - 1);
    for (const QRect& w : windows) {
        if (w.left() <= place.right() && w.right() >= place.left() && w.top() > place.bottom()) {
            bottom = std::min(bottom, w.top() - 1);
        }
    }
    place.setBottom(std::max(place.bottom(), bottom));
    return place;
}

// The starts along one axis at which a window of `length` meets an edge of the
// room or of a window, or lies one of `lengths` past such an edge: in an
// arrangement clear of the windows each of those to come can be slid towards
// the room's start until it meets one of these edges, so that a window placed
// before them, beside one of them, starts at one of these.
std::vector<int> EdgeStarts(int length, int lo, int hi, std::span<const QRect> windows,
                            std::span<const int> lengths, bool horizontal)
{
    std::vector<int> starts = {lo, hi - length + 1};
    std::vector<int> afterEdges = {lo};
    for (const QRect& w : windows) {
        const int first = horizontal ? w.left() : w.top();
        const int last = horizontal ? w.right() : w.bottom();
        starts.insert(starts.end(), {first, last + 1, first - length, last + 1 - length});
        afterEdges.push_back(last + 1);
    }
    for (const int edge : afterEdges) {
        for (const int other : lengths) {
            starts.push_back(edge + other);
        }
    }
    for (int& s : starts) {
        s = ClampSpan(s, length, lo, hi);
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

// Every place worth trying for a window clear of `windows` (which may not yet
// be clear of them), in the order they are preferred.
std::vector<QRect> Candidates(std::span<const QRect> anchors, std::span<const QRect> windows,
                              QSize preferred, QSize minimum, const QRect& available,
                              std::span<const WindowSizes> toCome = {})
{
    std::vector<int> widths, heights;
    for (const WindowSizes& next : toCome) {
        for (const QSize size : {next.preferred, next.minimum}) {
            widths.push_back(size.width());
            heights.push_back(size.height());
        }
    }
    std::vector<QRect> places;
    for (const QRect& anchor : anchors) {
        const std::vector<QRect> beside = PlacesBeside(anchor, preferred, minimum, available);
        places.insert(places.end(), beside.begin(), beside.end());
    }
    const QSize fits = preferred.boundedTo(available.size());
    if (fits.width() < minimum.width() || fits.height() < minimum.height()) {
        return places;
    }
    for (const QSize size : {fits, minimum}) {
        const std::vector<int> xs =
            EdgeStarts(size.width(), available.left(), available.right(), windows, widths, true);
        const std::vector<int> ys =
            EdgeStarts(size.height(), available.top(), available.bottom(), windows, heights, false);
        for (const int y : ys) {
            for (const int x : xs) {
                const QRect place(QPoint(x, y), size);
                places.push_back(place);
                // Made as large as the room allows, and also kept small, which
                // may leave the room a window to come needs.
                if (size != fits && ClearOf(place, windows)) {
                    places.push_back(Grown(place, fits, available, windows));
                }
            }
        }
    }
    return places;
}

qint64 ShortOf(const QRect& place, QSize preferred, const QRect& available)
{
    const QSize fits = preferred.boundedTo(available.size());
    return qint64(fits.width()) * fits.height() - qint64(place.width()) * place.height();
}

// How far a window to come falls short of its own size at best, once `windows`
// are where they are; -1 when no place clear of them has its minimum.
qint64 ShortfallToCome(const WindowSizes& window, std::span<const QRect> windows,
                       const QRect& available)
{
    qint64 least = -1;
    for (const QRect& place :
         Candidates(windows, windows, window.preferred, window.minimum, available)) {
        if (ClearOf(place, windows)) {
            const qint64 short_ = ShortOf(place, window.preferred, available);
            if (least < 0 || short_ < least) {
                least = short_;
            }
            if (least == 0) {
                break;
            }
        }
    }
    return least;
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
                                  const QRect& available, const Outlook& outlook)
{
    // The windows coming back are where they will be, so the others are placed clear of them too.
    std::vector<QRect> settled = windows;
    settled.insert(settled.end(), outlook.returning.begin(), outlook.returning.end());
    std::optional<QRect> best;
    std::pair<int, qint64> bestCost;
    for (const QRect& place :
         Candidates(settled, settled, preferred, minimum, available, outlook.toCome)) {
        if (!ClearOf(place, windows)) {
            continue;
        }
        int conflicts = static_cast<int>(
            std::count_if(outlook.returning.begin(), outlook.returning.end(),
                          [&](const QRect& back) { return back.intersects(place); }));
        std::vector<QRect> after = settled;
        after.push_back(place);
        // Each window to come is looked at alone: which of them the user opens
        // next is not known, and trying every order would cost more than it gains.
        qint64 shortOfToCome = 0;
        for (const WindowSizes& next : outlook.toCome) {
            const qint64 shortfall = ShortfallToCome(next, after, available);
            if (shortfall < 0) {
                ++conflicts;
            } else {
                shortOfToCome += shortfall;
            }
        }
        const std::pair<int, qint64> cost{conflicts,
                                          ShortOf(place, preferred, available) + shortOfToCome};
        if (!best || cost < bestCost) {
            best = place;
            bestCost = cost;
        }
    }
    return best;
}
