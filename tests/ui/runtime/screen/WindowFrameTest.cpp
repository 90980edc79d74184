#include <ostream>

#include <gtest/gtest.h>

#include "RowNames.h"
#include "WindowFrame.h"

// Sides print as numbers in a failure, not as their bytes.
static void PrintTo(const QMargins& m, std::ostream* os)
{
    *os << "(" << m.left() << ", " << m.top() << ", " << m.right() << ", " << m.bottom() << ")";
}

namespace {

using row_names::PrintTo;

struct MarginsCase
{
    const char* name;
    QMargins pixels;
    qreal scale;
    QMargins units;
};

// Each side takes the fewest whole units whose pixels cover it, where Qt's
// nearest unit would leave a part of the frame outside the window's frame.
const MarginsCase kMargins[] = {
    {"ScaleOneKeepsPixels", {1, 23, 1, 4}, 1.0, {1, 23, 1, 4}},
    {"OnePixelAtScaleThreeIsAUnit", {1, 22, 1, 1}, 3.0, {1, 8, 1, 1}},
    {"WholeUnitsAtScaleThree", {3, 24, 3, 6}, 3.0, {1, 8, 1, 2}},
    {"JustOverAUnitAtScaleThree", {4, 25, 4, 7}, 3.0, {2, 9, 2, 3}},
    {"HalfAUnitAtScaleTwo", {1, 21, 1, 1}, 2.0, {1, 11, 1, 1}},
    {"ATwoPixelBorderAtScaleOneAndAHalf", {2, 2, 2, 2}, 1.5, {2, 2, 2, 2}},
    {"WholeAtScaleOneAndAHalf", {3, 30, 3, 3}, 1.5, {2, 20, 2, 2}},
    {"NoFrame", {0, 0, 0, 0}, 3.0, {0, 0, 0, 0}},
    {"BelowOneScale", {1, 20, 1, 1}, 0.5, {2, 40, 2, 2}},
};

class FrameMargins : public ::testing::TestWithParam<MarginsCase>
{
};

TEST_P(FrameMargins, EachSideTheFewestUnitsThatCoverIt)
{
    const MarginsCase& c = GetParam();
    EXPECT_EQ(FrameMarginsInUnits(c.pixels, c.scale), c.units);
}

INSTANTIATE_TEST_SUITE_P(Scales, FrameMargins, ::testing::ValuesIn(kMargins),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
