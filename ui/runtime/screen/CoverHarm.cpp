#include "CoverHarm.h"

HarmAreas Covered(const QRect& window, std::span<const ScreenPart> parts)
{
    HarmAreas areas{};
    for (const ScreenPart& part : parts) {
        const QRect both = window.intersected(part.rect);
        if (!both.isEmpty()) {
            areas[static_cast<std::size_t>(part.harm)] += qint64(both.width()) * both.height();
        }
    }
    return areas;
}

bool LessHarm(const HarmAreas& a, const HarmAreas& b, Harm least)
{
    for (std::size_t h = kHarms; h-- > static_cast<std::size_t>(least);) {
        if (a[h] != b[h]) {
            return a[h] < b[h];
        }
    }
    return false;
}
