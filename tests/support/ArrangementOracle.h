#pragma once

#include <optional>
#include <span>
#include <vector>

#include <QRect>
#include <QSize>

#include "CoverHarm.h"

// Answers about where windows can go found by plain exhaustive search, apart
// from the program's own way of finding places, for tests to hold it to.
namespace oracle {

// An arrangement of windows of `sizes` on `available`, clear of each other and
// of `fixed`; none when there is none. In any such arrangement the windows can
// be slid left and up, again and again, until none can go either way, and it
// stays clear; each window's left edge then meets the room's or another's right
// edge, and its top the room's or another's bottom. Trying each of those edges
// for each window's left and top therefore finds one wherever one exists.
inline std::optional<std::vector<QRect>>
ClearArrangement(std::span<const QRect> fixed, std::span<const QSize> sizes, const QRect& available)
{
    const int n = static_cast<int>(sizes.size());
    const int sources = 1 + static_cast<int>(fixed.size()) + n; // the room, each fixed, each window
    std::vector<int> choice(2 * n, 0);
    // Where each window starts along one axis, from what it was slid against;
    // none when the choices lean on each other in a circle.
    auto resolve = [&](bool horizontal) -> std::optional<std::vector<int>> {
        std::vector<std::optional<int>> start(n);
        for (int round = 0; round < n; ++round) {
            for (int i = 0; i < n; ++i) {
                const int source = choice[2 * i + (horizontal ? 0 : 1)];
                if (source == 0) {
                    start[i] = horizontal ? available.left() : available.top();
                } else if (source <= static_cast<int>(fixed.size())) {
                    const QRect& f = fixed[source - 1];
                    start[i] = (horizontal ? f.right() : f.bottom()) + 1;
                } else {
                    const int other = source - 1 - static_cast<int>(fixed.size());
                    if (other != i && start[other]) {
                        const QSize s = sizes[other];
                        start[i] = *start[other] + (horizontal ? s.width() : s.height());
                    }
                }
            }
        }
        std::vector<int> starts;
        for (const auto& s : start) {
            if (!s) {
                return std::nullopt;
            }
            starts.push_back(*s);
        }
        return starts;
    };
    for (;;) {
        const auto xs = resolve(true), ys = resolve(false);
        if (xs && ys) {
            std::vector<QRect> placed;
            bool clear = true;
            for (int i = 0; i < n && clear; ++i) {
                const QRect r(QPoint((*xs)[i], (*ys)[i]), sizes[i]);
                clear = available.contains(r);
                for (const QRect& f : fixed) {
                    clear = clear && !r.intersects(f);
                }
                for (const QRect& p : placed) {
                    clear = clear && !r.intersects(p);
                }
                placed.push_back(r);
            }
            if (clear) {
                return placed;
            }
        }
        int digit = 0;
        while (digit < 2 * n && ++choice[digit] == sources) {
            choice[digit++] = 0;
        }
        if (digit == 2 * n) {
            return std::nullopt;
        }
    }
}

// The least harm a window of `size` can do to `parts` anywhere on `available`,
// trying every position.
inline HarmAreas LeastHarmAnywhere(QSize size, const QRect& available,
                                   std::span<const ScreenPart> parts)
{
    const QSize fits = size.boundedTo(available.size());
    HarmAreas least{};
    bool first = true;
    for (int y = available.top(); y + fits.height() - 1 <= available.bottom(); ++y) {
        for (int x = available.left(); x + fits.width() - 1 <= available.right(); ++x) {
            const HarmAreas here = Covered(QRect(QPoint(x, y), fits), parts);
            if (first || LessHarm(here, least)) {
                least = here;
                first = false;
            }
        }
    }
    return least;
}

} // namespace oracle
