#include <cmath>

#include <QComboBox>
#include <QTest>

#include "ColourIndicator.h"
#include "GraphControl.h"
#include "GraphInspector.h"
#include "LampColours.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RunTimeTesting.h"

namespace {

// What a person can read: a number, a unit, or one of the non-finite words;
// never a "NaN" or "inf" that the formatting let through.
bool Readable(const QString& text)
{
    if (text.isEmpty()) {
        return false;
    }
    return !text.contains("nan", Qt::CaseInsensitive) && !text.contains("inf", Qt::CaseInsensitive);
}

// An index read-out is empty only beside an undefined mantissa, which has no unit.
bool ReadablePair(const QString& mantissa, const QString& index)
{
    return Readable(mantissa) && (Readable(index) || (index.isEmpty() && mantissa == "undefined"));
}

class ExtremeInputs : public ProgramFixture
{
};

TEST_F(ExtremeInputs, EveryReadoutStaysReadableAndTheChartOpens)
{
    struct Case
    {
        const char *r, *l, *c, *f;
        int unitStep; // moves of every multiplier: -3 to the smallest, +3 to the largest
    };
    const Case cases[] = {
        {"0", "0", "0", "0", 0},
        {"-1", "-1", "-1", "-1", 0},
        {"1e-300", "1e-300", "1e-300", "1e-300", -3},
        {"1e300", "1e300", "1e300", "1e300", 3},
        {"0", "1", "1", "0", 0},  // 0/0 for Q
        {"1", "-1", "1", "1", 0}, // one negative: no resonance
        {"1e300", "1e300", "1e-300", "1e300", 3},
        {"1", "1e-300", "1e-300", "1e300", -3},
    };
    const int inputs[] = {kCalcResistance, kCalcInductance, kCalcCapacitance, kCalcFrequency};
    const int units[] = {kCalcResistanceMult, kCalcInductanceMult, kCalcCapacitanceMult,
                         kCalcFrequencyMult};
    const std::pair<int, int> pairs[] = {{kCalcResonantFreq, kCalcResonantFreqIndex},
                                         {kCalcXL, kCalcXLIndex},
                                         {kCalcXC, kCalcXCIndex},
                                         {kCalcLRes, kCalcLResIndex},
                                         {kCalcCRes, kCalcCResIndex}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.r) + " " + c.l + " " + c.c + " " + c.f);
        const char* texts[] = {c.r, c.l, c.c, c.f};
        for (int i = 0; i < 4; ++i) {
            Retype(Calc(inputs[i]), texts[i]);
            Calc(units[i])->setFocus();
            for (int s = 0; s < std::abs(c.unitStep); ++s) {
                QTest::keyClick(Calc(units[i]), c.unitStep < 0 ? Qt::Key_Up : Qt::Key_Down);
            }
        }
        QTest::keyClick(Calc(kCalcFrequency), Qt::Key_Return);
        EXPECT_EQ(CalcAs<ColourIndicator>(kCalcStatus)->colour(), kLampGreen);
        for (const auto& [mantissa, index] : pairs) {
            EXPECT_TRUE(ReadablePair(CalcText(mantissa), CalcText(index)))
                << "controls " << mantissa << ", " << index << ": "
                << CalcText(mantissa).toStdString() << " " << CalcText(index).toStdString();
        }
        EXPECT_TRUE(Readable(CalcText(kCalcQ))) << CalcText(kCalcQ).toStdString();

        QTest::mouseClick(Calc(kCalcChartButton), Qt::LeftButton);
        auto* graph = ChartAs<GraphControl>(kChartGraph);
        EXPECT_TRUE(PanelWindow(chartPanel)->isVisible());
        EXPECT_EQ(GraphInspector(graph).traceCount(), PlottedTraces());
        EXPECT_EQ(GraphInspector(graph).shownTraceCount(), TracesShownAtFirst());
        graph->setFocus();
        const int before = GraphInspector(graph).cursorPosition();
        QTest::keyClick(graph, before > 0 ? Qt::Key_Left : Qt::Key_Right);
        EXPECT_NE(GraphInspector(graph).cursorPosition(), before);
        for (const auto& [mantissa, index] : {std::pair{kChartCursorFreq, kChartCursorFreqIndex},
                                              std::pair{kChartCursorXL, kChartCursorXLIndex},
                                              std::pair{kChartCursorXC, kChartCursorXCIndex}}) {
            EXPECT_TRUE(ReadablePair(ChartText(mantissa), ChartText(index)))
                << "chart controls " << mantissa << ", " << index;
        }
        // Back to the layout's units for the next row.
        for (int unit : units) {
            auto* box = CalcAs<QComboBox>(unit);
            box->setCurrentIndex(unit == kCalcResistanceMult || unit == kCalcFrequencyMult ? 1 : 2);
        }
    }
}

} // namespace

// A subnormal result keeps its digits: 1e-297 nH at 1e-14 Hz gives XL = 12717·2^-1074 Ω,
// 6.28303e-320 (the subnormal grid rounds away the sixth digit of 6.28318e-320), and 1e-300 nH
// gives 13·2^-1074 Ω, 6.42285e-323, which without care read 62.9554 and "undefined".
TEST_F(ExtremeInputs, SubnormalResultsReadTheirDigits)
{
    struct Case
    {
        const char *l, *f;
        const char* xl;
    };
    const Case cases[] = {
        {"1e-297n", "1e-14 Hz", "62.8303|×10⁻³²¹ Ω"},
        {"1e-300n", "1e-14 Hz", "64.2285|×10⁻³²⁴ Ω"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.l);
        Retype(Calc(kCalcInductance), QString::fromUtf8(c.l));
        Retype(Calc(kCalcFrequency), QString::fromUtf8(c.f));
        QTest::keyClick(Calc(kCalcFrequency), Qt::Key_Return);
        EXPECT_EQ(CalcAs<ColourIndicator>(kCalcStatus)->colour(), kLampGreen);
        EXPECT_EQ(CalcText(kCalcXL) + u'|' + CalcText(kCalcXLIndex), QString::fromUtf8(c.xl));
    }
}
