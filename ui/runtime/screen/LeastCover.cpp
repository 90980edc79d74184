#include "LeastCover.h"

#include <tuple>
#include <vector>

#include "ClampSpan.h"

namespace {

qint64 Covered(const QRect& window, std::span<const QRect> keepClear)
{
    qint64 area = 0;
    for (const QRect& r : keepClear) {
        const QRect both = window.intersected(r);
        area += both.isEmpty() ? 0 : qint64(both.width()) * both.height();
    }
    return area;
}

// The starts worth trying along one axis: the covered area changes only where
// an edge of the window meets an edge of a rectangle or of the room, so the
// least lies at one of these.
std::vector<int> Starts(int wanted, int length, int lo, int hi, std::span<const QRect> keepClear,
                        bool horizontal)
{
    std::vector<int> starts = {lo, hi - length + 1, wanted};
    for (const QRect& r : keepClear) {
        const int first = horizontal ? r.left() : r.top();
        const int last = horizontal ? r.right() : r.bottom();
        starts.push_back(last + 1);
        starts.push_back(first - length);
    }
    for (int& s : starts) {
        s = ClampSpan(s, length, lo, hi);
    }
    return starts;
}

} // namespace

CoveringPlace PlaceCoveringLeast(QSize size, const QRect& available,
                                 std::span<const QRect> keepClear, QPoint wanted,
                                 const QRect& ratherClear)
{
    std::vector<QRect> edges(keepClear.begin(), keepClear.end());
    if (!ratherClear.isEmpty()) {
        edges.push_back(ratherClear);
    }
    const std::vector<int> xs =
        Starts(wanted.x(), size.width(), available.left(), available.right(), edges, true);
    const std::vector<int> ys =
        Starts(wanted.y(), size.height(), available.top(), available.bottom(), edges, false);
    CoveringPlace best{QPoint(xs.front(), ys.front()), size, -1};
    qint64 bestRather = 0, bestDistance = 0;
    for (const int x : xs) {
        for (const int y : ys) {
            const QRect at(QPoint(x, y), size);
            const qint64 covered = Covered(at, keepClear);
            const qint64 rather = Covered(at, std::span<const QRect>(&ratherClear, 1));
            const qint64 dx = x - wanted.x(), dy = y - wanted.y();
            const qint64 distance = dx * dx + dy * dy;
            if (best.covered < 0 || std::tie(covered, rather, distance) <
                                        std::tie(best.covered, bestRather, bestDistance)) {
                best = {QPoint(x, y), size, covered};
                bestRather = rather;
                bestDistance = distance;
            }
        }
    }
    return best;
}

CoveringPlace PlaceOverInputs(const QRect& anchor, QSize preferred, QSize minimum,
                              const QRect& available, std::span<const QRect> keepClear)
{
    CoveringPlace best{available.topLeft(), QSize(), -1};
    for (const QSize size : {preferred, minimum}) {
        const QSize fits = size.boundedTo(available.size());
        const QPoint wanted(anchor.right() + 1 - fits.width() / 2, anchor.top());
        const CoveringPlace place = PlaceCoveringLeast(fits, available, keepClear, wanted, anchor);
        if (best.covered < 0 || place.covered < best.covered) {
            best = place;
        }
    }
    return best;
}
