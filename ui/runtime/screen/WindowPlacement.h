#pragma once

#include <optional>
#include <vector>

#include <QRect>
#include <QSize>

// A window's outer sizes, its frame included: the size it opens at and the
// least it can be made without cutting anything off.
struct WindowSizes
{
    QSize preferred;
    QSize minimum;
};

// What is known of the program's windows that are not on the screen: where
// those that were shown and hidden come back (their outer frames), and the
// sizes of those not yet opened that the user may open next.
struct Outlook
{
    std::vector<QRect> returning;
    std::vector<WindowSizes> toCome;
};

// Where a window goes beside `anchor` (an outer frame) so that it covers none
// of it and stays on `available`: to its right, else to its left, else below,
// else above. It takes its preferred outer size where the room allows and
// shrinks to fit, never below `minimum`; nothing when no side has the room.
std::optional<QRect> PlaceBeside(const QRect& anchor, QSize preferred, QSize minimum,
                                 const QRect& available);

// Where a window goes on `available` so that it covers none of `windows`
// (outer frames, the one it belongs beside first), sized between `minimum` and
// `preferred`; nothing when no place has the room. Of the places clear of them
// it takes, in this order of importance, one that covers none of the windows
// coming back and leaves each window to come a place clear of all the others;
// one that, with each window to come in its best place, leaves the least area
// short of the windows' own sizes; and the first of: beside each window in
// turn, shown and then coming back, as PlaceBeside puts it, then at the
// corners the windows' and the screen's edges make, top to bottom.
std::optional<QRect> PlaceClearOf(const std::vector<QRect>& windows, QSize preferred, QSize minimum,
                                  const QRect& available, const Outlook& outlook = {});
