#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "ReadoutText.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
const double nan = std::nan("");

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

struct Expected
{
    const char* number;
    const char* unit;
    const char* text;
    const char* explanation; // part of it; "" when there must be none
};

void ExpectShown(const ReadoutText& shown, const Expected& e, const char* name)
{
    EXPECT_EQ(shown.number, QString::fromUtf8(e.number)) << name;
    EXPECT_EQ(shown.unit, QString::fromUtf8(e.unit)) << name;
    EXPECT_EQ(shown.text, QString::fromUtf8(e.text)) << name;
    if (*e.explanation == '\0') {
        EXPECT_TRUE(shown.explanation.isEmpty()) << name;
    } else {
        EXPECT_TRUE(shown.explanation.contains(QString::fromUtf8(e.explanation)))
            << name << ": " << shown.explanation.toStdString();
    }
}

TEST(PresentSplit, EachPairReadsAsWhatItMeans)
{
    struct Case
    {
        const char* name;
        double mantissa, index;
        const char* unit;
        const QLocale* locale;
        Expected shown;
    };
    const Case cases[] = {
        {"exact_zero", nan, -inf, "Ω", &kEnglish, {"0", "Ω", "0 Ω", ""}},
        {"infinite", nan, inf, "Hz", &kEnglish, {"∞", "Hz", "∞ Hz", "infinite"}},
        {"undefined",
         nan,
         nan,
         "Ω",
         &kEnglish,
         {"undefined", "", "undefined", "no defined value: the result is negative or not"}},
        {"finite", 5.032925461578977, 1, "Hz", &kEnglish, {"5.03293", "kHz", "5.03293 kHz", ""}},
        {"finite_german",
         5.032925461578977,
         1,
         "Hz",
         &kGerman,
         {"5,03293", "kHz", "5,03293 kHz", ""}},
        {"no_prefix", 159.15507752443, 0, "Ω", &kEnglish, {"159.155", "Ω", "159.155 Ω", ""}},
        {"beyond_prefixes", 3.3, -10, "F", &kEnglish, {"3.3", "×10⁻³⁰ F", "3.3 ×10⁻³⁰ F", ""}},
        {"finite_mantissa_nan_index",
         1.0,
         nan,
         "Ω",
         &kEnglish,
         {"undefined", "", "undefined", "no defined value"}},
        {"nan_mantissa_finite_index",
         nan,
         2,
         "Ω",
         &kEnglish,
         {"undefined", "", "undefined", "no defined value"}},
        {"infinite_mantissa",
         inf,
         1,
         "Ω",
         &kEnglish,
         {"undefined", "", "undefined", "no defined value"}},
    };
    for (const auto& c : cases) {
        ExpectShown(PresentSplit(c.mantissa, c.index, QString::fromUtf8(c.unit), *c.locale),
                    c.shown, c.name);
    }
}

TEST(PresentValue, PlainNumbersKeepTheirSign)
{
    struct Case
    {
        const char* name;
        double value;
        const QLocale* locale;
        Expected shown;
    };
    const Case cases[] = {
        {"negative", -6.283180000000001, &kEnglish, {"\u22126.28318", "", "\u22126.28318", ""}},
        {"german", 0.5, &kGerman, {"0,5", "", "0,5", ""}},
        {"large", 1.5e20, &kEnglish, {"150", "×10¹⁸", "150 ×10¹⁸", ""}},
        {"small_negative_exponent", 2e-7, &kEnglish, {"200", "×10⁻⁹", "200 ×10⁻⁹", ""}},
        {"q_of_a_megohm", 2.855994e-06, &kGerman, {"2,85599", "×10⁻⁶", "2,85599 ×10⁻⁶", ""}},
        {"q_near_the_smallest",
         6.28318e-300,
         &kEnglish,
         {"6.28318", "×10⁻³⁰⁰", "6.28318 ×10⁻³⁰⁰", ""}},
        {"negative_large", -1e6, &kEnglish, {"\u22121", "×10⁶", "\u22121 ×10⁶", ""}},
        {"rounds_up_a_power", 999999.7, &kEnglish, {"1", "×10⁶", "1 ×10⁶", ""}},
        {"largest_plain", 999999.4, &kEnglish, {"999999", "", "999999", ""}},
        {"smallest_plain", 0.0001, &kEnglish, {"0.0001", "", "0.0001", ""}},
        {"just_below_plain", 9.99999e-5, &kEnglish, {"99.9999", "×10⁻⁶", "99.9999 ×10⁻⁶", ""}},
        {"zero", 0.0, &kEnglish, {"0", "", "0", ""}},
        {"positive_infinity", inf, &kEnglish, {"∞", "", "∞", "infinite"}},
        {"negative_infinity", -inf, &kEnglish, {"\u2212∞", "", "\u2212∞", "infinite"}},
        {"not_a_number", nan, &kEnglish, {"undefined", "", "undefined", "not a number"}},
    };
    for (const auto& c : cases) {
        ExpectShown(PresentValue(c.value, {}, *c.locale), c.shown, c.name);
    }
}

