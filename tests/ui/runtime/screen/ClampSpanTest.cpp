#include <gtest/gtest.h>

#include "ClampSpan.h"
#include "RowNames.h"

namespace {

using row_names::PrintTo;

struct SpanCase
{
    const char* name;
    int start, length, lo, hi;
    int expected;
};

// A room from 100 to 199, both ends in, as a screen's columns are counted.
const SpanCase kSpans[] = {
    {"FitsWhereItIs", 120, 50, 100, 199, 120},
    {"EndsOnTheLastColumn", 150, 50, 100, 199, 150},
    {"OnePastTheEndSlidesBack", 151, 50, 100, 199, 150},
    {"FarPastTheEndSlidesBack", 400, 50, 100, 199, 150},
    {"BeforeTheStartSlidesOn", 20, 50, 100, 199, 100},
    {"AsLongAsTheRoom", 130, 100, 100, 199, 100},
    {"LongerThanTheRoomKeepsItsStartOn", 130, 160, 100, 199, 100},
    {"LongerAndBeforeTheStart", -300, 160, 100, 199, 100},
    {"NegativeRoom", -150, 40, -200, -101, -150},
};

class ClampSpans : public ::testing::TestWithParam<SpanCase>
{
};

TEST_P(ClampSpans, StartNearestTheWantedOneInsideTheRoom)
{
    const SpanCase& c = GetParam();
    EXPECT_EQ(ClampSpan(c.start, c.length, c.lo, c.hi), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Spans, ClampSpans, ::testing::ValuesIn(kSpans),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
