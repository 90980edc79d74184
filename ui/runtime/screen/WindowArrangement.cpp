#include "WindowArrangement.h"

#include "LeastCover.h"

QRect PlaceFirstWindow(QSize outer, const QRect& available)
{
    return QRect(available.topLeft(), outer.boundedTo(available.size()));
}

QRect PlaceNewWindow(const WindowSizes& window, const Desk& desk)
{
    if (const auto clear = PlaceClearOf(desk.shown, window.preferred, window.minimum,
                                        desk.available, desk.outlook)) {
        return *clear;
    }
    const QRect anchor =
        desk.shown.empty() ? QRect(desk.available.topLeft(), QSize(0, 0)) : desk.shown.front();
    const CoveringPlace place =
        PlaceOverOthers(anchor, window.preferred, window.minimum, desk.available, desk.parts);
    return QRect(place.topLeft, place.size);
}
