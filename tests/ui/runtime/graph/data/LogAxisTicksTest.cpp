#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogAxisTicks.h"
#include "RowNames.h"

namespace {

using row_names::PrintTo;

// About 7 pixels a character and a gap of 10 between neighbours.
double TextWidth(const QString& text)
{
    return 7.0 * text.size() + 10;
}

LogAxisLayout Horizontal(double length, const QString& unit = QStringLiteral("Hz"))
{
    return {length, TextWidth, unit, QLocale::c(), true};
}

LogAxisLayout Vertical(double length)
{
    return {length, [](const QString&) { return 22.0; }, QStringLiteral("Ω"), QLocale::c(), false};
}

LogSpan Span(double from, double to)
{
    return {std::log10(from), std::log10(to)};
}

std::vector<std::string> Texts(const LogAxisTicks& ticks)
{
    std::vector<std::string> texts;
    for (const AxisLabel& l : ticks.labels) {
        texts.push_back(l.text.toStdString());
    }
    return texts;
}

using Texts_ = std::vector<std::string>;

struct SweepLabels
{
    const char* name;
    double fMin, fMax, length;
    Texts_ expected;
};

const SweepLabels kSweeps[] = {
    {"Audio", 100, 1e4, 900, {"100 Hz", "200 Hz", "500 Hz", "1 kHz", "2 kHz", "5 kHz", "10 kHz"}},
    {"AudioNarrow", 100, 1e4, 200, {"100 Hz", "1 kHz", "10 kHz"}},
    {"SubHertz",
     0.01,
     1,
     900,
     {"10 mHz", "20 mHz", "50 mHz", "100 mHz", "200 mHz", "500 mHz", "1 Hz"}},
    {"Radio",
     1e5,
     1e7,
     900,
     {"100 kHz", "200 kHz", "500 kHz", "1 MHz", "2 MHz", "5 MHz", "10 MHz"}},
    {"BeyondPrefixes",
     1e26,
     1e28,
     900,
     {"100 YHz", "200 YHz", "500 YHz", "1×10²⁷ Hz", "2×10²⁷ Hz", "5×10²⁷ Hz", "10×10²⁷ Hz"}},
};

class FrequencyLabels : public ::testing::TestWithParam<SweepLabels>
{
};

TEST_P(FrequencyLabels, ReadAsTheReadouts)
{
    const auto& c = GetParam();
    const LogAxisTicks ticks = ComputeLogAxisTicks(Span(c.fMin, c.fMax), Horizontal(c.length));
    EXPECT_EQ(Texts(ticks), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sweeps, FrequencyLabels, ::testing::ValuesIn(kSweeps),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReactanceSpan
{
    const char* name;
    double lo, hi, length; // ohms, and pixels of a vertical axis
    Texts_ expected;
};

// 1 mH and 1 µF over 100 Hz to 10 kHz reach from 0.63 Ω to 1.6 kΩ, shown with a
// quarter more at each end; a span that starts partway into a decade keeps
// that decade's 2 and 5 steps where they lie inside it.
const ReactanceSpan kReactanceSpans[] = {
    {"ExampleCircuit", 0.6283 / 1.25, 1591.55 * 1.25, 120, {"1 Ω", "10 Ω", "100 Ω", "1 kΩ"}},
    {"ExampleCircuitTall",
     0.6283 / 1.25,
     1591.55 * 1.25,
     900,
     {"1 Ω", "2 Ω", "5 Ω", "10 Ω", "20 Ω", "50 Ω", "100 Ω", "200 Ω", "500 Ω", "1 kΩ"}},
    {"FiveOfThePartialDecadeBelow",
     0.3,
     2000,
     900,
     {"500 mΩ", "1 Ω", "2 Ω", "5 Ω", "10 Ω", "20 Ω", "50 Ω", "100 Ω", "200 Ω", "500 Ω", "1 kΩ",
      "2 kΩ"}},
    {"TwoAndFiveOfThePartialDecadeBelow",
     0.15,
     25,
     900,
     {"200 mΩ", "500 mΩ", "1 Ω", "2 Ω", "5 Ω", "10 Ω", "20 Ω"}},
};

class ReactanceLabels : public ::testing::TestWithParam<ReactanceSpan>
{
};

TEST_P(ReactanceLabels, StepsInsideTheSpan)
{
    const auto& c = GetParam();
    EXPECT_EQ(Texts(ComputeLogAxisTicks(Span(c.lo, c.hi), Vertical(c.length))), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Spans, ReactanceLabels, ::testing::ValuesIn(kReactanceSpans),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReactanceLines, ThePartialDecadeBelowTheFirstHasItsStepLines)
{
    const LogAxisTicks ticks = ComputeLogAxisTicks(Span(0.3, 2000), Vertical(900));
    for (int m = 4; m <= 9; ++m) {
        const double at = std::log10(static_cast<double>(m)) - 1;
        EXPECT_NE(std::find(ticks.minorLines.begin(), ticks.minorLines.end(), at),
                  ticks.minorLines.end())
            << m << "00 mΩ";
    }
}

struct DecadeText
{
    const char* name;
    int decade, multiple;
    const char* unit;
    const char* expected;
};

const DecadeText kDecadeTexts[] = {
    {"Unit", 0, 1, "Ω", "1 Ω"},
    {"Kilo", 3, 1, "Hz", "1 kHz"},
    {"HundredKilo", 5, 2, "Hz", "200 kHz"},
    {"BelowOne", -1, 1, "Hz", "100 mHz"},
    {"TwoBelow", -2, 5, "Hz", "50 mHz"},
    {"LowestPrefix", -24, 1, "F", "1 yF"},
    {"BelowPrefixes", -25, 1, "F", "100×10⁻²⁷ F"},
    {"Thirty", -30, 1, "F", "1×10⁻³⁰ F"},
    {"HighestPrefix", 26, 1, "Ω", "100 YΩ"},
    {"AbovePrefixes", 27, 5, "Ω", "5×10²⁷ Ω"},
    {"NoUnit", 3, 1, "", "1 k"},
    {"NoUnitNoPrefix", 1, 1, "", "10"},
    {"BeyondDoubles", 309, 1, "Ω", "1×10³⁰⁹ Ω"},
    {"Subnormal", -322, 1, "Ω", "100×10⁻³²⁴ Ω"},
};

class DecadeLabels : public ::testing::TestWithParam<DecadeText>
{
};

TEST_P(DecadeLabels, Text)
{
    const auto& c = GetParam();
    EXPECT_EQ(DecadeLabel(c.decade, c.multiple, QString::fromUtf8(c.unit)).toStdString(),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Decades, DecadeLabels, ::testing::ValuesIn(kDecadeTexts),
                         [](const auto& info) { return std::string(info.param.name); });

struct ValueText
{
    const char* name;
    double value;
    const char* locale;
    const char* expected;
};

const ValueText kValueTexts[] = {
    {"LastSweepPoint", 9954.0541735, "C", "9.95 kHz"},
    {"GermanSeparator", 9954.0541735, "de_DE", "9,95 kHz"},
    {"RoundsToNextPrefix", 999.7, "C", "1 kHz"},
    {"BelowOne", 0.15, "C", "150 mHz"},
    {"BelowPrefixes", 3.3e-29, "C", "33×10⁻³⁰ Hz"},
};

class ValueLabels : public ::testing::TestWithParam<ValueText>
{
};

TEST_P(ValueLabels, Text)
{
    const auto& c = GetParam();
    EXPECT_EQ(
        ValueLabel(std::log10(c.value), QStringLiteral("Hz"), QLocale(c.locale)).toStdString(),
        c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ValueLabels, ::testing::ValuesIn(kValueTexts),
                         [](const auto& info) { return std::string(info.param.name); });

struct QuantityText
{
    const char* name;
    double value;
    const char* locale;
    const char* expected;
};

// A value is split as the read-outs split it, from its own digits: 10.00005 is
// held as 10.0000499999…, which reads 10 Hz at six digits as its read-out does.
const QuantityText kQuantityTexts[] = {
    {"RoundsToNextPrefix", 999.9995993307061, "C", "1 kHz"},
    {"JustBelowHalfAStep", 10.00005, "C", "10 Hz"},
    {"JustAboveHalfAStep", 100.0035, "de_DE", "100,004 Hz"},
    {"BelowPrefixes", 3.3e-29, "C", "33×10⁻³⁰ Hz"},
    {"Subnormal", 5e-324, "C", "4.94066×10⁻³²⁴ Hz"},
};

class QuantityLabels : public ::testing::TestWithParam<QuantityText>
{
};

TEST_P(QuantityLabels, Text)
{
    const auto& c = GetParam();
    EXPECT_EQ(QuantityLabel(c.value, QStringLiteral("Hz"), QLocale(c.locale), 6).toStdString(),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, QuantityLabels, ::testing::ValuesIn(kQuantityTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EndLabels, EndsOffDecadesCarryTheirOwnValueAndPushNeighboursAside)
{
    const LogAxisLayout layout = Horizontal(600);
    const LogSpan span = Span(150, 9954.0541735);
    const LogAxisTicks ticks = ComputeLogAxisTicks(span, layout);
    ASSERT_GE(ticks.labels.size(), 3u);
    EXPECT_EQ(ticks.labels.front().text.toStdString(), "150 Hz");
    EXPECT_EQ(ticks.labels.back().text.toStdString(), "9.95 kHz");
    // 10 kHz lies past the end; 200 Hz would overlap "150 Hz" at 600 px.
    const Texts_ texts = Texts(ticks);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "10 kHz"), 0);
    const double pxPerDecade = layout.length / span.decades();
    for (std::size_t i = 1; i < ticks.labels.size(); ++i) {
        const AxisLabel& a = ticks.labels[i - 1];
        const AxisLabel& b = ticks.labels[i];
        EXPECT_GE((b.at - a.at) * pxPerDecade, (TextWidth(a.text) + TextWidth(b.text)) / 2)
            << a.text.toStdString() << " / " << b.text.toStdString();
    }
}

TEST(EndLabels, ShortAxisKeepsBothEnds)
{
    const LogAxisTicks ticks = ComputeLogAxisTicks(Span(100, 1e4), Horizontal(80));
    EXPECT_EQ(Texts(ticks), (Texts_{"100 Hz", "10 kHz"}));
}

TEST(EndLabels, CloseEndsReadDifferentlyWithRoundValuesBetween)
{
    const LogAxisTicks ticks = ComputeLogAxisTicks(Span(150, 150.2), Horizontal(600));
    EXPECT_EQ(Texts(ticks), (Texts_{"150 Hz", "150.05 Hz", "150.1 Hz", "150.15 Hz", "150.2 Hz"}));
}

TEST(EndLabels, AxisWithinADecadeIsLabelledAtItsEndsAndItsTenths)
{
    const LogAxisTicks ticks = ComputeLogAxisTicks(Span(3, 4), Vertical(300));
    EXPECT_EQ(Texts(ticks), (Texts_{"3 Ω", "3.1 Ω", "3.2 Ω", "3.3 Ω", "3.4 Ω", "3.5 Ω", "3.6 Ω",
                                    "3.7 Ω", "3.8 Ω", "3.9 Ω", "4 Ω"}));
}

// The value a label reads as, from its mantissa and its unit's prefix.
double ReadBack(const QString& text, const QString& unit)
{
    const qsizetype space = text.indexOf(u' ');
    QString mantissa = text.left(space);
    mantissa.replace(u',', u'.').replace(QChar(0x2212), u'-');
    const QString prefix = text.mid(space + 1).chopped(unit.size());
    const std::pair<const char*, int> prefixes[] = {{"", 0},   {"k", 3},  {"M", 6},  {"G", 9},
                                                    {"m", -3}, {"µ", -6}, {"n", -9}, {"p", -12}};
    for (const auto& [symbol, exponent] : prefixes) {
        if (prefix == QString::fromUtf8(symbol)) {
            return mantissa.toDouble() * std::pow(10.0, exponent);
        }
    }
    ADD_FAILURE() << "no prefix " << prefix.toStdString() << " in " << text.toStdString();
    return std::nan("");
}

struct NarrowView
{
    const char* name;
    double from, to; // in the unit
    double length;   // of the axis, in pixels
    bool horizontal;
    const char* locale;
};

// Zoomed in as far as a millionth of the value, across a prefix, in a locale
// with a decimal comma, on either axis.
const NarrowView kNarrowViews[] = {
    {"AThirdOfADecade", 167e3, 559e3, 380, true, "C"},
    {"AFewKilohertz", 38.5e3, 52.8e3, 380, true, "C"},
    {"TheFirstViewZoomedInOnce", 2213.4, 5812.8, 380, true, "C"},
    {"AMillionthOf455Kilohertz", 455e3 - 0.2, 455e3 + 0.2, 380, true, "C"},
    {"AMillionthAcrossAPrefix", 1e6 - 0.5, 1e6 + 0.5, 380, true, "C"},
    {"AMillionthOfMillihertz", 0.0123456 * (1 - 5e-7), 0.0123456 * (1 + 5e-7), 380, true, "C"},
    {"AMillionthInGerman", 455e3 - 0.2, 455e3 + 0.2, 380, true, "de_DE"},
    {"WideAxisOfAFewKilohertz", 38.5e3, 52.8e3, 1500, true, "C"},
    {"ReactanceBetweenTwoSteps", 20, 50, 160, false, "C"},
    {"ReactanceToAMillionth", 31.6358 * (1 - 5e-7), 31.6358 * (1 + 5e-7), 160, false, "C"},
};

class NarrowViews : public ::testing::TestWithParam<NarrowView>
{
};

TEST_P(NarrowViews, CarryThreeLabelsOrMoreThatEachReadTheirOwnValue)
{
    const NarrowView& c = GetParam();
    const QString unit = c.horizontal ? QStringLiteral("Hz") : QStringLiteral("Ω");
    LogAxisLayout layout = c.horizontal ? Horizontal(c.length, unit) : Vertical(c.length);
    layout.locale = QLocale(QString::fromUtf8(c.locale));
    const LogSpan span = Span(c.from, c.to);
    const LogAxisTicks ticks = ComputeLogAxisTicks(span, layout);
    const Texts_ texts = Texts(ticks);
    ASSERT_GE(ticks.labels.size(), 3u) << ::testing::PrintToString(texts);

    const double pxPerDecade = c.length / span.decades();
    std::vector<double> values;
    for (const AxisLabel& label : ticks.labels) {
        EXPECT_TRUE(span.contains(label.at)) << label.text.toStdString();
        values.push_back(ReadBack(label.text, unit));
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const AxisLabel& label = ticks.labels[i];
        // Written with digits enough that its text is nearer its own place
        // than a quarter of the way to either neighbour.
        const double exact = std::pow(10.0, label.at);
        for (std::size_t j : {i - 1, i + 1}) {
            if (j < values.size()) {
                const double neighbour = std::pow(10.0, ticks.labels[j].at);
                EXPECT_LT(std::abs(values[i] - exact), std::abs(neighbour - exact) / 4)
                    << label.text.toStdString() << " beside " << texts[j];
            }
        }
        if (i > 0) {
            const AxisLabel& before = ticks.labels[i - 1];
            EXPECT_GT(values[i], values[i - 1]) << texts[i - 1] << " then " << texts[i];
            EXPECT_GE((label.at - before.at) * pxPerDecade,
                      (layout.extent(before.text) + layout.extent(label.text)) / 2)
                << texts[i - 1] << " crowds " << texts[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Views, NarrowViews, ::testing::ValuesIn(kNarrowViews),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NarrowViews, ReadAsPeopleWriteRoundValues)
{
    EXPECT_EQ(Texts(ComputeLogAxisTicks(Span(167e3, 559e3), Horizontal(380))),
              (Texts_{"167 kHz", "300 kHz", "400 kHz", "559 kHz"}));
    EXPECT_EQ(Texts(ComputeLogAxisTicks(Span(38.5e3, 52.8e3), Horizontal(380))),
              (Texts_{"38.5 kHz", "45 kHz", "50 kHz", "52.8 kHz"}));
    EXPECT_EQ(Texts(ComputeLogAxisTicks(Span(455e3 - 0.2, 455e3 + 0.2), Horizontal(380))),
              (Texts_{"454.9998 kHz", "454.9999 kHz", "455 kHz", "455.0001 kHz", "455.0002 kHz"}));
}

TEST(NarrowViews, ARoundValueBetweenTheStepsHasAGridLine)
{
    const LogAxisTicks ticks = ComputeLogAxisTicks(Span(38.5e3, 52.8e3), Horizontal(380));
    const double at = std::log10(45e3);
    EXPECT_TRUE(std::any_of(ticks.minorLines.begin(), ticks.minorLines.end(),
                            [&](double line) { return std::abs(line - at) < 1e-12; }));
}

struct GroupCase
{
    const char* name;
    double loDecade, hiDecade, length;
};

// Many decades on a short axis: grouped labels, clear of each other.
const GroupCase kGroups[] = {
    {"Pm150", -150, 150, 400},
    {"WholeDoubleRange", -323.3, 308.2, 500},
    {"TwelveDecades", -6, 6, 150},
    {"TenDecadesTall", 0, 10, 600},
};

class DecadeGroups : public ::testing::TestWithParam<GroupCase>
{
};

TEST_P(DecadeGroups, LabelsDoNotCrowd)
{
    const auto& c = GetParam();
    const LogSpan span{c.loDecade, c.hiDecade};
    const LogAxisTicks ticks = ComputeLogAxisTicks(span, Vertical(c.length));
    ASSERT_GE(ticks.labels.size(), 2u);
    const double pxPerDecade = c.length / span.decades();
    for (std::size_t i = 0; i < ticks.labels.size(); ++i) {
        const AxisLabel& l = ticks.labels[i];
        EXPECT_EQ(std::fmod(l.at, ticks.decadesPerLabel), 0.0) << l.text.toStdString();
        if (i > 0) {
            EXPECT_GE((l.at - ticks.labels[i - 1].at) * pxPerDecade, 22.0) << l.text.toStdString();
        }
    }
    // Every decade has a line, labelled ones major, while decades are 3 px apart or more.
    const double decades = std::floor(span.hi) - std::ceil(span.lo) + 1;
    const std::size_t lines = ticks.majorLines.size() + ticks.minorLines.size();
    if (pxPerDecade >= 3) {
        EXPECT_EQ(lines, decades);
    } else {
        EXPECT_TRUE(ticks.minorLines.empty());
        EXPECT_LT(ticks.majorLines.size(), decades / ticks.decadesPerLabel + 1);
    }
    EXPECT_EQ(ticks.decadesPerLabel > 1, c.length / span.decades() < 22.0);
}

INSTANTIATE_TEST_SUITE_P(Spans, DecadeGroups, ::testing::ValuesIn(kGroups),
                         [](const auto& info) { return std::string(info.param.name); });

struct GroupedCase
{
    const char* name;
    double loDecade, hiDecade, length;
    int decadesPerLabel;
    Texts_ expected;
};

// The fewest decades per label that keep 22 px between labels, from groups
// that are whole powers of 1000 so that each label has a prefix of its own.
const GroupedCase kGrouped[] = {
    {"Threes", 0, 12, 150, 3, {"1 Ω", "1 kΩ", "1 MΩ", "1 GΩ", "1 TΩ"}},
    {"Sixes", 0, 30, 130, 6, {"1 Ω", "1 MΩ", "1 TΩ", "1 EΩ", "1 YΩ", "1×10³⁰ Ω"}},
    {"Fifteens", -30, 30, 200, 15, {"1×10⁻³⁰ Ω", "1 fΩ", "1 Ω", "1 PΩ", "1×10³⁰ Ω"}},
    {"Thirties", -60, 60, 150, 30, {"1×10⁻⁶⁰ Ω", "1×10⁻³⁰ Ω", "1 Ω", "1×10³⁰ Ω", "1×10⁶⁰ Ω"}},
};

class GroupedLabels : public ::testing::TestWithParam<GroupedCase>
{
};

TEST_P(GroupedLabels, StepInWholePrefixes)
{
    const auto& c = GetParam();
    const LogAxisTicks ticks =
        ComputeLogAxisTicks(LogSpan{c.loDecade, c.hiDecade}, Vertical(c.length));
    EXPECT_EQ(ticks.decadesPerLabel, c.decadesPerLabel);
    EXPECT_EQ(Texts(ticks), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Spans, GroupedLabels, ::testing::ValuesIn(kGrouped),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GridLines, MinorAtEachStepMajorAtDecades)
{
    const LogAxisTicks ticks = ComputeLogAxisTicks(Span(100, 1e4), Horizontal(900));
    EXPECT_EQ(ticks.majorLines, (std::vector<double>{2, 3, 4}));
    std::vector<double> expected;
    for (int d : {2, 3}) {
        for (int m = 2; m <= 9; ++m) {
            expected.push_back(d + std::log10(m));
        }
    }
    EXPECT_EQ(ticks.minorLines, expected);
}

TEST(GridLines, NoMinorLinesWhenTheyWouldMerge)
{
    // 20 decades on 200 px: 10 px a decade, under 0.5 px for the 9-10 step.
    const LogAxisTicks ticks = ComputeLogAxisTicks(LogSpan{0, 20}, Vertical(200));
    for (double line : ticks.minorLines) {
        EXPECT_EQ(line, std::round(line));
    }
}

struct InvalidCase
{
    const char* name;
    LogSpan span;
    double length;
};

const InvalidCase kInvalid[] = {
    {"Empty", {3, 3}, 400},           {"Reversed", {4, 2}, 400}, {"NaN", {std::nan(""), 2}, 400},
    {"Infinite", {0, HUGE_VAL}, 400}, {"NoLength", {2, 4}, 0},
};

class InvalidAxis : public ::testing::TestWithParam<InvalidCase>
{
};

TEST_P(InvalidAxis, HasNoTicks)
{
    const LogAxisTicks ticks = ComputeLogAxisTicks(GetParam().span, Horizontal(GetParam().length));
    EXPECT_TRUE(ticks.labels.empty());
    EXPECT_TRUE(ticks.majorLines.empty());
    EXPECT_TRUE(ticks.minorLines.empty());
}

INSTANTIATE_TEST_SUITE_P(Spans, InvalidAxis, ::testing::ValuesIn(kInvalid),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
