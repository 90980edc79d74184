#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "EngineeringText.h"
#include "PrefixChoice.h"

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

TEST(ScaleToThousands, MantissaFromOneToBelowAThousand)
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
    };
    for (const auto& c : cases) {
        const ScaledText scaled = ScaleToThousands(c.value, *c.locale, 6);
        EXPECT_EQ(scaled.mantissa, QString::fromUtf8(c.mantissa)) << c.value;
        EXPECT_EQ(scaled.exponent, c.exponent) << c.value;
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
