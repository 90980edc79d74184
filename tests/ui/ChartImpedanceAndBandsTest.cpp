#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QPalette>
#include <QTest>

#include "Calculations.h"
#include "ChartTraces.h"
#include "Contrast.h"
#include "GraphControl.h"
#include "GraphInspector.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RowNames.h"
#include "RunTimeTesting.h"

namespace {

using row_names::PrintTo;

const QString kImpedance = QStringLiteral("Impedance");
const QString kHalfPower = QStringLiteral("Bandwidth");
// The tolerance range names the tolerances it is worked out from, the Design
// window's first ones.
const QString kTolerance = QStringLiteral("Tolerance ±10 % L, ±5 % C");
constexpr int kHalfPowerBand = 1;
constexpr int kToleranceBand = 2;

class ChartExtras : public ProgramFixture
{
  protected:
    static GraphControl* Graph() { return ChartAs<GraphControl>(kChartGraph); }
    static GraphInspector Inspect() { return GraphInspector(Graph()); }

    static void PressChart()
    {
        QTest::mouseClick(Calc(kCalcChartButton), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(PanelWindow(chartPanel)));
        // Qt Charts lays out a changed legend in the pass after.
        QCoreApplication::processEvents();
    }

    static void Enter(int input, const char* text)
    {
        Retype(Calc(input), text);
        QTest::keyClick(Calc(input), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    static void Key(Qt::Key key)
    {
        Graph()->setFocus();
        QTest::keyClick(Graph(), key);
        QCoreApplication::processEvents();
    }

    // A click on the legend entry that reads `label`, where the chart draws it.
    static void ClickLegend(const QString& label)
    {
        const QRectF entry = Inspect().legendEntryRect(label);
        ASSERT_FALSE(entry.isEmpty()) << label.toStdString() << " has no legend entry";
        const QPoint at = Graph()->mapFromScene(Graph()->chart()->mapToScene(entry.center()));
        QTest::mouseClick(Graph()->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Ctrl+C on the graph: the sweep as text.
    static QString CopiedTable()
    {
        QApplication::clipboard()->clear();
        Graph()->setFocus();
        QTest::keyClick(Graph(), Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    }

    // Whether the trace is shown with the traces under these keys shown.
    static bool ShownWith(const ChartTrace& trace, const std::set<std::string>& keys)
    {
        return !trace.key || keys.contains(trace.key);
    }

    // The copied table's header with the traces under these keys shown: the x
    // column, then each trace shown in the order they are plotted.
    static QString HeaderWith(const std::set<std::string>& keys)
    {
        QString header = QStringLiteral("f (Hz)");
        for (const ChartTrace& trace : ChartTraces()) {
            if (ShownWith(trace, keys)) {
                header += u'\t' + QString::fromUtf8(trace.column);
            }
        }
        return header;
    }

    static bool Shown(int band) { return !Inspect().bandRect(band).isEmpty(); }
    static bool ImpedanceShown() { return Inspect().traceShown(pHand3); }
    static double ChartX(double frequency) { return Inspect().chartPosition(frequency, 1).x(); }
};

TEST_F(ChartExtras, TheDefaultChartIsTheTwoReactancesWithTheExtrasOfferedDimmed)
{
    PressChart();
    EXPECT_EQ(Inspect().shownTraceCount(), TracesShownAtFirst());
    EXPECT_EQ(Inspect().drawnTraceColours(),
              (std::vector<QColor>{QColor(0xFF0000), QColor(0x0000FF)}));
    EXPECT_FALSE(Shown(kHalfPowerBand));
    EXPECT_FALSE(Shown(kToleranceBand));

    const QStringList rows = CopiedTable().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), kSweepPoints + 1);
    EXPECT_EQ(rows[0], QStringLiteral("f (Hz)\tXL (Ω)\tXC (Ω)"));
    EXPECT_EQ(rows[1].count(u'\t'), 2);

    const QString description = Graph()->accessibleDescription();
    EXPECT_FALSE(description.contains(kImpedance)) << description.toStdString();
    EXPECT_FALSE(description.contains(QStringLiteral("Band"))) << description.toStdString();

    // Each extra has its entry, for a click to show it, dimmed beside the traces'.
    const GraphInspector g = Inspect();
    const QColor full = g.legendLabelColour(QStringLiteral("Inductive"));
    ASSERT_TRUE(full.isValid());
    for (const QString& extra : {kImpedance, kHalfPower, kTolerance}) {
        const QColor dimmed = g.legendLabelColour(extra);
        ASSERT_TRUE(dimmed.isValid()) << extra.toStdString();
        EXPECT_LT(ContrastRatio(dimmed, g.background()), ContrastRatio(full, g.background()))
            << extra.toStdString();
    }
}

TEST_F(ChartExtras, ZShowsTheImpedanceInTheTableAndDescriptionAndTheChoiceHoldsForTheRun)
{
    // A small resistance: the impedance dips below both reactances at resonance.
    Enter(kCalcResistance, "0.001");
    PressChart();
    const QString tableBefore = CopiedTable();
    const QString descriptionBefore = Graph()->accessibleDescription();
    const LogSpan yBefore = Inspect().wholeY();

    Key(Qt::Key_Z);
    ASSERT_TRUE(ImpedanceShown());
    EXPECT_EQ(Inspect().shownTraceCount(), TracesShownAtFirst() + TracesUnderKey("Z"));
    EXPECT_LT(Inspect().wholeY().lo, yBefore.lo) << "the axis takes in the dip";
    const QStringList rows = CopiedTable().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), kSweepPoints + 1);
    EXPECT_EQ(rows[0], HeaderWith({"Z"}));
    for (int i : {0, 500, 851, kSweepPoints - 1}) {
        const QStringList cells = rows[i + 1].split(u'\t');
        ASSERT_EQ(cells.size(), 4) << i;
        EXPECT_EQ(cells[3].toDouble(), ZSc[i]) << "point " << i << " reads back exactly";
        EXPECT_EQ(cells[1].toDouble(), XLc[i]) << i;
    }
    EXPECT_TRUE(Graph()->accessibleDescription().contains(QStringLiteral("; Impedance ")))
        << Graph()->accessibleDescription().toStdString();

    // A new calculation redraws the open chart: the impedance stays shown, for its new values.
    Enter(kCalcInductance, "2");
    EXPECT_TRUE(ImpedanceShown());
    EXPECT_EQ(Inspect().traceY(pHand3), std::vector<double>(ZSc, ZSc + kSweepPoints));
    Enter(kCalcInductance, "1");

    Key(Qt::Key_Z);
    EXPECT_FALSE(ImpedanceShown());
    EXPECT_EQ(CopiedTable(), tableBefore);
    EXPECT_EQ(Inspect().wholeY(), yBefore);
    PressChart();
    EXPECT_FALSE(ImpedanceShown()) << "hidden again, it stays hidden on the next chart";
    EXPECT_EQ(Graph()->accessibleDescription(), descriptionBefore);
}

// What the y axis names follows what is drawn, in the description too.
TEST_F(ChartExtras, TheYAxisNamesTheImpedanceWhileItIsDrawn)
{
    PressChart();
    auto titles = [] {
        QStringList out;
        for (const auto& [text, colour] : Inspect().texts()) {
            out << text;
        }
        return out;
    };
    EXPECT_TRUE(titles().contains(QStringLiteral("Reactance")));
    Key(Qt::Key_Z);
    EXPECT_TRUE(titles().contains(QStringLiteral("Reactance, impedance")))
        << titles().join(u'|').toStdString();
    EXPECT_FALSE(titles().contains(QStringLiteral("Reactance")));
    EXPECT_TRUE(
        Graph()->accessibleDescription().contains(QStringLiteral(" Reactance, impedance from ")))
        << Graph()->accessibleDescription().toStdString();
    ClickLegend(kImpedance);
    EXPECT_TRUE(titles().contains(QStringLiteral("Reactance")));
    EXPECT_FALSE(titles().contains(QStringLiteral("Reactance, impedance")));
}

// The impedance's read-out stands beside the reactances' while its trace is
// drawn and the cursor read-outs are shown, with the value at the cursor.
TEST_F(ChartExtras, TheCursorReadOutGainsTheImpedanceWhileItIsDrawn)
{
    constexpr int kCaption = 123;
    auto shown = [](int id) { return !PanelControl(chartPanel, id)->widget()->isHidden(); };
    const int impedance[] = {kCaption, kChartCursorZ, kChartCursorZIndex};
    PressChart();
    Key(Qt::Key_Z);
    for (int id : impedance) {
        EXPECT_FALSE(shown(id)) << id << ": no cursor read-out before the cursor moves";
    }
    Key(Qt::Key_Left);
    int trace = 0, i = -1;
    ASSERT_EQ(GetGraphCursorIndex(chartPanel, kChartGraph, 1, &trace, &i), 0);
    for (int id : impedance) {
        EXPECT_TRUE(shown(id)) << id;
    }
    CalcPowIndex(ZSc[i]);
    double value = 0, index = 0;
    ASSERT_EQ(GetCtrlVal(chartPanel, kChartCursorZ, &value), 0);
    ASSERT_EQ(GetCtrlVal(chartPanel, kChartCursorZIndex, &index), 0);
    EXPECT_EQ(value, NumVal);
    EXPECT_EQ(index, PowIndex);
    EXPECT_EQ(PanelControl(chartPanel, kChartCursorZ)->widget()->accessibleName(),
              QStringLiteral("Cursor impedance"));
    EXPECT_EQ(PanelControl(chartPanel, kChartCursorZIndex)->widget()->accessibleName(),
              QStringLiteral("Cursor impedance unit"));

    Key(Qt::Key_Z);
    for (int id : impedance) {
        EXPECT_FALSE(shown(id)) << id << ": hidden with its trace";
    }
    EXPECT_TRUE(shown(kChartCursorXC)) << "the reactances' stay";
    // Moved while hidden, shown again with the value where the cursor is now.
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    ClickLegend(kImpedance);
    ASSERT_EQ(GetGraphCursorIndex(chartPanel, kChartGraph, 1, &trace, &i), 0);
    for (int id : impedance) {
        EXPECT_TRUE(shown(id)) << id;
    }
    CalcPowIndex(ZSc[i]);
    ASSERT_EQ(GetCtrlVal(chartPanel, kChartCursorZ, &value), 0);
    EXPECT_EQ(value, NumVal);
    Key(Qt::Key_Z); // the choice holds for the run: the next test starts without it
}

// Each trace shown on request answers to its own key alone: pressed in turn,
// each key shows its trace beside those shown before it, and pressed again
// hides only its own; the copied table and the description follow.
TEST_F(ChartExtras, EachTraceShownOnRequestAnswersToItsOwnKeyAlone)
{
    PressChart();
    const QString table = CopiedTable();
    const QString description = Graph()->accessibleDescription();
    std::set<std::string> shown;
    auto press = [&](const ChartTrace& trace) {
        // A letter's or a digit's Qt::Key is its upper-case code.
        Key(static_cast<Qt::Key>(QChar::fromLatin1(trace.key[0]).toUpper().unicode()));
        for (const ChartTrace& other : ChartTraces()) {
            EXPECT_EQ(Inspect().traceShown(*other.handle), ShownWith(other, shown)) << other.label;
        }
        EXPECT_EQ(CopiedTable().section(u'\n', 0, 0), HeaderWith(shown));
        EXPECT_EQ(Graph()->accessibleDescription().contains(
                      QStringLiteral("; %1 ").arg(QString::fromUtf8(trace.label))),
                  shown.contains(trace.key))
            << Graph()->accessibleDescription().toStdString();
    };
    for (const bool showing : {true, false}) {
        for (const ChartTrace& trace : ChartTraces()) {
            if (trace.key) {
                SCOPED_TRACE(std::string(showing ? "showing " : "hiding ") + trace.key);
                if (showing) {
                    shown.insert(trace.key);
                } else {
                    shown.erase(trace.key);
                }
                press(trace);
            }
        }
    }
    EXPECT_EQ(CopiedTable(), table);
    EXPECT_EQ(Graph()->accessibleDescription(), description);
}

TEST_F(ChartExtras, BShadesBothBandsAtTheirFrequenciesAndTheDescriptionNamesThem)
{
    PressChart();
    // The example circuit's bands lie well inside its sweep of 100 Hz to 10 kHz.
    ASSERT_TRUE(f[0] < FResMin && FResMin < FLow && FLow < FHigh && FHigh < FResMax &&
                FResMax < f[kSweepPoints - 1]);
    Key(Qt::Key_B);
    ASSERT_TRUE(Shown(kHalfPowerBand));
    ASSERT_TRUE(Shown(kToleranceBand));
    const QRectF half = Inspect().bandRect(kHalfPowerBand);
    const QRectF range = Inspect().bandRect(kToleranceBand);
    EXPECT_NEAR(half.left(), ChartX(FLow), 0.5);
    EXPECT_NEAR(half.right(), ChartX(FHigh), 0.5);
    EXPECT_NEAR(range.left(), ChartX(FResMin), 0.5);
    EXPECT_NEAR(range.right(), ChartX(FResMax), 0.5);
    const QString description = Graph()->accessibleDescription();
    EXPECT_TRUE(description.contains(QStringLiteral(" Bandwidth: 4.95398 kHz to 5.11313 kHz.")))
        << description.toStdString();
    EXPECT_TRUE(description.contains(
        QStringLiteral(" Tolerance ±10 % L, ±5 % C: 4.68306 kHz to 5.44299 kHz.")))
        << description.toStdString();
    EXPECT_EQ(Inspect().shownTraceCount(), TracesShownAtFirst())
        << "the bands leave the traces as they are";

    Key(Qt::Key_B);
    EXPECT_FALSE(Shown(kHalfPowerBand));
    EXPECT_FALSE(Shown(kToleranceBand));
    EXPECT_FALSE(Graph()->accessibleDescription().contains(QStringLiteral("Bandwidth:")));
}

TEST_F(ChartExtras, ALegendClickTogglesWhatItsEntryNames)
{
    PressChart();
    ClickLegend(kImpedance);
    EXPECT_TRUE(ImpedanceShown());
    EXPECT_EQ(Inspect().legendSwatchColour(kImpedance), Inspect().drawnTraceColours().back());
    ClickLegend(kImpedance);
    EXPECT_FALSE(ImpedanceShown());

    ClickLegend(kHalfPower);
    EXPECT_TRUE(Shown(kHalfPowerBand));
    EXPECT_FALSE(Shown(kToleranceBand)) << "each entry toggles its own band";
    ClickLegend(kTolerance);
    EXPECT_TRUE(Shown(kToleranceBand));
    ClickLegend(kHalfPower);
    EXPECT_FALSE(Shown(kHalfPowerBand));
    EXPECT_TRUE(Shown(kToleranceBand));
    // With one band shown, B hides it; pressed again, it shows both.
    Key(Qt::Key_B);
    EXPECT_FALSE(Shown(kToleranceBand));
    Key(Qt::Key_B);
    EXPECT_TRUE(Shown(kHalfPowerBand) && Shown(kToleranceBand));

    // A click on a fixed trace's entry changes nothing.
    ClickLegend(QStringLiteral("Inductive"));
    EXPECT_EQ(Inspect().shownTraceCount(), TracesShownAtFirst());
    EXPECT_TRUE(Inspect().traceShown(pHand1));
}

TEST_F(ChartExtras, TheToleranceRangeFollowsATypedToleranceAtOnce)
{
    PressChart();
    Key(Qt::Key_B);
    const QRectF before = Inspect().bandRect(kToleranceBand);
    const QRectF half = Inspect().bandRect(kHalfPowerBand);
    QTest::mouseClick(Calc(kCalcDesignButton), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_GT(designPanel, 0);
    QWidget* tolerance = PanelControl(designPanel, kDesignLTol)->widget();
    tolerance->setFocus();
    Retype(tolerance, "20");
    QCoreApplication::processEvents();
    ASSERT_EQ(LTol, 20);

    const QString named = QStringLiteral("Tolerance ±20 % L, ±5 % C");
    EXPECT_TRUE(Inspect().legendLabels().contains(named)) << "its name gives the tolerances";
    EXPECT_TRUE(Graph()->accessibleDescription().contains(u' ' + named + QStringLiteral(": ")))
        << Graph()->accessibleDescription().toStdString();
    const QRectF after = Inspect().bandRect(kToleranceBand);
    EXPECT_NEAR(after.left(), ChartX(FResMin), 0.5);
    EXPECT_NEAR(after.right(), ChartX(FResMax), 0.5);
    EXPECT_LT(after.left(), before.left() - 1) << "a wider tolerance reaches lower";
    EXPECT_GT(after.right(), before.right() + 1) << "and higher";
    EXPECT_EQ(Inspect().bandRect(kHalfPowerBand), half);
    // The program's state outlives the panels: the next test finds the first tolerance.
    Retype(tolerance, "10");
    QCoreApplication::processEvents();
    ASSERT_EQ(LTol, 10);
}

TEST_F(ChartExtras, ACircuitWithoutResistanceHasAHalfPowerBandOfNoWidthShownAsALine)
{
    Enter(kCalcResistance, "0");
    PressChart();
    ASSERT_EQ(FLow, FHigh);
    Key(Qt::Key_B);
    ASSERT_TRUE(Shown(kHalfPowerBand));
    EXPECT_NEAR(Inspect().bandRect(kHalfPowerBand).width(), 1.0, 1e-9);
    EXPECT_NEAR(Inspect().bandRect(kHalfPowerBand).left(), ChartX(FRes), 1.0);
}

TEST_F(ChartExtras, BandsOfACircuitWithoutAFiniteResonanceAreNeitherDrawnNorOffered)
{
    Enter(kCalcCapacitance, "0");
    PressChart();
    Key(Qt::Key_B);
    EXPECT_FALSE(Shown(kHalfPowerBand));
    EXPECT_FALSE(Shown(kToleranceBand));
    EXPECT_TRUE(Inspect().legendEntryRect(kHalfPower).isEmpty());
    EXPECT_TRUE(Inspect().legendEntryRect(kTolerance).isEmpty());
}

TEST_F(ChartExtras, ANegativeResistanceHasNoHalfPowerBandAndTheChartSaysWhy)
{
    const QString why = QStringLiteral("Bandwidth not drawn: with a negative resistance the "
                                       "half-power frequencies are undefined");
    Enter(kCalcResistance, "-1");
    PressChart();
    EXPECT_TRUE(Inspect().note().isEmpty()) << "nothing is said of bands not asked for";
    EXPECT_FALSE(Graph()->accessibleDescription().contains(why));
    Key(Qt::Key_B);
    EXPECT_FALSE(Shown(kHalfPowerBand));
    EXPECT_TRUE(Shown(kToleranceBand)) << "the tolerance range needs no resistance";
    EXPECT_EQ(Inspect().note(), why);
    const QString description = Graph()->accessibleDescription();
    EXPECT_TRUE(description.contains(u' ' + why + u'.')) << description.toStdString();
    EXPECT_TRUE(description.contains(u' ' + kTolerance + QStringLiteral(": ")))
        << description.toStdString();

    // Over the traces as a label: inside the plot, crossed by no marker's line nor the
    // cursor's, and clear of the markers' names and the stale hint.
    const GraphInspector g = Inspect();
    const QRectF note = g.noteRect();
    ASSERT_FALSE(note.isEmpty());
    EXPECT_TRUE(Graph()->chart()->plotArea().contains(note));
    std::vector<double> lines = g.markerLineXs();
    ASSERT_FALSE(lines.empty());
    if (const auto cursor = g.cursorLineX()) {
        lines.push_back(*cursor);
    }
    for (double x : lines) {
        EXPECT_FALSE(x >= note.left() && x <= note.right()) << "a line at " << x;
    }
    for (const auto& [box, fill] : g.labelBoxes()) {
        (void)fill;
        EXPECT_FALSE(box.intersects(note));
    }

    Enter(kCalcResistance, "1");
    EXPECT_TRUE(Shown(kHalfPowerBand));
    EXPECT_TRUE(Inspect().note().isEmpty());
    EXPECT_FALSE(Graph()->accessibleDescription().contains(why));
}

// 1e300 H with 1.7e8 F at 1e-155 Hz: L and C at the top of their tolerances multiply past
// the doubles; the range starts at 11.3581e-156 Hz (worked at 60 digits), well inside
// the sweep from 1e-156 Hz, not at its start.
TEST_F(ChartExtras, TheToleranceRangeOfPartsWhoseProductIsPastTheDoublesStartsWhereItIs)
{
    Enter(kCalcInductance, "1e300 H");
    Enter(kCalcCapacitance, "1.7e8 F");
    Enter(kCalcFrequency, "1e-155 Hz");
    PressChart();
    Key(Qt::Key_B);
    ASSERT_TRUE(Shown(kToleranceBand));
    const QRectF range = Inspect().bandRect(kToleranceBand);
    EXPECT_NEAR(range.left(), ChartX(1.1358083200718704e-155), 0.5);
    EXPECT_GT(range.left(), ChartX(f[0]) + 10) << "not from the sweep's start";
    EXPECT_NEAR(range.right(), ChartX(1.3201186920037292e-155), 0.5);
}

// With 1e300 H and 250 pF both reactances are some 1e155 Ω over the whole sweep; |Z|,
// worked at 60 digits, is 6.30337e155 Ω at the first point and 6.19036e155 Ω at the last.
TEST_F(ChartExtras, TheImpedanceOfHugeReactancesIsCopiedAsTheNumberItIs)
{
    Enter(kCalcInductance, "1e300 H");
    Enter(kCalcCapacitance, "250p");
    PressChart();
    Key(Qt::Key_Z);
    const QStringList rows = CopiedTable().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), kSweepPoints + 1);
    ASSERT_EQ(rows[0], QStringLiteral("f (Hz)\tXL (Ω)\tXC (Ω)\tZ (Ω)"));
    for (int i = 0; i < kSweepPoints; ++i) {
        const QStringList cells = rows[i + 1].split(u'\t');
        ASSERT_EQ(cells.size(), 4) << i;
        bool number = false;
        const double z = cells[3].toDouble(&number);
        ASSERT_TRUE(number && std::isfinite(z)) << "point " << i << ": " << cells[3].toStdString();
    }
    EXPECT_NEAR(rows[1].split(u'\t')[3].toDouble(), 6.3033713009775300864e+155, 1e143);
    EXPECT_NEAR(rows[kSweepPoints].split(u'\t')[3].toDouble(), 6.1903555286011543965e+155, 1e143);
    EXPECT_EQ(Inspect().traceY(pHand3), std::vector<double>(ZSc, ZSc + kSweepPoints));
}

QPalette Light()
{
    QPalette p(QColor(0xEF, 0xEF, 0xEF));
    p.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    return p;
}

QPalette Dark()
{
    QPalette p(QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2B));
    p.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    p.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    return p;
}

