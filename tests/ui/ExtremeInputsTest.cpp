#include <cmath>

#include <QComboBox>
#include <QTest>

#include "ColourIndicator.h"
#include "GraphControl.h"
#include "GraphInspector.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RunTimeTesting.h"

namespace {

// What a person can read: a number, a unit, or one of the non-finite words.
bool Readable(const QString& text)
{
    if (text.isEmpty()) {
        return false;
    }
    if (text == "NaN" || text == "∞" || text == "\u2212∞") {
        return true;
    }
    return !text.contains("nan", Qt::CaseInsensitive) && !text.contains("inf", Qt::CaseInsensitive);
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
    const int readouts[] = {kCalcResonantFreq, kCalcResonantFreqIndex, kCalcXL,   kCalcXLIndex,
                            kCalcXC,           kCalcXCIndex,           kCalcLRes, kCalcLResIndex,
                            kCalcCRes,         kCalcCResIndex,         kCalcQ};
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
        EXPECT_EQ(CalcAs<ColourIndicator>(kCalcStatus)->colour(), kGreen);
        for (int id : readouts) {
            EXPECT_TRUE(Readable(CalcText(id)))
                << "control " << id << ": " << CalcText(id).toStdString();
        }

        QTest::mouseClick(Calc(kChartButton), Qt::LeftButton);
        auto* graph = ChartAs<GraphControl>(kChartGraph);
        EXPECT_TRUE(PanelWindow(chartPanel)->isVisible());
        EXPECT_EQ(GraphInspector(graph).traceCount(), 2);
        graph->setFocus();
        const int before = GraphInspector(graph).cursorPosition();
        QTest::keyClick(graph, before > 0 ? Qt::Key_Left : Qt::Key_Right);
        EXPECT_NE(GraphInspector(graph).cursorPosition(), before);
        for (int id : {kChartCursorFreq, kChartCursorFreqIndex, kChartCursorXL, kChartCursorXLIndex,
                       kChartCursorXC, kChartCursorXCIndex}) {
            EXPECT_TRUE(Readable(ChartText(id))) << "chart control " << id;
        }
        // Back to the layout's units for the next row.
        for (int unit : units) {
            auto* box = CalcAs<QComboBox>(unit);
            box->setCurrentIndex(unit == kCalcResistanceMult || unit == kCalcFrequencyMult ? 1 : 2);
        }
    }
}

} // namespace
