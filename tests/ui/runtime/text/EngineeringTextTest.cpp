#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "EngineeringText.h"
#include "PrefixChoice.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

TEST(SplitEngineering, MantissaFromOneToBelowAThousand)
{
    struct Case
    {
        double value;
        const QLocale* locale;
        const char* mantissa;
        int exponent;
    };
    const Case cases[] = {
        {2.2e-12, &kEnglish, "2.2", -12},     {2.2000000000000003e-12, &kEnglish, "2.2", -12},
        {1e-5, &kEnglish, "10", -6},          {2.855994e-6, &kGerman, "2,85599", -6},
        {999999.7, &kEnglish, "1", 6},        {-1500, &kEnglish, "\u22121.5", 3},
        {123456789, &kEnglish, "123.457", 6}, {6.28318e-300, &kEnglish, "6.28318", -300},
        {5e-324, &kEnglish, "4.94066", -324}, {0.0, &kEnglish, "0", 0},
        {-0.0, &kEnglish, "\u22120", 0},      {999.9995993307061, &kEnglish, "1", 3},
        {999.9994, &kGerman, "999,999", 0},   {-999999.5, &kEnglish, "\u22121", 6},
    };
    for (const auto& c : cases) {
        const EngineeringSplit split = SplitEngineering(c.value, *c.locale, 6);
        EXPECT_EQ(split.mantissa, QString::fromUtf8(c.mantissa)) << c.value;
        EXPECT_EQ(3 * split.index, c.exponent) << c.value;
    }
}

// A value held as mantissa and index, as the core splits it, reads as the value
// itself: the mantissa is rounded to the digits shown, and one that rounds to
// 1000 carries into the next power.
TEST(SplitEngineering, APairCarriesAMantissaThatRoundsToAThousand)
{
    struct Case
    {
        const char* name;
        double mantissa, index;
        int digits;
        const char* shown;
        double shownIndex;
    };
    const Case cases[] = {
        {"resonance_just_below_a_kilohertz", 999.9995993307061, 0, 6, "1", 1},
        {"stays_below_the_carry", 999.9994, 0, 6, "999.999", 0},
        {"three_digits", 999.7, 0, 3, "1", 1},
        {"seventeen_digits_keep_it", 999.9995993307061, 0, 17, "999.99959933070613", 0},
        {"core_mantissa_just_below_one", 0.99999999999999989, 1, 6, "1", 1},
        {"ordinary", 5.032925461578977, 1, 6, "5.03293", 1},
        {"from_milli_to_none", 999.99999, -1, 6, "1", 0},
        {"past_the_last_prefix", 999.99996, 8, 6, "1", 9},
        {"beyond_the_prefixes", 3.3, -10, 6, "3.3", -10},
        {"negative", -999.9999, 0, 6, "\u22121", 1},
        {"zero_keeps_its_index", 0.0, 2, 6, "0", 2},
        {"one_digit", 96, 0, 1, "100", 0},
    };
    for (const Case& c : cases) {
        const EngineeringSplit split = SplitEngineering(c.mantissa, c.index, kEnglish, c.digits);
        EXPECT_EQ(split.mantissa.toStdString(), c.shown) << c.name;
        EXPECT_EQ(split.index, c.shownIndex) << c.name;
    }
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

TEST(EngineeringQuantity, PrefixWithinTheirRangePowerBeyond)
{
    EXPECT_EQ(EngineeringQuantity(2.2e-6 * 1e-6, "F", kEnglish), "2.2 pF");
    EXPECT_EQ(EngineeringQuantity(1e-6 * 1e-3, "H", kEnglish), "1 nH");
    EXPECT_EQ(EngineeringQuantity(1e6 * 1e3, "Hz", kGerman), "1 GHz");
    EXPECT_EQ(EngineeringQuantity(4.7, "Ω", kGerman), "4,7 Ω");
    EXPECT_EQ(EngineeringQuantity(1e-30, "F", kEnglish), "1 ×10⁻³⁰ F");
    EXPECT_EQ(EngineeringQuantity(std::numeric_limits<double>::infinity(), "F", kEnglish), "∞ F");
    EXPECT_EQ(EngineeringQuantity(999.9996e-3, "H", kEnglish), "1 H");
    EXPECT_EQ(EngineeringQuantity(-0.0, "F", kEnglish), "0 F");
}

TEST(PrefixForValue, TheLargestPowerAtOrBelowTheValue)
{
    const QList<int> capacitance{-12, -9, -6, -3};
    EXPECT_EQ(PrefixForValue(2.2e-6, capacitance), -6);
    EXPECT_EQ(PrefixForValue(999e-9, capacitance), -9);
    EXPECT_EQ(PrefixForValue(-4.7e-12, capacitance), -12);
    EXPECT_EQ(PrefixForValue(1e-15, capacitance), -12);
    EXPECT_EQ(PrefixForValue(10, capacitance), -3);
    EXPECT_EQ(PrefixForValue(1, {}), 0);
}

TEST(ShiftDecimal, GivesWhatTypingTheShiftedDigitsGives)
{
    EXPECT_EQ(ShiftDecimal(2.2e-6, -6), 2.2);
    EXPECT_EQ(ShiftDecimal(0.7, -3), 700.0);
    EXPECT_NE(0.7 / 1e-3, 700.0) << "the division this avoids is not exact";
    EXPECT_EQ(ShiftDecimal(0.5, -3), 500.0);
    EXPECT_EQ(ShiftDecimal(3.3e-7, -9), 330.0);
    EXPECT_EQ(ShiftDecimal(-15915.5, 3), -15.9155);
    EXPECT_EQ(ShiftDecimal(1e-300, -300), 1.0);
    EXPECT_EQ(ShiftDecimal(-1e300, -24), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ShiftDecimal(1e-300, 24), 0.0);
    EXPECT_TRUE(std::signbit(ShiftDecimal(-1e-300, 24)));
}

} // namespace
