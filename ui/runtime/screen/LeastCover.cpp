#include "LeastCover.h"

#include <vector>

#include "ClampSpan.h"

namespace {

// The starts worth trying along one axis: what is covered changes only where
// an edge of the window meets an edge of a part or of the room, so the least
// lies at one of these.
std::vector<int> Starts(int wanted, int length, int lo, int hi, std::span<const ScreenPart> parts,
                        bool horizontal)
{
    std::vector<int> starts = {lo, hi - length + 1, wanted};
    for (const ScreenPart& part : parts) {
        const int first = horizontal ? part.rect.left() : part.rect.top();
        const int last = horizontal ? part.rect.right() : part.rect.bottom();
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
                                 std::span<const ScreenPart> parts, QPoint wanted)
{
    const std::vector<int> xs =
        Starts(wanted.x(), size.width(), available.left(), available.right(), parts, true);
    const std::vector<int> ys =
        Starts(wanted.y(), size.height(), available.top(), available.bottom(), parts, false);
    CoveringPlace best{QPoint(xs.front(), ys.front()), size, {}};
    bool found = false;
    qint64 bestDistance = 0;
    for (const int x : xs) {
        for (const int y : ys) {
            const HarmAreas covered = Covered(QRect(QPoint(x, y), size), parts);
            const qint64 dx = x - wanted.x(), dy = y - wanted.y();
            const qint64 distance = dx * dx + dy * dy;
            if (!found || LessHarm(covered, best.covered) ||
                (!LessHarm(best.covered, covered) && distance < bestDistance)) {
                best = {QPoint(x, y), size, covered};
                bestDistance = distance;
                found = true;
            }
        }
    }
    return best;
}

CoveringPlace PlaceOverOthers(const QRect& anchor, QSize preferred, QSize minimum,
                              const QRect& available, std::span<const ScreenPart> parts)
{
    CoveringPlace best{};
    bool found = false;
    for (const QSize size : {preferred, minimum}) {
        const QSize fits = size.boundedTo(available.size());
        const QPoint wanted(anchor.right() + 1 - fits.width() / 2, anchor.top());
        const CoveringPlace place = PlaceCoveringLeast(fits, available, parts, wanted);
        // Made smaller only to spare what the user reads, uses or enters: a
        // window at its own size over a margin or another window is worth more.
        if (!found || LessHarm(place.covered, best.covered, Harm::Readings)) {
            best = place;
            found = true;
        }
    }
    return best;
}
