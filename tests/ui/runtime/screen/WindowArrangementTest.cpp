#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ArrangementOracle.h"
#include "RowNames.h"
#include "WindowArrangement.h"
#include "WindowFrame.h"

namespace {

using row_names::PrintTo;

// A window as the layout makes it at the tests' font, inside its frame, in
// units: the size it asks for and the least it can be made.
struct Window
{
    const char* name;
    QSize preferred, minimum;
    Harm harm;          // what covering it costs, for a window other than the calculator
    bool opensSmallest; // it opens at its least size, and keeps it where it is placed
};

// The calculator, the chart and the Design window as the layout makes them,
// and the Design window as it was laid out before, wider and in two columns.
const Window kCalculator{"Calculator", {730, 260}, {652, 260}, Harm::Margin, false};
const Window kChart{"Chart", {842, 518}, {497, 434}, Harm::Picture, false};
const Window kDesign{"Design", {592, 444}, {592, 444}, Harm::Window, true};
const Window kWideDesign{"WideDesign", {1034, 400}, {861, 400}, Harm::Window, false};

// The calculator's controls inside its window, by what covering them costs:
// four rows of a caption, a field and a list on the left; six rows of results
// on the right; the lamp; the four buttons below the results.
std::vector<ScreenPart> CalculatorControls()
{
    std::vector<ScreenPart> parts = {
        {{11, 11, 241, 14}, Harm::Readings},   {{272, 11, 369, 14}, Harm::Readings},
        {{11, 171, 241, 22}, Harm::Readings},  {{272, 199, 161, 22}, Harm::Commands},
        {{439, 199, 116, 22}, Harm::Commands}, {{561, 199, 80, 22}, Harm::Commands},
        {{561, 227, 80, 22}, Harm::Commands},
    };
    for (int row = 0; row < 4; ++row) {
        const int y = 31 + 28 * row;
        for (const QRect& r : {QRect(11, y, 75, 22), QRect(92, y, 99, 22), QRect(197, y, 55, 22)}) {
            parts.push_back({r, Harm::Entries});
        }
    }
    for (int row = 0; row < 6; ++row) {
        const int y = 31 + 28 * row;
        parts.push_back({{272, y, 161, 22}, Harm::Readings});
        parts.push_back({{439, y, 116, 22}, Harm::Readings});
        if (row < 5) {
            parts.push_back({{561, y + 1, 80, 20}, Harm::Readings});
        }
    }
    return parts;
}

// The two screens, in pixels, and openbox's frame: a pixel on each side, the
// title bar above and the handle below.
struct Screen
{
    const char* name;
    QSize pixels;
};
const Screen kScreens[] = {{"1366x768", {1366, 768}}, {"1920x1080", {1920, 1080}}};
const QMargins kFramePixels(1, 20, 1, 5);

struct Setting
{
    Screen screen;
    int scale;
    QRect available;   // in units
    QMargins frame;    // in units, as the program counts a frame
    QSize decorations; // what the frame adds to a window's size
};

Setting SettingOf(const Screen& screen, int scale)
{
    const QMargins frame = FrameMarginsInUnits(kFramePixels, scale);
    return {screen, scale, QRect(QPoint(0, 0), screen.pixels / scale), frame,
            QSize(frame.left() + frame.right(), frame.top() + frame.bottom())};
}

// The width of a scroll bar in the tests' style.
constexpr int kScrollBar = 14;

// A window's outer sizes as it first opens on the screen: its own, cut to the
// room the frame leaves, and never below what its text needs unless the room
// is smaller still (it then scrolls, and keeps across the room for the scroll
// bar); one that opens at its least size keeps it where it is placed.
WindowSizes FirstOuterSizes(const Window& w, const Setting& s)
{
    const QSize room = s.available.size() - s.decorations;
    QSize minimum = w.minimum.boundedTo(room);
    const QSize preferred =
        (w.opensSmallest ? w.minimum : w.preferred).boundedTo(room).expandedTo(minimum);
    if (w.opensSmallest) {
        minimum = preferred;
    } else if (w.minimum.height() > room.height()) {
        minimum.setWidth(
            std::min(room.width(), std::max(minimum.width(), w.minimum.width() + kScrollBar)));
    } else if (w.minimum.width() > room.width()) {
        minimum.setHeight(
            std::min(room.height(), std::max(minimum.height(), w.minimum.height() + kScrollBar)));
    }
    return {preferred + s.decorations, minimum + s.decorations};
}

// The calculator's frame and what lies in it, where the window is: its
// controls as far as the window shows them, and the rest of its frame.
std::vector<ScreenPart> CalculatorParts(const QRect& frame, const Setting& s)
{
    const QRect inside = frame.marginsRemoved(s.frame);
    std::vector<ScreenPart> parts{{frame, Harm::Margin}};
    for (const ScreenPart& c : CalculatorControls()) {
        const QRect shown = c.rect.translated(inside.topLeft()).intersected(inside);
        if (!shown.isEmpty()) {
            parts.push_back({shown, c.harm});
        }
    }
    return parts;
}

std::string Describe(const QRect& r)
{
    std::ostringstream os;
    os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return os.str();
}

bool Within(QSize size, const WindowSizes& sizes)
{
    return size.width() >= sizes.minimum.width() && size.height() >= sizes.minimum.height() &&
           size.width() <= sizes.preferred.width() && size.height() <= sizes.preferred.height();
}

// Screen, scale, the Design window's layout and whether the chart opens first.
using ArrangementCase = std::tuple<Screen, int, Window, bool>;

class Arrangement : public ::testing::TestWithParam<ArrangementCase>
{
};

// The calculator opens; the chart and the Design window follow in either
// order, each placed from the windows then on the screen and the sizes of those
// still to come, as the program places them.
TEST_P(Arrangement, WindowsFitClearOfEachOtherWhereTheyCanElseCoverTheLeast)
{
    const auto& [screen, scale, design, chartFirst] = GetParam();
    const Setting s = SettingOf(screen, scale);
    const Window& first = chartFirst ? kChart : design;
    const Window& second = chartFirst ? design : kChart;
    const WindowSizes calcSizes = FirstOuterSizes(kCalculator, s);
    const WindowSizes firstSizes = FirstOuterSizes(first, s);
    const WindowSizes secondSizes = FirstOuterSizes(second, s);

    const QRect calc = PlaceFirstWindow(calcSizes.preferred, s.available);
    const std::vector<ScreenPart> calcParts = CalculatorParts(calc, s);
    const QRect one =
        PlaceNewWindow(firstSizes, {s.available, {calc}, calcParts, Outlook{{}, {secondSizes}}});
    std::vector<ScreenPart> withFirst = calcParts;
    withFirst.push_back({one, first.harm});
    const QRect two = PlaceNewWindow(secondSizes, {s.available, {calc, one}, withFirst, {}});

    SCOPED_TRACE("calculator " + Describe(calc) + ", " + first.name + " " + Describe(one) + ", " +
                 second.name + " " + Describe(two) + " on " + Describe(s.available));
    RecordProperty("frames", "calculator " + Describe(calc) + ", " + first.name + " " +
                                 Describe(one) + ", " + second.name + " " + Describe(two));

    // The calculator at the work area's top left; each window whole on it, at
    // a size between its least and its own.
    EXPECT_EQ(calc.topLeft(), s.available.topLeft());
    for (const QRect& w : {calc, one, two}) {
        EXPECT_TRUE(s.available.contains(w)) << Describe(w);
    }
    EXPECT_TRUE(Within(one.size(), firstSizes)) << Describe(one);
    EXPECT_TRUE(Within(two.size(), secondSizes)) << Describe(two);

    // Where the screen holds the three clear of each other, they are; where it
    // holds them at their own sizes, they open at those sizes.
    const QSize smallest[] = {firstSizes.minimum, secondSizes.minimum};
    const QSize own[] = {firstSizes.preferred, secondSizes.preferred};
    const bool fitSmallest =
        oracle::ClearArrangement({&calc, 1}, smallest, s.available).has_value();
    const bool fitOwn = oracle::ClearArrangement({&calc, 1}, own, s.available).has_value();
    if (fitSmallest) {
        EXPECT_FALSE(one.intersects(calc));
        EXPECT_FALSE(two.intersects(calc));
        EXPECT_FALSE(two.intersects(one));
    }
    if (fitOwn) {
        EXPECT_EQ(one.size(), firstSizes.preferred);
        EXPECT_EQ(two.size(), secondSizes.preferred);
    }

    // The second window covers no shown window wherever it can go clear of them.
    const QRect shown[] = {calc, one};
    const QSize secondSmallest[] = {secondSizes.minimum};
    if (oracle::ClearArrangement(shown, secondSmallest, s.available)) {
        EXPECT_FALSE(two.intersects(calc) || two.intersects(one));
    }

    // A window that must cover something covers, of all the places of its size,
    // one that does the least harm, and no place at its least size spares more
    // of what the calculator shows, is pressed or takes.
    struct Opened
    {
        const QRect& frame;
        const WindowSizes& sizes;
        const std::vector<ScreenPart>& parts;
    };
    for (const Opened& w :
         {Opened{one, firstSizes, calcParts}, Opened{two, secondSizes, withFirst}}) {
        const HarmAreas done = Covered(w.frame, w.parts);
        if (done == HarmAreas{}) {
            continue; // covers nothing, than which nothing does less harm
        }
        EXPECT_FALSE(
            LessHarm(oracle::LeastHarmAnywhere(w.frame.size(), s.available, w.parts), done))
            << Describe(w.frame) << ": a place of its size does less harm";
        EXPECT_FALSE(LessHarm(oracle::LeastHarmAnywhere(w.sizes.minimum, s.available, w.parts),
                              done, Harm::Readings))
            << Describe(w.frame) << ": a smaller place spares more of the calculator";
    }
}

std::string CaseName(const ::testing::TestParamInfo<ArrangementCase>& info)
{
    const auto& [screen, scale, design, chartFirst] = info.param;
    return std::string("On") + screen.name + "AtScale" + std::to_string(scale) + "With" +
           design.name + (chartFirst ? "ChartFirst" : "DesignFirst");
}

INSTANTIATE_TEST_SUITE_P(BothOrders, Arrangement,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::Values(1, 2, 3),
                                            ::testing::Values(kDesign, kWideDesign),
                                            ::testing::Bool()),
                         CaseName);

} // namespace
