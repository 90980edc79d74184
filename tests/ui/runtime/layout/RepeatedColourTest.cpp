#include <vector>

#include <gtest/gtest.h>

#include "RepeatedColour.h"

namespace {

TEST(RepeatedColour, FirstStateThatRepeatsAnEarlierColour)
{
    struct Case
    {
        const char* name;
        std::vector<int> colours;
        std::optional<std::size_t> expected;
    };
    const Case cases[] = {
        {"no states", {}, std::nullopt},
        {"green and red", {0x00FF00, 0xFF0000}, std::nullopt},
        {"red twice", {0xFF0000, 0x00FF00, 0xFF0000}, 2},
        {"first of two repeats", {1, 2, 2, 1}, 2},
        {"black twice", {0x000000, 0x000000}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstRepeatedColour(c.colours), c.expected) << c.name;
    }
}

} // namespace