TEST(PresentInput, NumberAsTypedWithTheChosenMultiplier)
{
    ExpectShown(PresentInput(4.7, 3, "Ω", kEnglish), {"4.7", "kΩ", "4.7 kΩ", ""}, "kilo");
    ExpectShown(PresentInput(-0.0, -9, "F", kGerman), {"-0", "nF", "-0 nF", ""}, "negative_zero");
    ExpectShown(PresentInput(0.1, 0, "Hz", kGerman), {"0,1", "Hz", "0,1 Hz", ""}, "no_prefix");
}

// No text a read-out shows may be wider than the texts it was sized for.
TEST(LongestReadoutTexts, CoverEveryTextShown)
{
    const auto longest = [](const QList<QString>& texts) {
        qsizetype n = 0;
        for (const QString& t : texts) {
            n = std::max(n, t.size());
        }
        return n;
    };
    for (const QLocale* locale : {&kEnglish, &kGerman}) {
        const QList<QString> mantissaTexts = LongestReadoutTexts(ReadoutKind::Mantissa, *locale);
        EXPECT_TRUE(mantissaTexts.contains("undefined"));
        for (ReadoutKind kind : {ReadoutKind::Mantissa, ReadoutKind::Value, ReadoutKind::Percent}) {
            EXPECT_TRUE(LongestReadoutTexts(kind, *locale).contains(PresentNone({}).number));
        }
        EXPECT_TRUE(
            mantissaTexts.contains(locale == &kEnglish ? "\u2212999.999" : "\u2212999,999"));
        const QList<QString> valueTexts = LongestReadoutTexts(ReadoutKind::Value, *locale);
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> mantissas(1.0, 1000.0);
        std::uniform_real_distribution<double> exponents(-307.0, 308.0);
        for (int k = 0; k < 2000; ++k) {
            const double m = -mantissas(random);
            EXPECT_LE(PresentSplit(m, 0, "Ω", *locale).number.size(), longest(mantissaTexts)) << m;
            const double v = -std::pow(10.0, exponents(random));
            EXPECT_LE(PresentValue(v, {}, *locale).text.size(), longest(valueTexts)) << v;
            const double w = v * 1e-303 / std::pow(10.0, exponents(random) + 308.0);
            EXPECT_LE(PresentValue(w, {}, *locale).text.size(), longest(valueTexts)) << w;
        }
        EXPECT_LE(PresentSplit(-999.9999, 0, "Ω", *locale).number.size(), longest(mantissaTexts));
    }
}

TEST(CopyText, ValueWithPrefixAndUnit)
{
    EXPECT_EQ(CopyText(PresentSplit(5.032925461578977, 1, "Hz", kEnglish)), "5.03293 kHz");
    EXPECT_EQ(CopyText(PresentSplit(5.032925461578977, 1, "Hz", kGerman)), "5,03293 kHz");
    EXPECT_EQ(CopyText(PresentSplit(nan, -inf, "Ω", kEnglish)), "0 Ω");
    // An ASCII minus, which spreadsheets read as a number.
    EXPECT_EQ(CopyText(PresentValue(-6.28318, {}, kEnglish)), "-6.28318");
    EXPECT_EQ(CopyText(PresentSplit(nan, nan, "Ω", kEnglish)), "undefined");
}

