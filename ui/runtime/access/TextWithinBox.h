#pragma once

#include <vector>

#include <QRect>

#include "TextRuns.h"

// A box in a client's coordinates, its edges as wide as the client sends
// them: x plus a width near INT_MAX would overflow an int.
struct TextBox
{
    qint64 left = 0;
    qint64 top = 0;
    qint64 right = 0;  // not included
    qint64 bottom = 0; // not included
};

// How AT-SPI says to treat a character that an edge of the box cuts through:
// keep it (0), leave it out where the lower edge cuts it (1), the upper (2), or
// either (3).
inline constexpr quint32 kLastClipType = 3;

// The runs of characters, given by their boxes in offset order, that lie in
// `box`: a character is in when its box and `box` overlap on both axes and
// the clip type of each axis keeps it. A character with an empty box is shown
// nowhere and lies in no box.
std::vector<TextSpan> TextWithinBox(const std::vector<QRect>& characters, const TextBox& box,
                                    quint32 clipX, quint32 clipY);
