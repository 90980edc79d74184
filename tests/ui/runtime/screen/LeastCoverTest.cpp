#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LeastCover.h"

namespace {

struct CoverCase
{
    const char* name;
    QRect anchor;
    QSize preferred, minimum;
    QRect available;
    std::vector<QRect> inputs;
    QRect expected;
    qint64 covered;
};

void PrintTo(const CoverCase& c, std::ostream* os)
{
    *os << c.name;
}

class OverInputs : public ::testing::TestWithParam<CoverCase>
{
};

// The calculator as its parts: its inputs, and the rest of its frame.
std::vector<ScreenPart> PartsOf(const CoverCase& c)
{
    std::vector<ScreenPart> parts{{c.anchor, Harm::Margin}};
    for (const QRect& input : c.inputs) {
        parts.push_back({input, Harm::Entries});
    }
    return parts;
}

TEST_P(OverInputs, CoverTheLeastOfThemOnTheScreen)
{
    const CoverCase& c = GetParam();
    const CoveringPlace at =
        PlaceOverOthers(c.anchor, c.preferred, c.minimum, c.available, PartsOf(c));
    EXPECT_EQ(QRect(at.topLeft, at.size), c.expected);
    EXPECT_EQ(at.covered[static_cast<std::size_t>(Harm::Entries)], c.covered);
    EXPECT_TRUE(c.available.contains(QRect(at.topLeft, at.size)));
}

// The calculator's inputs as they lie at the top left of its window: four
// fields and four lists, 28 pixels apart.
std::vector<QRect> InputsAt(QPoint window)
{
    std::vector<QRect> rects;
    for (int row = 0; row < 4; ++row) {
        rects.emplace_back(window + QPoint(93, 32 + 28 * row), QSize(125, 22));
        rects.emplace_back(window + QPoint(224, 32 + 28 * row), QSize(55, 22));
    }
    return rects;
}

// The chart's preferred and smallest outer sizes at scale 1 and 2 beside a
// calculator of 732 × 234, as the program opens them.
INSTANTIATE_TEST_SUITE_P(Screens, OverInputs,
                         ::testing::Values(
                             // 1920 × 1080 at scale 2: the smallest chart fits right of the inputs,
                             // and as low as it goes, to cover less of the results.
                             CoverCase{"SmallerToLeaveTheInputsClear",
                                       {0, 0, 732, 234},
                                       {844, 492},
                                       {499, 408},
                                       {0, 0, 960, 540},
                                       InputsAt({0, 0}),
                                       {461, 132, 499, 408},
                                       0},
                             // 1366 × 768 with the calculator in the middle, as a window manager
                             // puts it: in the corner where it covers the least of the results.
                             CoverCase{"CentredCalculator",
                                       {317, 267, 732, 234},
                                       {844, 492},
                                       {499, 408},
                                       {0, 0, 1366, 768},
                                       InputsAt({317, 267}),
                                       {867, 360, 499, 408},
                                       0},
                             // 1366 × 768 at scale 2: no place clears the lists; the one that
                             // covers least is at the right-hand edge.
                             CoverCase{"NoRoomClearOfThem",
                                       {0, 0, 683, 234},
                                       {499, 384},
                                       {499, 384},
                                       {0, 0, 683, 384},
                                       InputsAt({0, 0}),
                                       {184, 0, 499, 384},
                                       4 * (55 * 22) + 4 * (217 - 184 + 1) * 22},
                             // Larger than the screen: its top-left on it, the rest scrolls.
                             CoverCase{"LargerThanTheScreen",
                                       {0, 0, 455, 234},
                                       {900, 600},
                                       {600, 300},
                                       {0, 0, 455, 256},
                                       InputsAt({0, 0}),
                                       {0, 0, 455, 256},
                                       4 * (125 * 22 + 55 * 22)},
                             // Nothing to keep clear: as little over the anchor as it can be.
                             CoverCase{"NothingToKeepClear",
                                       {100, 100, 600, 300},
                                       {800, 500},
                                       {500, 400},
                                       {0, 0, 1000, 700},
                                       {},
                                       {200, 200, 800, 500},
                                       0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
