#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LegendRows.h"
#include "RowNames.h"

namespace {

using row_names::PrintTo;

struct RowsCase
{
    const char* name;
    std::vector<double> widths; // of the entries, each 20 high
    double width;               // across which they are laid
    std::vector<int> perRow;
};

constexpr double kGap = 10, kRowGap = 4, kHeight = 20;

// One row centred; wrapped where the next entry does not fit whole; an entry
// wider than the room alone in its row; a row exactly full.
const RowsCase kRows[] = {
    {"OneRowCentred", {50, 60, 70}, 300, {3}},
    {"WrapsWhereTheNextDoesNotFit", {100, 100, 100}, 250, {2, 1}},
    {"EveryNameItsOwnRow", {120, 130, 140}, 200, {1, 1, 1}},
    {"WiderThanTheRoomAlone", {40, 300, 40}, 200, {1, 1, 1}},
    {"ExactlyFull", {95, 95, 50}, 200, {2, 1}},
    {"Nothing", {}, 200, {}},
};

class LegendRowsOf : public ::testing::TestWithParam<RowsCase>
{
};

TEST_P(LegendRowsOf, HoldEachEntryWholeInItsOrderAcrossTheWidth)
{
    const RowsCase& c = GetParam();
    std::vector<QSizeF> sizes;
    for (double w : c.widths) {
        sizes.emplace_back(w, kHeight);
    }
    const std::vector<QRectF> boxes = LegendRows(sizes, c.width, kGap, kRowGap);
    ASSERT_EQ(boxes.size(), sizes.size());
    std::size_t k = 0;
    for (std::size_t row = 0; row < c.perRow.size(); ++row) {
        const double top = static_cast<double>(row) * (kHeight + kRowGap);
        double used = 0;
        for (int n = 0; n < c.perRow[row]; ++n, ++k) {
            SCOPED_TRACE("entry " + std::to_string(k));
            EXPECT_EQ(boxes[k].size(), sizes[k]) << "whole, never cut";
            EXPECT_EQ(boxes[k].top(), top);
            if (n > 0) {
                EXPECT_EQ(boxes[k].left(), boxes[k - 1].right() + kGap) << "in order";
            }
            used += boxes[k].width() + (n > 0 ? kGap : 0);
        }
        const QRectF& first = boxes[k - static_cast<std::size_t>(c.perRow[row])];
        if (used <= c.width) {
            EXPECT_DOUBLE_EQ(first.left(), (c.width - used) / 2) << "row " << row << " centred";
            EXPECT_LE(boxes[k - 1].right(), c.width);
        } else {
            EXPECT_EQ(first.left(), 0.0) << "too wide for any row: from the left";
        }
    }
    EXPECT_EQ(k, boxes.size());
    const double rows = static_cast<double>(c.perRow.size());
    EXPECT_DOUBLE_EQ(RowsHeight(boxes), rows > 0 ? rows * kHeight + (rows - 1) * kRowGap : 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, LegendRowsOf, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