// A black plot area, the hardest for a dark colour.
QPalette Black()
{
    QPalette p(QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    return p;
}

struct PaletteCase
{
    const char* name;
    QPalette (*palette)();
    bool dark;
};

class ChartExtrasPalette : public ChartExtras, public ::testing::WithParamInterface<PaletteCase>
{
  protected:
    void SetUp() override
    {
        QApplication::setPalette(GetParam().palette());
        ChartExtras::SetUp();
    }
    void TearDown() override
    {
        ChartExtras::TearDown();
        QApplication::setPalette(QPalette());
    }
};

int HueDistance(const QColor& a, const QColor& b)
{
    const int d = std::abs(a.hslHue() - b.hslHue()) % 360;
    return std::min(d, 360 - d);
}

TEST_P(ChartExtrasPalette, TheImpedanceStandsApartAndOutAndTheBandsAreLightUnderTheTraces)
{
    PressChart();
    Key(Qt::Key_Z);
    Key(Qt::Key_B);
    const GraphInspector g = Inspect();
    const QColor plot = g.plotBackground();
    EXPECT_EQ(RelativeLuminance(plot) < 0.18, GetParam().dark);
    const std::vector<QColor> traces = g.drawnTraceColours();
    ASSERT_EQ(traces.size(), 3u);
    const QColor z = traces[2];
    if (!GetParam().dark) {
        EXPECT_EQ(z, QColor(0xB000B0)) << "the program's own colour on a light plot";
    }
    EXPECT_GE(ContrastRatio(z, plot), 3.0);
    // Apart in hue from the reactances' red and blue and the lamp's green.
    for (const QColor& other : {QColor(0xFF0000), QColor(0x0000FF), QColor(0x00FF00)}) {
        EXPECT_GE(HueDistance(z, other), 45) << other.name().toStdString();
    }
    EXPECT_EQ(g.cursorDotColours(), traces) << "the impedance has its dot on the cursor";
    EXPECT_EQ(g.legendSwatchColour(kImpedance), z);

    for (int band : {kHalfPowerBand, kToleranceBand}) {
        const QColor fill = g.bandFill(band);
        const QColor seen = Blend(plot, fill, fill.alphaF());
        // Light shading: seen, but well short of a line's contrast.
        EXPECT_GT(ContrastRatio(seen, plot), 1.05) << band;
        EXPECT_LT(ContrastRatio(seen, plot), 1.8) << band;
        // Every trace still stands out where a band lies under it.
        for (const QColor& trace : traces) {
            EXPECT_GE(ContrastRatio(trace, seen), 2.5) << band << " " << trace.name().toStdString();
        }
        EXPECT_EQ(g.legendSwatchColour(band == kHalfPowerBand ? kHalfPower : kTolerance), seen);
    }
    EXPECT_NE(g.bandFill(kHalfPowerBand).rgb(), g.bandFill(kToleranceBand).rgb());
}

INSTANTIATE_TEST_SUITE_P(Palettes, ChartExtrasPalette,
                         ::testing::Values(PaletteCase{"Light", Light, false},
                                           PaletteCase{"Dark", Dark, true},
                                           PaletteCase{"Black", Black, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The impedance drawn is the circuit the Design window chooses: the series
// circuit's least at resonance, the parallel tank's greatest there.
TEST_F(ChartExtras, TheImpedanceFollowsTheCircuitChosenInTheDesignWindow)
{
    PressChart();
    Key(Qt::Key_Z);
    QTest::mouseClick(Calc(kCalcDesignButton), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_GT(designPanel, 0);
    const auto resonance = [] {
        const std::vector<double> z = Inspect().traceY(pHand3);
        const std::vector<double> x = Inspect().traceX(pHand3);
        EXPECT_EQ(z.size(), x.size());
        const auto nearest = std::min_element(x.begin(), x.end(), [](double a, double b) {
            return std::abs(a - FRes) < std::abs(b - FRes);
        });
        const std::size_t at = static_cast<std::size_t>(nearest - x.begin());
        return std::pair{at, z};
    };
    auto [at, z] = resonance();
    EXPECT_EQ(static_cast<std::size_t>(std::min_element(z.begin(), z.end()) - z.begin()), at);

    auto* circuit = static_cast<QComboBox*>(PanelControl(designPanel, kDesignTopology)->widget());
    circuit->setFocus();
    QTest::keyClick(circuit, Qt::Key_Down);
    QCoreApplication::processEvents();
    ASSERT_EQ(Topology, 1);
    std::tie(at, z) = resonance();
    EXPECT_EQ(static_cast<std::size_t>(std::max_element(z.begin(), z.end()) - z.begin()), at);
    EXPECT_TRUE(Inspect().traceShown(pHand3)) << "the choice of traces holds";
}

} // namespace
