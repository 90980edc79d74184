#include <QString>

#include <gtest/gtest.h>

#include "ParseColour.h"

namespace {

TEST(ParseColour, SixHexDigitsAfterAHashAndNothingElse)
{
    struct Case
    {
        const char* name;
        const char* text;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"red", "#FF0000", 0xFF0000},
        {"lower case", "#00ff7f", 0x00FF7F},
        {"mixed case", "#aBcDeF", 0xABCDEF},
        {"black", "#000000", 0x000000},
        {"white", "#FFFFFF", 0xFFFFFF},
        {"minus sign", "#-00001", std::nullopt},
        {"leading space", "# FFFFF", std::nullopt},
        {"plus sign", "#+FFFFF", std::nullopt},
        {"0x prefix", "#0x00FF", std::nullopt},
        {"trailing space", "#FFFFF ", std::nullopt},
        {"five digits", "#FFFFF", std::nullopt},
        {"seven digits", "#FFFFFFF", std::nullopt},
        {"no hash", "FF0000", std::nullopt},
        {"hash elsewhere", "FF0000#", std::nullopt},
        {"letter past f", "#FF00G0", std::nullopt},
        {"empty", "", std::nullopt},
        {"full-width digit", "#FF000\uFF10", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseColour(QString::fromUtf8(c.text)), c.expected) << c.name;
    }
}

} // namespace
