#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "RowNames.h"
#include "WindowPlacement.h"

namespace {

using row_names::PrintTo;

struct PlacementCase
{
    const char* name;
    QRect anchor;
    QSize preferred, minimum;
    QRect available;
    std::optional<QRect> expected;
};

class Placement : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(Placement, BesideTheAnchorOnTheScreenWithoutCoveringIt)
{
    const PlacementCase& c = GetParam();
    const std::optional<QRect> at = PlaceBeside(c.anchor, c.preferred, c.minimum, c.available);
    ASSERT_EQ(at.has_value(), c.expected.has_value());
    if (at) {
        EXPECT_EQ(*at, *c.expected);
        EXPECT_FALSE(at->intersects(c.anchor));
        EXPECT_TRUE(c.available.contains(*at));
        EXPECT_GE(at->width(), c.minimum.width());
        EXPECT_GE(at->height(), c.minimum.height());
    }
}

const QRect kScreen(0, 0, 1920, 1080);
const QSize kChart(900, 560), kSmallest(520, 400);

INSTANTIATE_TEST_SUITE_P(Screens, Placement,
                         ::testing::Values(PlacementCase{"RightOfIt",
                                                         {100, 100, 600, 400},
                                                         kChart,
                                                         kSmallest,
                                                         kScreen,
                                                         QRect(700, 100, 900, 560)},
                                           PlacementCase{"RightShrunkToTheRoom",
                                                         {600, 100, 600, 400},
                                                         kChart,
                                                         kSmallest,
                                                         kScreen,
                                                         QRect(1200, 100, 720, 560)},
                                           PlacementCase{"LeftWhenTheRightIsFull",
                                                         {1300, 50, 600, 400},
                                                         kChart,
                                                         kSmallest,
                                                         kScreen,
                                                         QRect(400, 50, 900, 560)},
                                           PlacementCase{"TopRaisedToStayOnScreen",
                                                         {100, 800, 600, 200},
                                                         kChart,
                                                         kSmallest,
                                                         kScreen,
                                                         QRect(700, 520, 900, 560)},
                                           PlacementCase{"BelowOnANarrowScreen",
                                                         {0, 0, 700, 300},
                                                         {900, 560},
                                                         kSmallest,
                                                         QRect(0, 0, 1000, 1000),
                                                         QRect(0, 300, 900, 560)},
                                           PlacementCase{"AboveOnANarrowScreen",
                                                         {0, 600, 700, 300},
                                                         {900, 560},
                                                         kSmallest,
                                                         QRect(0, 0, 1000, 1000),
                                                         QRect(0, 40, 900, 560)},
                                           PlacementCase{"ScreenWithAnOffset",
                                                         {1920, 0, 600, 400},
                                                         kChart,
                                                         kSmallest,
                                                         QRect(1920, 0, 1920, 1080),
                                                         QRect(2520, 0, 900, 560)},
                                           PlacementCase{"NoRoomAnywhere",
                                                         {0, 0, 1000, 700},
                                                         kChart,
                                                         kSmallest,
                                                         QRect(0, 0, 1280, 800),
                                                         std::nullopt},
                                           PlacementCase{"ScreenSmallerThanTheMinimum",
                                                         {0, 0, 100, 100},
                                                         kChart,
                                                         kSmallest,
                                                         QRect(0, 0, 500, 380),
                                                         std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
