#include <vector>

#include <gtest/gtest.h>

#include "CoverHarm.h"

namespace {

HarmAreas Areas(std::initializer_list<std::pair<Harm, qint64>> areas)
{
    HarmAreas a{};
    for (const auto& [harm, area] : areas) {
        a[static_cast<std::size_t>(harm)] = area;
    }
    return a;
}

// A window's frame and two of its controls, one of them inside the other's
// frame as every control is.
TEST(CoverHarm, EachKindOfPartCountsTheAreaCoveredOfIt)
{
    const std::vector<ScreenPart> parts = {{{0, 0, 100, 50}, Harm::Margin},
                                           {{10, 10, 20, 10}, Harm::Entries},
                                           {{40, 10, 20, 10}, Harm::Readings},
                                           {{200, 0, 100, 100}, Harm::Picture}};
    struct Case
    {
        const char* name;
        QRect window;
        HarmAreas expected;
    };
    const Case cases[] = {
        {"nothing", {100, 60, 50, 50}, {}},
        {"a margin only", {70, 30, 20, 10}, Areas({{Harm::Margin, 200}})},
        {"half an input and its window",
         {20, 0, 15, 50},
         Areas({{Harm::Margin, 750}, {Harm::Entries, 100}, {Harm::Readings, 0}})},
        {"both controls and the picture's corner",
         {0, 0, 210, 10 + 10},
         Areas({{Harm::Margin, 100 * 20},
                {Harm::Entries, 200},
                {Harm::Readings, 200},
                {Harm::Picture, 10 * 20}})},
        {"touching edges cover nothing", {100, 0, 100, 50}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Covered(c.window, parts), c.expected);
    }
}

// Any of a more harmful kind outweighs all of every less harmful kind.
TEST(CoverHarm, TheMostHarmfulKindDecidesFirst)
{
    struct Case
    {
        const char* name;
        HarmAreas a, b;
        Harm least;
        bool aLess;
    };
    const Case cases[] = {
        {"a margin rather than one pixel of an input", Areas({{Harm::Margin, 1000000}}),
         Areas({{Harm::Entries, 1}}), Harm::Margin, true},
        {"the Design window rather than the chart", Areas({{Harm::Window, 5000}}),
         Areas({{Harm::Picture, 10}}), Harm::Margin, true},
        {"the chart rather than a result", Areas({{Harm::Picture, 5000}}),
         Areas({{Harm::Readings, 10}}), Harm::Margin, true},
        {"a result rather than a button", Areas({{Harm::Readings, 5000}}),
         Areas({{Harm::Commands, 10}}), Harm::Margin, true},
        {"equal inputs: the fewer buttons", Areas({{Harm::Entries, 7}, {Harm::Commands, 1}}),
         Areas({{Harm::Entries, 7}, {Harm::Commands, 2}}), Harm::Margin, true},
        {"the same is not less", Areas({{Harm::Readings, 3}}), Areas({{Harm::Readings, 3}}),
         Harm::Margin, false},
        {"below the least kind asked about, margins do not count",
         Areas({{Harm::Readings, 3}, {Harm::Margin, 1}}),
         Areas({{Harm::Readings, 3}, {Harm::Window, 9}}), Harm::Readings, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LessHarm(c.a, c.b, c.least), c.aLess);
        if (c.aLess) {
            EXPECT_FALSE(LessHarm(c.b, c.a, c.least));
        }
    }
}

} // namespace
