#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RowNames.h"
#include "TraceCover.h"

namespace {

using row_names::PrintTo;

const QRectF kArea(10.5, 20.25, 200, 100);
constexpr double kWidth = 2; // a pixel either side of the line's middle

struct CoverCase
{
    const char* name;
    QRectF box;
    bool covered;
};

// A flat line at y 70 from x 20 to 120, a rising one from (130, 110) to
// (150, 30), and a line broken by a point that is not finite between x 160
// and 200 (its parts at y 40 and y 100).
std::vector<std::vector<QPointF>> Lines()
{
    const double nan = std::nan("");
    return {
        {{20, 70}, {70, 70}, {120, 70}},
        {{130, 110}, {150, 30}},
        {{160, 40}, {165, 40}, {nan, nan}, {195, 100}, {200, 100}},
    };
}

const CoverCase kCovers[] = {
    {"AboveTheFlatLine", {40, 55, 30, 13}, false},
    {"OnTheFlatLine", {40, 60, 30, 14}, true},
    {"WithinItsPenBelow", {40, 70.9, 30, 10}, true},
    {"JustPastItsPen", {40, 71.2, 30, 10}, false},
    {"PastItsEnd", {123, 60, 5, 20}, false},
    {"BesideTheRisingLineAtItsFoot", {130, 40, 4, 20}, false},
    {"AcrossTheRisingLine", {138, 60, 6, 20}, true},
    {"OverTheBreak", {168, 55, 25, 30}, false},
    {"OnAPartOfTheBrokenLine", {160, 35, 3, 10}, true},
    {"OutsideThePlot", {230, 60, 20, 20}, false},
};

class TraceCoverOf : public ::testing::TestWithParam<CoverCase>
{
};

TEST_P(TraceCoverOf, SaysWhetherALineRunsThroughABox)
{
    const CoverCase& c = GetParam();
    EXPECT_EQ(TraceCover(kArea, Lines(), kWidth).covers(c.box), c.covered);
}

INSTANTIATE_TEST_SUITE_P(Boxes, TraceCoverOf, ::testing::ValuesIn(kCovers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TraceCover, WithoutLinesOrAPlotCoversNothing)
{
    EXPECT_FALSE(TraceCover().covers({0, 0, 100, 100}));
    EXPECT_FALSE(TraceCover(kArea, {}, kWidth).covers(kArea));
    EXPECT_FALSE(TraceCover(QRectF(0, 0, 0, 0), Lines(), kWidth).covers({40, 60, 30, 14}));
}

} // namespace
