#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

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
    EXPECT_EQ(parsed.problem, "Too large: enter a value from 0 to 10.");
}

// The message must say what is actually wrong: a value too close to zero is not
// outside a range of ±1e300.
TEST(ParseNumber, RangeMessagesAreTrue)
{
    struct Case
    {
        const char* name;
        const char* text;
        double minimum;
        const char* saying;
    };
    const Case cases[] = {
        {"overflow", "1e400", -1e300, "Too large: enter a value from \u22121e+300 to 1e+300."},
        {"negative_overflow", "-1e400", -1e300,
         "Too low: enter a value from \u22121e+300 to 1e+300."},
        {"above_range", "2e300", -1e300, "Too large"},
        {"below_range", "-2e300", -1e300, "Too low"},
        {"underflow", "1e-400", -1e300,
         "Too small: the smallest nonzero magnitude is 2.2e-308; enter 0 or a larger value."},
        {"negative_underflow", "-1e-400", -1e300, "smallest nonzero magnitude"},
        {"subnormal", "4e-320", -1e300, "smallest nonzero magnitude"},
        {"just_below_normal", "2.2250738585072011e-308", -1e300, "smallest nonzero magnitude"},
        {"tiny_outside_positive_range", "1e-400", 1, "Too low: enter a value from 1 to"},
        {"huge_exponent", "1e99999999999999999999", -1e300, "Too large"},
        {"huge_negative_exponent", "1e-99999999999999999999", -1e300, "smallest nonzero"},
        {"many_digits_then_tiny", "123456789e-330", -1e300, "smallest nonzero"},
        // Found by fuzzing: the decimal order plus the largest long long overflowed.
        {"largest_long_long_exponent", "581e9223372036854775807", -1e300, "Too large"},
        {"smallest_long_long_exponent", "0.0001e-9223372036854775808", -1e300, "smallest nonzero"},
    };
    for (const auto& c : cases) {
        const ParsedNumber parsed =
            ParseNumber(QString::fromUtf8(c.text), QLocale::c(), c.minimum, 1e300);
        EXPECT_FALSE(parsed.ok) << c.name;
        EXPECT_TRUE(parsed.problem.contains(QString::fromUtf8(c.saying)))
            << c.name << ": " << parsed.problem.toStdString();
    }
    const ParsedNumber smallestNormal =
        ParseNumber("2.2250738585072014e-308", QLocale::c(), -1e300, 1e300);
    EXPECT_TRUE(smallestNormal.ok);
    EXPECT_EQ(smallestNormal.value, std::numeric_limits<double>::min());
    const ParsedNumber zeroWithHugeExponent = ParseNumber("0e-999", QLocale::c(), -1e300, 1e300);
    EXPECT_TRUE(zeroWithHugeExponent.ok);
    EXPECT_EQ(zeroWithHugeExponent.value, 0.0);
}

