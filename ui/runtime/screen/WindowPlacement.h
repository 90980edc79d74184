#pragma once

#include <optional>
#include <vector>

#include <QRect>
#include <QSize>

// Where a window goes beside `anchor` (an outer frame) so that it covers none
// of it and stays on `available`: to its right, else to its left, else below,
// else above. It takes its preferred outer size where the room allows and
// shrinks to fit, never below `minimum`; nothing when no side has the room.
std::optional<QRect> PlaceBeside(const QRect& anchor, QSize preferred, QSize minimum,
                                 const QRect& available);

// Where a window goes beside one of `windows` (outer frames, the first tried first)
// so that it covers none of them and stays on `available`, sized as PlaceBeside
// sizes it; nothing when no such place has the room.
std::optional<QRect> PlaceClearOf(const std::vector<QRect>& windows, QSize preferred, QSize minimum,
                                  const QRect& available);
