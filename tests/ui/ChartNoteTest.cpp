#include <string>

#include <QTest>

#include "GraphControl.h"
#include "GraphInspector.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RunTimeTesting.h"

namespace {

// A circuit whose chart has nothing to draw, and what the chart says of why.
struct NoteCase
{
    const char* name;
    const char* inductance; // typed, in the multiplier given
    double inductanceMult;
    const char* capacitance;
    double capacitanceMult;
    const char* note;
};

const NoteCase kNoteCases[] = {
    {"ZeroInductance", "0", 1e-3, "1", 1e-6, "No sweep: the resonant frequency is not finite"},
    {"NegativeInductance", "-1", 1e-3, "1", 1e-6, "No sweep: the resonant frequency is not finite"},
    {"ZeroCapacitance", "1", 1e-3, "0", 1e-6, "No sweep: the resonant frequency is not finite"},
    // L × C below the smallest normal double: 1 / (L C) overflows.
    {"TinyInductance", "1e-300", 1e-3, "1", 1e-6, "No sweep: the resonant frequency is not finite"},
    // L × C overflows: the resonant frequency is 0.
    {"HugeCircuit", "1e300", 1.0, "1e300", 1e-3,
     "No sweep: the resonant frequency is not positive"},
    // Both negative: an ordinary sweep of negative reactances.
    {"BothNegative", "-1", 1e-3, "-1", 1e-6,
     "Nothing to plot: no reactance is finite and positive"},
};

class ChartNote : public ProgramFixture, public ::testing::WithParamInterface<NoteCase>
{
  protected:
    static GraphControl* Graph() { return ChartAs<GraphControl>(kChartGraph); }

    static void PressChart()
    {
        QTest::mouseClick(Calc(kCalcChartButton), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    static void Type(int input, int multiplier, const char* text, double factor)
    {
        ASSERT_EQ(SetCtrlVal(calcPanel, multiplier, factor), 0);
        Retype(Calc(input), text);
        QTest::keyClick(Calc(input), Qt::Key_Tab);
    }
};

TEST_P(ChartNote, NamesTheCauseAndTheAxesShowNothing)
{
    const NoteCase& c = GetParam();
    PressChart();
    const GraphInspector g(Graph());
    ASSERT_FALSE(g.xLabels().isEmpty());
    // The cursor moved on the chart before: its read-outs are shown, and then stale.
    Graph()->setFocus();
    QTest::keyClick(Graph(), Qt::Key_Right);
    ASSERT_FALSE(PanelControl(chartPanel, kChartCursorFreq)->widget()->isHidden());

    Type(kCalcInductance, kCalcInductanceMult, c.inductance, c.inductanceMult);
    Type(kCalcCapacitance, kCalcCapacitanceMult, c.capacitance, c.capacitanceMult);
    QTest::mouseClick(Calc(kCalcCalculateButton), Qt::LeftButton);
    PressChart();

    EXPECT_EQ(g.note(), QString::fromUtf8(c.note)) << "FRes " << FRes;
    EXPECT_TRUE(g.xLabels().isEmpty()) << g.xLabels().join(u'|').toStdString();
    EXPECT_TRUE(g.yLabels().isEmpty()) << g.yLabels().join(u'|').toStdString();
    EXPECT_EQ(g.gridLines(false), 0);
    EXPECT_EQ(g.gridLines(true), 0);
    const QString description = Graph()->accessibleDescription();
    EXPECT_TRUE(description.contains(QString::fromUtf8(c.note))) << description.toStdString();
    EXPECT_FALSE(description.contains(QStringLiteral(" from "))) << description.toStdString();
    // With nothing drawn there is no cursor to move: neither the note over
    // the plot, nor the description, nor the graph's value speaks of one.
    EXPECT_TRUE(g.staleHint().isEmpty()) << g.staleHint().toStdString();
    EXPECT_FALSE(description.contains(QStringLiteral("ursor"))) << description.toStdString();
    EXPECT_EQ(Graph()->cursorSummary(), QString::fromUtf8(c.note));
    EXPECT_EQ(PanelControl(chartPanel, kChartCursorFreq)->widget()->toolTip(),
              QStringLiteral("Cursor read-outs are from the previous chart"))
        << "the read-outs say what they are, without the hint to move the cursor";

    // A drawable circuit brings the scales back.
    Type(kCalcInductance, kCalcInductanceMult, "1", 1e-3);
    Type(kCalcCapacitance, kCalcCapacitanceMult, "1", 1e-6);
    QTest::mouseClick(Calc(kCalcCalculateButton), Qt::LeftButton);
    PressChart();
    EXPECT_TRUE(g.note().isEmpty());
    EXPECT_EQ(g.xLabels().front(), QStringLiteral("100 Hz"));
    EXPECT_FALSE(g.yLabels().isEmpty());
    EXPECT_GT(g.gridLines(false), 0);
}

INSTANTIATE_TEST_SUITE_P(Circuits, ChartNote, ::testing::ValuesIn(kNoteCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
