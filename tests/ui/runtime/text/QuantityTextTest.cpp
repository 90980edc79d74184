#include <algorithm>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "NumberText.h"
#include "QuantityText.h"

namespace {

const QuantityInput kResistance{"Resistance", "Ω", "ohm", {-3, 0, 3, 6}, true};
const QuantityInput kInductance{"Inductance", "H", "henry", {-9, -6, -3, 0}};
const QuantityInput kCapacitance{"Capacitance", "F", "farad", {-12, -9, -6, -3}};
const QuantityInput kFrequency{"Frequency", "Hz", "hertz", {0, 3, 6, 9}};
const QuantityInput kGigahertz{"Frequency", "Hz", "hertz", {9, 12, 15, 18, 21, 24}};

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

constexpr std::optional<int> kKept = std::nullopt; // no prefix typed: the multiplier stays

TEST(ParseQuantity, AcceptedFormsGiveTheNumberAsTypedAndThePrefix)
{
    struct Case
    {
        const char* name;
        const char* text;
        const QuantityInput* input;
        double number;
        std::optional<int> prefix;
    };
    const Case cases[] = {
        {"plain", "4.7", &kResistance, 4.7, kKept},
        {"exponent", "4.7e-6", &kInductance, 4.7e-6, kKept},
        {"kilo", "4.7k", &kResistance, 4.7, 3},
        {"kilo_after_space", "4.7 k", &kResistance, 4.7, 3},
        {"kilo_uppercase", "4.7K", &kResistance, 4.7, 3},
        {"nano", "100n", &kCapacitance, 100, -9},
        {"micro_u", "2.2u", &kCapacitance, 2.2, -6},
        {"micro_U", "2.2U", &kCapacitance, 2.2, -6},
        {"micro_sign", "2.2\u00b5", &kCapacitance, 2.2, -6},
        {"greek_mu", "2.2\u03bc", &kCapacitance, 2.2, -6},
        {"mega", "1M", &kResistance, 1, 6},
        {"milli", "1m", &kResistance, 1, -3},
        {"spice_meg", "1meg", &kResistance, 1, 6},
        {"spice_MEG", "1MEG", &kFrequency, 1, 6},
        {"spice_Meg_with_unit", "1Meg ohm", &kResistance, 1, 6},
        {"code_kilo", "4k7", &kResistance, 4.7, 3},
        {"code_micro", "2u2", &kCapacitance, 2.2, -6},
        {"code_nano", "2n2", &kCapacitance, 2.2, -9},
        {"code_mega", "2M2", &kResistance, 2.2, 6},
        {"code_resistor", "1R5", &kResistance, 1.5, 0},
        {"code_resistor_no_integer", "R47", &kResistance, 0.47, 0},
        {"code_with_unit", "4k7Ω", &kResistance, 4.7, 3},
        {"code_negative", "-4k7", &kResistance, -4.7, 3},
        {"prefix_and_symbol", "4.7 kΩ", &kResistance, 4.7, 3},
        {"ohm_sign", "4.7 k\u2126", &kResistance, 4.7, 3},
        {"prefix_and_name", "4.7kohm", &kResistance, 4.7, 3},
        {"name_plural_any_case", "4.7 kOhms", &kResistance, 4.7, 3},
        {"mega_name", "2 megohm", &kResistance, 2, 6},
        {"milli_name", "2 mohm", &kResistance, 2, -3},
        {"unit_alone", "4.7 Ω", &kResistance, 4.7, 0},
        {"nano_farad", "100 nF", &kCapacitance, 100, -9},
        {"milli_farad_lowercase", "1mf", &kCapacitance, 1, -3},
        {"kilo_hertz", "1 kHz", &kFrequency, 1, 3},
        {"kilo_hertz_lowercase", "1khz", &kFrequency, 1, 3},
        {"mega_hertz", "10MHz", &kFrequency, 10, 6},
        {"hertz_name", "50 hertz", &kFrequency, 50, 0},
        {"micro_henry", "10uH", &kInductance, 10, -6},
        {"milli_henry", "2.2 mH", &kInductance, 2.2, -3},
        {"henry_alone_lowercase", "1 h", &kInductance, 1, 0},
        {"henries", "3 henries", &kInductance, 3, 0},
        {"pasted_with_spaces", "  4.7 µF  ", &kCapacitance, 4.7, -6},
        {"pasted_non_breaking", "\u00a04.7\u00a0µF\u00a0", &kCapacitance, 4.7, -6},
        {"typographic_minus", "\u22122.5k", &kResistance, -2.5, 3},
        {"exponent_and_prefix", "1e3k", &kResistance, 1000, 3},
        {"negative_zero", "-0", &kCapacitance, -0.0, kKept},
        {"code_resistor_trailing", "470R", &kResistance, 470, 0},
        {"code_resistor_trailing_lowercase", "47r", &kResistance, 47, 0},
        {"code_resistor_zero_integer", "0R47", &kResistance, 0.47, 0},
    };
    for (const auto& c : cases) {
        const ParsedQuantity parsed = ParseQuantity(QString::fromUtf8(c.text), kEnglish, *c.input);
        ASSERT_TRUE(parsed.ok) << c.name << ": " << parsed.problem.toStdString();
        EXPECT_EQ(parsed.number, c.number) << c.name;
        EXPECT_EQ(std::signbit(parsed.number), std::signbit(c.number)) << c.name;
        EXPECT_EQ(parsed.prefix, c.prefix) << c.name;
        EXPECT_TRUE(parsed.problem.isEmpty()) << c.name;
    }
}

TEST(ParseQuantity, GermanLocaleReadsCommaAndPointBeforeAPrefix)
{
    struct Case
    {
        const char* name;
        const char* text;
        double number;
        std::optional<int> prefix;
    };
    const Case cases[] = {
        {"comma", "4,7k", 4.7, 3},
        {"point", "4.7 kΩ", 4.7, 3},
        {"comma_unit", "2,2 µF", 2.2, -6},
    };
    for (const auto& c : cases) {
        const QuantityInput& input = c.prefix == -6 ? kCapacitance : kResistance;
        const ParsedQuantity parsed = ParseQuantity(QString::fromUtf8(c.text), kGerman, input);
        ASSERT_TRUE(parsed.ok) << c.name << ": " << parsed.problem.toStdString();
        EXPECT_EQ(parsed.number, c.number) << c.name;
        EXPECT_EQ(parsed.prefix, c.prefix) << c.name;
    }
}

// A value in its base unit takes the multiplier that puts its number from 1 to
// below 1000 where the list has one, and its number is exactly what typing the
// rewritten digits gives (2.2, not 2.2e-6 / 1e-6).
TEST(ParseQuantity, BaseUnitChoosesTheMultiplierAndRewritesTheNumber)
{
    struct Case
    {
        const char* name;
        const char* text;
        const QuantityInput* input;
        const QLocale* locale;
        double number;
        std::optional<int> prefix;
    };
    const Case cases[] = {
        {"farads_with_exponent", "2.2e-6 F", &kCapacitance, &kEnglish, 2.2, -6},
        {"farads_unspaced", "1e-6F", &kCapacitance, &kEnglish, 1, -6},
        {"farads_named", "1.5e-9 farads", &kCapacitance, &kEnglish, 1.5, -9},
        {"farads_plain_decimal", "0.00000033 F", &kCapacitance, &kEnglish, 330, -9},
        {"farads_german", "2,2e-6 F", &kCapacitance, &kGerman, 2.2, -6},
        {"negative_farads", "-4.7e-12 F", &kCapacitance, &kEnglish, -4.7, -12},
        {"below_the_smallest_prefix", "1e-15 F", &kCapacitance, &kEnglish, 0.001, -12},
        {"above_the_largest_prefix", "1 F", &kCapacitance, &kEnglish, 1000, -3},
        {"henry_to_millihenry", "0.5 H", &kInductance, &kEnglish, 500, -3},
        {"henry_stays", "2 H", &kInductance, &kEnglish, 2, 0},
        {"hertz_to_megahertz", "1e6 Hz", &kFrequency, &kEnglish, 1, 6},
        {"hertz_to_kilohertz", "15915.5 Hz", &kFrequency, &kEnglish, 15.9155, 3},
        {"ohms_to_kilohms", "4700 Ω", &kResistance, &kEnglish, 4.7, 3},
        {"ohms_to_milliohms", "0.47 ohm", &kResistance, &kEnglish, 470, -3},
        {"zero_keeps_the_multiplier", "0 F", &kCapacitance, &kEnglish, 0, kKept},
    };
    for (const auto& c : cases) {
        const ParsedQuantity parsed = ParseQuantity(QString::fromUtf8(c.text), *c.locale, *c.input);
        ASSERT_TRUE(parsed.ok) << c.name << ": " << parsed.problem.toStdString();
        EXPECT_EQ(std::bit_cast<std::uint64_t>(parsed.number),
                  std::bit_cast<std::uint64_t>(c.number))
            << c.name << ": " << parsed.number;
        EXPECT_EQ(parsed.prefix, c.prefix) << c.name;
    }
}

// Each refusal names what the input offers, so the user can put it right.
TEST(ParseQuantity, RefusalsSayWhatIsOffered)
{
    struct Case
    {
        const char* name;
        const char* text;
        const QuantityInput* input;
        const QLocale* locale;
        const char* saying;
    };
    const Case cases[] = {
        {"pico_for_inductance", "1p", &kInductance, &kEnglish,
         "p (pico) is not offered here: use n, µ, m or no prefix."},
        {"pico_henry", "1 pH", &kInductance, &kEnglish, "p (pico) is not offered here"},
        {"mega_for_capacitance", "1M", &kCapacitance, &kEnglish,
         "M (mega) is not offered here: use p, n, µ or m."},
        {"meg_for_inductance", "1meg", &kInductance, &kEnglish, "meg (mega) is not offered"},
        {"code_prefix_not_offered", "4G7", &kResistance, &kEnglish,
         "G (giga) is not offered here: use m, no prefix, k or M."},
        {"milli_hertz", "1 mHz", &kFrequency, &kEnglish, "m (milli) is not offered here"},
        {"wrong_unit", "4.7 µF", &kInductance, &kEnglish,
         "Inductance is in H: use nH, µH, mH or H."},
        {"wrong_unit_no_prefix", "4.7 V", &kResistance, &kEnglish,
         "Resistance is in Ω: use mΩ, Ω, kΩ or MΩ."},
        {"wrong_unit_after_code", "4k7F", &kResistance, &kEnglish, "Resistance is in Ω"},
        {"resistor_code_elsewhere", "1R5", &kInductance, &kEnglish,
         "R marks the decimal point only in a resistance: write 1.5."},
        {"resistor_code_elsewhere_german", "1R5", &kCapacitance, &kGerman, "write 1,5."},
        {"empty", "  ", &kResistance, &kEnglish, "Enter a number."},
        {"words", "abc", &kResistance, &kEnglish,
         "Cannot read abc: write a number, then a prefix or unit if you like, as in 4.7, "
         "4.7e-6, 4.7 mΩ or 4m7."},
        {"unreadable_german_example", "x", &kFrequency, &kGerman, "as in 4,7, 4,7e-6, 4,7 kHz"},
        {"number_then_digits", "4.7 5", &kResistance, &kEnglish, "Cannot read 4.7 5"},
        {"decimal_mark_in_code", "4.7k7", &kResistance, &kEnglish, "Cannot read 4.7k7"},
        {"two_prefixes", "1kk", &kResistance, &kEnglish, "1kk has two prefixes, k and k: use one."},
        {"two_prefixes_in_a_code", "1k5k", &kResistance, &kEnglish,
         "1k5k has two prefixes, k and k: use one."},
        {"two_prefixes_and_unit", "4.7 kmΩ", &kResistance, &kEnglish,
         "4.7 kmΩ has two prefixes, k and m: use one."},
        {"two_prefixes_in_a_code_with_unit", "2u2nF", &kCapacitance, &kEnglish,
         "2u2nF has two prefixes, u and n: use one."},
        {"prefix_after_resistor_code", "1R5k", &kResistance, &kEnglish,
         "In 1R5k the R marks the decimal point, so no prefix may follow: write 1k5."},
        {"trailing_r_elsewhere", "470R", &kCapacitance, &kEnglish,
         "R marks the decimal point only in a resistance: write 470."},
        {"long_paste_is_shortened", "The capacitor is 4.7 uF, as in the datasheet", &kCapacitance,
         &kEnglish, "Cannot read The capacitor is 4.7…: write a number"},
        {"lone_exponent", "1e", &kResistance, &kEnglish, "Cannot read 1e"},
        // Pasted controls are shown escaped, so the tooltip stays one line.
        {"controls_escaped", "4\n7\x1b[2J\t", &kResistance, &kEnglish,
         "Cannot read 4\\u000a7\\u001b[2J: write"},
        {"line_separator_escaped", "4\u20287", &kResistance, &kEnglish, "Cannot read 4\\u20287:"},
        // 19 letters and an emoji: the shortening keeps the pair whole or leaves it out.
        {"shortened_between_characters", "abcdefghijklmnopqrs\U0001F600 more", &kResistance,
         &kEnglish, "Cannot read abcdefghijklmnopqrs…: write"},
        {"grouping_en", "1,000", &kResistance, &kEnglish, "could mean 1 or 1000"},
        {"grouping_en_with_prefix", "1,000k", &kResistance, &kEnglish, "could mean 1 or 1000"},
        {"grouping_de", "1.000 kΩ", &kResistance, &kGerman, "could mean 1 or 1000"},
        {"comma_in_en", "4,7k", &kResistance, &kEnglish, "the comma is not a decimal mark here"},
        {"too_large", "1e400k", &kResistance, &kEnglish, "Too large"},
        {"too_small", "1e-400", &kCapacitance, &kEnglish, "smallest nonzero magnitude"},
        {"too_large_once_rewritten", "1e300 F", &kCapacitance, &kEnglish, "Too large"},
        {"too_small_once_rewritten", "1e-300 Hz", &kGigahertz, &kEnglish,
         "smallest nonzero magnitude"},
    };
    for (const auto& c : cases) {
        const ParsedQuantity parsed = ParseQuantity(QString::fromUtf8(c.text), *c.locale, *c.input);
        EXPECT_FALSE(parsed.ok) << c.name;
        EXPECT_TRUE(parsed.problem.contains(QString::fromUtf8(c.saying)))
            << c.name << ": " << parsed.problem.toStdString();
        EXPECT_TRUE(parsed.problem.isValidUtf16()) << c.name;
        EXPECT_FALSE(std::any_of(parsed.problem.begin(), parsed.problem.end(), [](QChar ch) {
            return ch.unicode() < 0x20;
        })) << c.name;
    }
}

// The range applies to the number as typed, before its prefix.
TEST(ParseQuantity, RangeIsOnTheNumberAsTyped)
{
    QuantityInput positive = kResistance;
    positive.minimum = 0;
    positive.maximum = 1000;
    const ParsedQuantity inRange = ParseQuantity("999k", kEnglish, positive);
    ASSERT_TRUE(inRange.ok) << inRange.problem.toStdString();
    EXPECT_EQ(inRange.number, 999);
    EXPECT_EQ(inRange.prefix, 3);
    const ParsedQuantity above = ParseQuantity("1001m", kEnglish, positive);
    EXPECT_FALSE(above.ok);
    EXPECT_TRUE(above.problem.startsWith("Too large: enter a value from 0 to 1000"))
        << above.problem.toStdString();
}

// A maximum that is itself refused: 0 to below 100, the text saying so.
TEST(ParseQuantity, BelowMaximumRefusesTheMaximumItself)
{
    const QuantityInput percent{"Inductance tolerance", "%", "percent", {0}, false, 0, 100, true};
    struct Case
    {
        const char* text;
        bool ok;
        double number;
    };
    const Case cases[] = {{"0", true, 0},       {"99.99", true, 99.99}, {"12.5 %", true, 12.5},
                          {"100", false, 0},    {"100.0", false, 0},    {"1e2", false, 0},
                          {"-0.001", false, 0}, {"250", false, 0}};
    for (const Case& c : cases) {
        const ParsedQuantity parsed = ParseQuantity(c.text, kEnglish, percent);
        EXPECT_EQ(parsed.ok, c.ok) << c.text << ": " << parsed.problem.toStdString();
        if (c.ok) {
            EXPECT_EQ(parsed.number, c.number) << c.text;
        }
    }
    EXPECT_EQ(ParseQuantity("100", kEnglish, percent).problem,
              QStringLiteral("Too large: enter a value from 0 to below 100."));
    EXPECT_EQ(ParseQuantity("-1", kEnglish, percent).problem,
              QStringLiteral("Too low: enter a value from 0 to below 100."));
}

// The text an input shows for its value, with or without its unit, reads back as
// the same number.
TEST(ParseQuantity, InputTextsReadBack)
{
    const double values[] = {-0.0, 0.1, 1e300, -1e300, 4.7e-6, 2.2250738585072014e-308, 123.456};
    for (const QLocale& locale : {kEnglish, kGerman}) {
        for (double v : values) {
            const QString shown = FormatInputNumber(v, locale);
            for (const QString& text : {shown, shown + " kΩ"}) {
                const ParsedQuantity parsed = ParseQuantity(text, locale, kResistance);
                ASSERT_TRUE(parsed.ok)
                    << text.toStdString() << ": " << parsed.problem.toStdString();
                EXPECT_EQ(std::bit_cast<std::uint64_t>(parsed.number),
                          std::bit_cast<std::uint64_t>(v))
                    << text.toStdString();
            }
        }
    }
}

TEST(PrefixSymbol, MultiplesOfThree)
{
    EXPECT_EQ(PrefixSymbol(-6), "µ");
    EXPECT_EQ(PrefixSymbol(0), "");
    EXPECT_EQ(PrefixSymbol(6), "M");
    EXPECT_EQ(PrefixSymbol(-3), "m");
}

} // namespace
