#include <optional>
#include <string>
#include <vector>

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

// Beside one of several windows, clear of all of them.
TEST(PlaceClearOf, TakesTheFirstPlaceThatCoversNoWindow)
{
    const QRect calculator(0, 0, 700, 300);
    const QRect chart(700, 0, 900, 560);
    const QSize design(1000, 400), smallest(800, 380);
    struct Case
    {
        const char* name;
        std::vector<QRect> windows;
        QRect available;
        std::optional<QRect> expected;
    };
    const Case cases[] = {
        // Right of the calculator is the chart, left has no room, and below it would cover
        // the chart's lower part: below the chart.
        {"below the chart", {calculator, chart}, kScreen, QRect(700, 560, 1000, 400)},
        // One window alone: where PlaceBeside puts it.
        {"right of a lone window", {calculator}, kScreen, QRect(700, 0, 1000, 400)},
        // A chart no taller than the calculator leaves the place below the calculator clear.
        {"below the calculator",
         {calculator, QRect(700, 0, 900, 300)},
         kScreen,
         QRect(0, 300, 1000, 400)},
        // Below the chart only the rest of the screen's height, not below the minimum.
        {"below a tall chart, shrunk",
         {calculator, QRect(700, 0, 900, 700)},
         kScreen,
         QRect(700, 700, 1000, 380)},
        {"no room anywhere", {calculator, chart}, QRect(0, 0, 1600, 600), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QRect> at = PlaceClearOf(c.windows, design, smallest, c.available);
        ASSERT_EQ(at.has_value(), c.expected.has_value());
        if (at) {
            EXPECT_EQ(*at, *c.expected);
            for (const QRect& w : c.windows) {
                EXPECT_FALSE(at->intersects(w));
            }
            EXPECT_TRUE(c.available.contains(*at));
        }
    }
}

// What is known of the windows not on the screen moves a window's place.
TEST(PlaceClearOf, LeavesRoomForTheWindowsNotOnTheScreen)
{
    const QRect calculator(0, 0, 732, 285);
    const QSize chart(844, 515), smallestChart(499, 431);
    const WindowSizes design{{1036, 425}, {863, 425}};
    struct Case
    {
        const char* name;
        std::vector<QRect> windows;
        Outlook outlook;
        QSize preferred, minimum;
        QRect available;
        QRect expected;
    };
    const Case cases[] = {
        // Only below the calculator is the Design window's height free, and there it
        // takes at least 863 columns; the chart right of those keeps its full height
        // and all the width they leave, which costs less than a narrower Design window.
        {"the chart leaves the Design window its least width below",
         {calculator},
         {{}, {design}},
         chart,
         smallestChart,
         QRect(0, 0, 1366, 768),
         QRect(863, 0, 503, 515)},
        // A hidden chart comes back where it was: the Design window keeps clear of it
        // as if it were shown.
        {"clear of a window coming back",
         {QRect(0, 0, 700, 300)},
         {{QRect(700, 0, 900, 560)}, {}},
         {1000, 400},
         {800, 380},
         kScreen,
         QRect(700, 560, 1000, 400)},
        // Right of the calculator the chart would lose 210 columns; below it, nothing.
        {"its own size below rather than narrower beside",
         {calculator},
         {},
         chart,
         smallestChart,
         QRect(0, 0, 1366, 900),
         QRect(0, 285, 844, 515)},
        // A window to come that has no place clear of these two wherever the chart
        // goes takes nothing from the chart: it loses 32 rows below the calculator,
        // where beside it it would lose 210 columns.
        {"a window to come that fits nowhere",
         {calculator},
         {{}, {{{1300, 600}, {1300, 600}}}},
         chart,
         smallestChart,
         QRect(0, 0, 1366, 768),
         QRect(0, 285, 844, 483)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QRect> at =
            PlaceClearOf(c.windows, c.preferred, c.minimum, c.available, c.outlook);
        ASSERT_TRUE(at.has_value());
        EXPECT_EQ(*at, c.expected);
        for (const QRect& w : c.windows) {
            EXPECT_FALSE(at->intersects(w));
        }
        for (const QRect& back : c.outlook.returning) {
            EXPECT_FALSE(at->intersects(back));
        }
    }
}

} // namespace