// A text the locale reads one way and many people another is refused, never guessed.
TEST(ParseNumber, LocaleMarksAreNeverGuessed)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case
    {
        const char* name;
        const char* text;
        const QLocale* locale;
        bool ok;
        double value;
        const char* saying; // part of the message, when refused
    };
    const Case cases[] = {
        {"de_comma_decimal", "4,7", &german, true, 4.7, ""},
        {"de_point_decimal", "4.7", &german, true, 4.7, ""},
        {"de_point_four_decimals", "1.0000", &german, true, 1.0, ""},
        {"de_point_leading_zero", "0.500", &german, true, 0.5, ""},
        {"de_point_with_exponent", "1.000e3", &german, true, 1000, ""},
        {"de_comma_three_decimals", "1,000", &german, true, 1.0, ""},
        {"de_point_thousands", "1.000", &german, false, 0,
         "1.000 could mean 1 or 1000: write 1 or 1000"},
        {"de_point_thousands_fraction", "1.500", &german, false, 0, "could mean 1,5 or 1500"},
        {"de_negative_thousands", "-12.345", &german, false, 0, "could mean -12,345 or -12345"},
        {"de_grouped_with_decimal", "1.000,5", &german, false, 0,
         "1.000,5 groups its digits: write 1000,5"},
        {"de_grouped_millions", "1.000.000", &german, false, 0, "write 1000000"},
        {"de_two_commas", "1,0,0", &german, false, 0, "more than one decimal mark"},
        {"en_point_decimal", "1.5", &english, true, 1.5, ""},
        {"en_point_three_decimals", "1.000", &english, true, 1.0, ""},
        {"en_comma_thousands", "1,000", &english, false, 0,
         "1,000 could mean 1 or 1000: write 1 or 1000"},
        {"en_comma_not_decimal", "1,5", &english, false, 0,
         "the comma is not a decimal mark here: write 1.5"},
        {"en_grouped_with_decimal", "1,000.5", &english, false, 0, "write 1000.5"},
        {"en_bad_grouping", "1,00,000", &english, false, 0, "more than one decimal mark"},
        {"en_two_points", "1.2.3", &english, false, 0, "more than one decimal mark"},
    };
    for (const auto& c : cases) {
        const ParsedNumber parsed =
            ParseNumber(QString::fromUtf8(c.text), *c.locale, -1e300, 1e300);
        EXPECT_EQ(parsed.ok, c.ok) << c.name << ": " << parsed.problem.toStdString();
        if (c.ok) {
            EXPECT_EQ(parsed.value, c.value) << c.name;
        } else {
            EXPECT_TRUE(parsed.problem.contains(QString::fromUtf8(c.saying)))
                << c.name << ": " << parsed.problem.toStdString();
        }
    }
}

TEST(FormatInputNumber, ShortestTextInTheLocale)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case
    {
        const char* name;
        double value;
        const QLocale* locale;
        const char* shown;
    };
    const Case cases[] = {
        {"tenth", 0.1, &english, "0.1"},
        {"negative_zero", -0.0, &english, "-0"},
        {"zero", 0.0, &english, "0"},
        {"largest_entered", 1e300, &english, "1e300"},
        {"small_exponent", 4.7e-6, &english, "4.7e-6"},
        {"german_decimal", 4.7, &german, "4,7"},
        {"german_thousands_with_fraction", 1234.5, &german, "1234,5"},
        {"seventeen_digits", 0.30000000000000004, &english, "0.30000000000000004"},
        {"negative", -2.5, &german, "-2,5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatInputNumber(c.value, *c.locale), QString::fromUtf8(c.shown)) << c.name;
    }
}

// What an input shows must read back as the very value it holds, sign of zero included.
TEST(FormatInputNumber, ReadsBackBitForBit)
{
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.1,
                                  -0.1,
                                  1.0 / 3.0,
                                  1e300,
                                  -1e300,
                                  std::nextafter(1e300, 0.0),
                                  std::numeric_limits<double>::min(),
                                  -std::numeric_limits<double>::min(),
                                  std::nextafter(std::numeric_limits<double>::min(), 1.0),
                                  1.234,
                                  1000,
                                  123456789012345678.0,
                                  4.7e-6,
                                  6.28318};
    std::mt19937_64 random(12);
    while (values.size() < 3000) {
        const double v = std::bit_cast<double>(random());
        if (std::isnormal(v) && std::abs(v) <= 1e300) {
            values.push_back(v);
        }
    }
    const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::French, QLocale::France), QLocale::c()};
    for (const QLocale& locale : locales) {
        int mismatches = 0;
        for (double v : values) {
            const QString shown = FormatInputNumber(v, locale);
            const ParsedNumber back = ParseNumber(shown, locale, -1e300, 1e300);
            const bool same = back.ok && std::bit_cast<std::uint64_t>(back.value) ==
                                             std::bit_cast<std::uint64_t>(v);
            if (!same && ++mismatches <= 5) {
                ADD_FAILURE() << locale.name().toStdString() << ": " << shown.toStdString()
                              << " -> " << back.problem.toStdString();
            }
        }
        EXPECT_EQ(mismatches, 0) << locale.name().toStdString();
    }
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

} // namespace