TEST(CopyTable, OneTabSeparatedRowPerQuantity)
{
    ReadoutText resonance = PresentSplit(5.032925461578977, 1, "Hz", kEnglish);
    resonance.exact = ExactText(5032.925461578977, kEnglish);
    ReadoutText q = PresentValue(-15707963.267948966, {}, kEnglish);
    q.exact = ExactText(-15707963.267948966, kEnglish);
    const QList<std::pair<QString, ReadoutText>> rows = {
        {"Resistance", PresentInput(4.7, 3, "Ω", kEnglish)},
        {"Resonant frequency", resonance},
        {"Inductive reactance", PresentSplit(nan, -inf, "Ω", kEnglish)},
        {"Quality factor", q},
        {"Odd\tname\nhere", PresentSplit(nan, nan, "Ω", kEnglish)},
    };
    EXPECT_EQ(CopyTable(rows), "Resistance\t4.7\tkΩ\t\n"
                               "Resonant frequency\t5.03293\tkHz\t5032.925461578977\n"
                               "Inductive reactance\t0\tΩ\t\n"
                               "Quality factor\t-15.708\t×10⁶\t-15707963.267948966\n"
                               "Odd name here\tundefined\t\t\n");
    EXPECT_EQ(CopyTable({}), "");
}

// The exact column: the shortest digits that read back as the value, which a
// spreadsheet of the same locale reads as a number.
TEST(ExactText, ShortestDigitsThatReadBackWithTheLocalesMark)
{
    struct Case
    {
        double value;
        const char *english, *german;
    };
    const Case cases[] = {
        {5032.925461578977, "5032.925461578977", "5032,925461578977"},
        {2.533033870180996e-05, "2.533033870180996e-5", "2,533033870180996e-5"},
        {0.001, "0.001", "0,001"},
        {1e300, "1e300", "1e300"},
        {-15707963.267948966, "-15707963.267948966", "-15707963,267948966"},
        {-0.0, "-0", "-0"},
        {inf, "", ""},
        {-inf, "", ""},
        {nan, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExactText(c.value, kEnglish), QString::fromUtf8(c.english)) << c.english;
        EXPECT_EQ(ExactText(c.value, kGerman), QString::fromUtf8(c.german)) << c.german;
    }
}

// A value that is not there has no number, no unit, and the explanation it is given.
TEST(PresentNone, ReadsNoneWithTheExplanationGiven)
{
    ExpectShown(PresentNone(QStringLiteral("No part above.")),
                {"none", "", "none", "No part above."}, "none");
    EXPECT_EQ(CopyText(PresentNone(QStringLiteral("No part above."))), QStringLiteral("none"));
    EXPECT_EQ(CopyTable({{QStringLiteral("Standard capacitance above"), PresentNone({})}}),
              QStringLiteral("Standard capacitance above\tnone\t\t\n"));
}

TEST(PresentPercent, SignAndTwoDecimals)
{
    struct Case
    {
        double value;
        Expected english, german;
    };
    const Case cases[] = {
        {3.2249, {"+3.22", "%", "+3.22 %", ""}, {"+3,22", "%", "+3,22 %", ""}},
        {-3.1413, {"−3.14", "%", "−3.14 %", ""}, {"−3,14", "%", "−3,14 %", ""}},
        {0.004, {"0.00", "%", "0.00 %", ""}, {"0,00", "%", "0,00 %", ""}},
        {-0.004, {"0.00", "%", "0.00 %", ""}, {"0,00", "%", "0,00 %", ""}},
        {-100, {"−100.00", "%", "−100.00 %", ""}, {"−100,00", "%", "−100,00 %", ""}},
        {inf, {"∞", "%", "∞ %", "infinite"}, {"∞", "%", "∞ %", "infinite"}},
        {nan,
         {"undefined", "", "undefined", "no defined value"},
         {"undefined", "", "undefined", "no defined value"}},
    };
    for (const Case& c : cases) {
        ExpectShown(PresentPercent(c.value, kEnglish), c.english, c.english.text);
        ExpectShown(PresentPercent(c.value, kGerman), c.german, c.german.text);
    }
    EXPECT_EQ(CopyText(PresentPercent(-3.1413, kEnglish)), QStringLiteral("-3.14 %"));
}

} // namespace
