#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "NumberText.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

TEST(ParseNumber, AcceptsDecimalsAndExponentsRejectsTheRest)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case
    {
        const char* text;
        const QLocale* locale;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"4.7", &english, true, 4.7},
        {"4.7e-6", &english, true, 4.7e-6},
        {"1E3", &english, true, 1000},
        {"  12  ", &english, true, 12},
        {"-.5", &english, true, -0.5},
        {"+2.", &english, true, 2},
        {"\u22123", &english, true, -3}, // typographic minus
        {"1e-300", &english, true, 1e-300},
        {"0", &english, true, 0},
        {"4,7", &german, true, 4.7},
        {"4.7", &german, true, 4.7},
        {"4,7e-6", &german, true, 4.7e-6},
        {"0.1", &english, true, 0.1}, // correctly rounded, not 0.1000000000000001
        {"4,7", &english, false, 0},
        {"", &english, false, 0},
        {"   ", &english, false, 0},
        {"abc", &english, false, 0},
        {"4.7k", &english, false, 0},
        {"1e", &english, false, 0},
        {"e5", &english, false, 0},
        {".", &english, false, 0},
        {"1.2.3", &english, false, 0},
        {"1,000", &german, true, 1.0},  // the comma is the decimal separator there
        {"1.000,5", &german, false, 0}, // and the point is not a group separator
        {"1,000.5", &english, false, 0},
        {"0x10", &english, false, 0},
        {"inf", &english, false, 0},
        {"nan", &english, false, 0},
        {"--1", &english, false, 0},
        {"1e400", &english, false, 0}, // overflows a double
        {"2e300", &english, false, 0}, // outside the range
    };
    for (const auto& c : cases) {
        const ParsedNumber parsed =
            ParseNumber(QString::fromUtf8(c.text), *c.locale, -1e300, 1e300);
        EXPECT_EQ(parsed.ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(parsed.value, c.value) << c.text;
            EXPECT_TRUE(parsed.problem.isEmpty()) << c.text;
        } else {
            EXPECT_FALSE(parsed.problem.isEmpty()) << c.text;
        }
    }
}

TEST(ParseNumber, RangeRefusalSaysTheRange)
{
    const ParsedNumber parsed = ParseNumber("11", QLocale::c(), 0, 10);
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.problem, "Enter a value from 0 to 10.");
}

TEST(FormatNumber, SixSignificantDigitsAndReadableNonFinite)
{
    EXPECT_EQ(FormatNumber(5.032925461578977, 6), "5.03293");
    EXPECT_EQ(FormatNumber(159.15507752443, 6), "159.155");
    EXPECT_EQ(FormatNumber(6.28318, 6), "6.28318");
    EXPECT_EQ(FormatNumber(-2.5, 6), "\u22122.5");
    EXPECT_EQ(FormatNumber(inf, 6), "∞");
    EXPECT_EQ(FormatNumber(-inf, 6), "\u2212∞");
    EXPECT_EQ(FormatNumber(std::nan(""), 6), "NaN");
}

TEST(FormatPowerIndex, PrefixesThenPowersOfTen)
{
    struct Case
    {
        double index;
        const char* unit;
        const char* shown;
    };
    const Case cases[] = {
        {1, "Hz", "kHz"},
        {0, "Ω", "Ω"},
        {-1, "H", "mH"},
        {-2, "F", "µF"},
        {-4, "F", "pF"},
        {2, "Ω", "MΩ"},
        {8, "Hz", "YHz"},
        {-8, "F", "yF"},
        {-10, "F", "×10⁻³⁰ F"},
        {9, "Hz", "×10²⁷ Hz"},
        {0, "", ""},
        {-10, "", "×10⁻³⁰"},
        {inf, "Hz", "∞"},
        {-inf, "F", "\u2212∞"},
        {std::nan(""), "Ω", "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPowerIndex(c.index, QString::fromUtf8(c.unit)), QString::fromUtf8(c.shown))
            << c.index << " " << c.unit;
    }
}

} // namespace
