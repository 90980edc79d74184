#include <gtest/gtest.h>

#include <limits>

#include "TextWithinBox.h"

namespace {

// Three characters ten pixels wide in a row from x = 100, y = 50 to 60.
const std::vector<QRect> kRow = {QRect(100, 50, 10, 10), QRect(110, 50, 10, 10),
                                 QRect(120, 50, 10, 10)};

struct BoxCase
{
    TextBox box;
    quint32 clipX;
    quint32 clipY;
    std::vector<TextSpan> expected;
    const char* why;
};

constexpr qint64 kLowest = std::numeric_limits<int>::min();
constexpr qint64 kHighest = std::numeric_limits<int>::max();

const BoxCase kBoxCases[] = {
    {{100, 50, 130, 60}, 0, 0, {{0, 3}}, "a box that holds the row exactly"},
    {{105, 50, 125, 60}, 0, 0, {{0, 3}}, "without clipping, a character the box touches"},
    {{105, 50, 125, 60}, 1, 0, {{1, 3}}, "clipped at the lower x, the first one is out"},
    {{105, 50, 125, 60}, 2, 0, {{0, 2}}, "clipped at the upper x, the last one is out"},
    {{105, 50, 125, 60}, 3, 0, {{1, 2}}, "clipped at both, only the whole one is in"},
    {{100, 55, 130, 60}, 0, 1, {}, "the lower y edge cuts every character"},
    {{100, 55, 130, 60}, 0, 2, {{0, 3}}, "but the upper y edge cuts none"},
    {{110, 50, 120, 60}, 3, 3, {{1, 2}}, "a box of one character"},
    {{130, 50, 200, 60}, 0, 0, {}, "edges that only meet the row's end"},
    {{0, 0, 50, 50}, 0, 0, {}, "a box far from the row"},
    {{100, 50, 100, 60}, 0, 0, {}, "a box without width"},
    {{kLowest, kLowest, kHighest + kHighest, kHighest + kHighest},
     3,
     3,
     {{0, 3}},
     "the largest box a client can send, whose far edge no int holds"},
};

TEST(TextWithinBox, KeepsTheCharactersTheBoxAndItsClipTypesKeep)
{
    for (const BoxCase& c : kBoxCases) {
        EXPECT_EQ(TextWithinBox(kRow, c.box, c.clipX, c.clipY), c.expected) << c.why;
    }
}

TEST(TextWithinBox, AHiddenCharacterSplitsTheRun)
{
    const std::vector<QRect> gap = {kRow[0], QRect(), kRow[2], kRow[2]};
    const std::vector<TextSpan> expected = {{0, 1}, {2, 4}};
    EXPECT_EQ(TextWithinBox(gap, {0, 0, 1000, 1000}, 0, 0), expected);
    EXPECT_TRUE(TextWithinBox({}, {0, 0, 1000, 1000}, 0, 0).empty()) << "no text, no runs";
}

} // namespace
