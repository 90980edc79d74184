#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QChart>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QXYSeries>

#include "Contrast.h"
#include "GraphControl.h"
#include "GraphInspector.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "Readout.h"
#include "RowNames.h"
#include "RunTimeTesting.h"
#include "StaleReadouts.h"

namespace {

using row_names::PrintTo;

const int kCursorValues[] = {kChartCursorFreq,      kChartCursorXL,      kChartCursorXC,
                             kChartCursorFreqIndex, kChartCursorXLIndex, kChartCursorXCIndex};

class ChartWindow : public ProgramFixture
{
  protected:
    static GraphControl* Graph() { return ChartAs<GraphControl>(kChartGraph); }
    static QWidget* Window() { return PanelWindow(chartPanel); }

    static void PressChart()
    {
        QTest::mouseClick(Calc(kCalcChartButton), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    static void Enter(int input, const char* text)
    {
        Retype(Calc(input), text);
        QTest::keyClick(Calc(input), Qt::Key_Return);
    }

    static void MoveCursor(Qt::Key key)
    {
        Graph()->setFocus();
        QTest::keyClick(Graph(), key);
        QCoreApplication::processEvents();
    }

    static QStringList CursorTexts()
    {
        QStringList texts;
        for (int id : kCursorValues) {
            texts << ChartText(id);
        }
        return texts;
    }

    // How many of the cursor read-outs say they are the previous chart's, in
    // their colour and in what assistive technology reads.
    static int MarkedStale()
    {
        int marked = 0;
        for (int id : kCursorValues) {
            const QWidget* w = Chart(id);
            const bool dimmed =
                w->palette().color(QPalette::Text) != QApplication::palette().color(QPalette::Text);
            const bool described = w->accessibleDescription() == StaleReadouts::Hint();
            EXPECT_EQ(dimmed, described) << "read-out " << id;
            marked += dimmed && described ? 1 : 0;
        }
        return marked;
    }
};

TEST_F(ChartWindow, TitleNamesTheCalculatedCircuitNotTheInputsBeingEdited)
{
    PressChart();
    EXPECT_EQ(Graph()->chart()->title(), QStringLiteral("L = 1 mH, C = 1 µF"));

    Enter(kCalcInductance, "10");
    Enter(kCalcCapacitance, "0.1");
    PressChart();
    EXPECT_EQ(Graph()->chart()->title(), QStringLiteral("L = 10 mH, C = 100 nF"));

    // An edit not yet calculated changes neither the chart nor its title.
    Retype(Calc(kCalcInductance), "470");
    PressChart();
    EXPECT_EQ(Graph()->chart()->title(), QStringLiteral("L = 10 mH, C = 100 nF"));
    EXPECT_TRUE(Graph()->accessibleDescription().contains(QStringLiteral("L = 10 mH, C = 100 nF")))
        << Graph()->accessibleDescription().toStdString();

    // Beyond any real part, and a value with no place in engineering notation.
    Enter(kCalcInductance, "1e33");
    Enter(kCalcCapacitance, "0");
    PressChart();
    EXPECT_EQ(Graph()->chart()->title(), QStringLiteral("L = 1×10³⁰ H, C = 0 F"));
}

TEST_F(ChartWindow, CursorReadoutsKeepTheirValuesMarkedAsThePreviousChartsUntilTheCursorMoves)
{
    PressChart();
    MoveCursor(Qt::Key_End);
    const QStringList first = CursorTexts();
    ASSERT_EQ(first[0], QStringLiteral("9.95405"));
    EXPECT_EQ(MarkedStale(), 0);
    EXPECT_TRUE(GraphInspector(Graph()).staleHint().isEmpty());

    Enter(kCalcInductance, "0.01");
    Enter(kCalcCapacitance, "0.0001");
    PressChart();
    EXPECT_EQ(CursorTexts(), first) << "the read-outs keep their last values";
    EXPECT_EQ(MarkedStale(), 6);
    EXPECT_FALSE(GraphInspector(Graph()).staleHint().isEmpty());
    EXPECT_TRUE(Graph()->accessibleDescription().contains(QStringLiteral("previous chart")));
    EXPECT_TRUE(Graph()->accessibleDescription().startsWith(QStringLiteral("New chart for ")))
        << Graph()->accessibleDescription().toStdString();
    // The hint stays off the traces' crossing and inside the plot.
    EXPECT_TRUE(Graph()->chart()->plotArea().contains(GraphInspector(Graph()).staleHintRect()));

    // A second chart request changes nothing of that.
    PressChart();
    EXPECT_EQ(MarkedStale(), 6);

    MoveCursor(Qt::Key_Left);
    EXPECT_EQ(MarkedStale(), 0);
    EXPECT_TRUE(GraphInspector(Graph()).staleHint().isEmpty());
    EXPECT_EQ(ChartText(kChartCursorFreq), QStringLiteral("9.90832"));
    EXPECT_EQ(ChartText(kChartCursorFreqIndex), QStringLiteral("MHz"));
    EXPECT_FALSE(Graph()->accessibleDescription().contains(QStringLiteral("previous chart")));
    EXPECT_FALSE(Graph()->accessibleDescription().contains(QStringLiteral("New chart")));
}

struct ChartsAfterAMove
{
    const char* name;
    std::vector<const char*> inductances; // in mH, each calculated and charted in turn
    bool marked;
};

// The cursor last moved on the chart of 1 mH: the read-outs are marked after
// the charts that follow exactly while the chart drawn is another one.
const ChartsAfterAMove kChartsAfterAMove[] = {
    {"TheSameChartAgain", {"1"}, false},
    {"TheSameCircuitTypedAnew", {"1.000", "1"}, false},
    {"AnotherCircuit", {"2"}, true},
    {"AnotherCircuitTwice", {"2", "2"}, true},
    {"BackToTheChartTheyShow", {"2", "1"}, false},
    {"ThroughAnotherToAThird", {"2", "1", "3"}, true},
};

class ChartWindowCharts : public ChartWindow, public ::testing::WithParamInterface<ChartsAfterAMove>
{
};

TEST_P(ChartWindowCharts, MarkTheReadoutsExactlyWhileTheyAreAnotherCharts)
{
    const ChartsAfterAMove& c = GetParam();
    PressChart();
    MoveCursor(Qt::Key_Right);
    const QStringList shown = CursorTexts();
    for (const char* inductance : c.inductances) {
        Enter(kCalcInductance, inductance);
        PressChart();
    }
    EXPECT_EQ(CursorTexts(), shown) << "only a move writes the read-outs";
    EXPECT_EQ(MarkedStale(), c.marked ? 6 : 0);
    EXPECT_EQ(GraphInspector(Graph()).staleHint().isEmpty(), !c.marked);
    EXPECT_EQ(Graph()->accessibleDescription().contains(QStringLiteral("previous chart")), c.marked)
        << Graph()->accessibleDescription().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sequences, ChartWindowCharts, ::testing::ValuesIn(kChartsAfterAMove),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts the paint events of some widgets while it lives.
class Paints : public QObject
{
  public:
    explicit Paints(const std::vector<QWidget*>& widgets)
    {
        for (QWidget* w : widgets) {
            counts_[w] = 0;
            w->installEventFilter(this);
        }
    }
    int of(QWidget* w) const { return counts_.at(w); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++counts_[static_cast<QWidget*>(watched)];
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::map<QObject*, int> counts_;
};

// The screen catches up with what changed.
void Repainted()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::processEvents();
    }
}

TEST_F(ChartWindow, AChartRequestWithTheSameSweepReplacesAndRepaintsNothing)
{
    PressChart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
    MoveCursor(Qt::Key_Right);
    Repainted();
    int replaced = 0;
    for (QAbstractSeries* s : Graph()->chart()->series()) {
        QObject::connect(static_cast<QXYSeries*>(s), &QXYSeries::pointsReplaced,
                         [&replaced] { ++replaced; });
    }
    const Paints paints({Graph()->viewport()});

    PressChart();
    Repainted();
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(paints.of(Graph()->viewport()), 0);

    // Resonance stays in the same decade, so the sweep's frequencies, and the
    // capacitive trace over them, are the same.
    Enter(kCalcInductance, "2");
    PressChart();
    Repainted();
    EXPECT_EQ(replaced, 1) << "a new inductance replaces the inductive trace alone";
    EXPECT_GT(paints.of(Graph()->viewport()), 0);
}

struct ReadoutMove
{
    const char* name;
    Qt::Key key;
    int unitsChanged; // of the three, from the point the cursor leaves
};

class ChartWindowReadouts : public ChartWindow, public ::testing::WithParamInterface<ReadoutMove>
{
};

// A unit is repainted only when it changes, a number whenever it is written.
TEST_P(ChartWindowReadouts, RepaintOnlyTheUnitsThatChange)
{
    const ReadoutMove& c = GetParam();
    PressChart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
    MoveCursor(Qt::Key_Right);
    Repainted();
    std::vector<QWidget*> watched;
    for (int id : kCursorValues) {
        watched.push_back(Chart(id));
    }
    const int units[] = {kChartCursorFreqIndex, kChartCursorXLIndex, kChartCursorXCIndex};
    std::map<int, QString> before;
    for (int id : units) {
        before[id] = ChartText(id);
    }
    const Paints paints(watched);
    MoveCursor(c.key);
    Repainted();
    for (int id : {kChartCursorFreq, kChartCursorXL, kChartCursorXC}) {
        EXPECT_GT(paints.of(Chart(id)), 0) << "number " << id;
    }
    int changed = 0;
    for (int id : units) {
        const bool unitChanged = ChartText(id) != before[id];
        changed += unitChanged ? 1 : 0;
        EXPECT_EQ(paints.of(Chart(id)) > 0, unitChanged)
            << "unit " << id << ": " << before[id].toStdString() << " to "
            << ChartText(id).toStdString();
    }
    EXPECT_EQ(changed, c.unitsChanged);
}

INSTANTIATE_TEST_SUITE_P(Moves, ChartWindowReadouts,
                         ::testing::Values(ReadoutMove{"OnePoint", Qt::Key_Right, 0},
                                           ReadoutMove{"AcrossPrefixes", Qt::Key_Home, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChartWindow, NoHintAboutReadoutsNotYetShown)
{
    PressChart();
    PressChart();
    // There was no chart before the first, and the read-outs showed nothing of
    // it: none of them may say it is the previous chart's, hidden or not.
    EXPECT_EQ(MarkedStale(), 0);
    for (int id : kCursorValues) {
        EXPECT_FALSE(Chart(id)->accessibleDescription().contains(QStringLiteral("previous chart")))
            << "read-out " << id;
    }
    EXPECT_TRUE(GraphInspector(Graph()).staleHint().isEmpty());
    EXPECT_FALSE(Graph()->accessibleDescription().contains(QStringLiteral("previous chart")));
    MoveCursor(Qt::Key_Right);
    EXPECT_EQ(MarkedStale(), 0);
}

TEST_F(ChartWindow, NothingMovesWhenTheReadoutsFirstAppear)
{
    PressChart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
    QCoreApplication::processEvents();
    const QRect graph = Graph()->geometry();
    const QSize window = Window()->size();
    const QSize minimum = Window()->minimumSize();
    ASSERT_FALSE(Chart(kChartCursorFreq)->isVisible());

    MoveCursor(Qt::Key_Right);
    ASSERT_TRUE(Chart(kChartCursorFreq)->isVisible());
    EXPECT_EQ(Graph()->geometry(), graph);
    EXPECT_EQ(Window()->size(), window);
    EXPECT_EQ(Window()->minimumSize(), minimum);
}

// A window made larger gives the graph all the room it gains, in both directions.
TEST_F(ChartWindow, TheGraphTakesTheRoomALargerWindowGains)
{
    PressChart();
    MoveCursor(Qt::Key_Right);
    const QSize window = Window()->size();
    const QSize graph = Graph()->size();
    for (const QSize more : {QSize(400, 0), QSize(0, 300), QSize(1200, 900)}) {
        Window()->resize(window + more);
        QCoreApplication::processEvents();
        ASSERT_EQ(Window()->size(), window + more);
        EXPECT_EQ(Graph()->size(), graph + more) << more.width() << "x" << more.height();
    }
}

TEST_F(ChartWindow, AtItsSmallestEveryLabelIsWholeAndThePlotKeepsRoom)
{
    PressChart();
    MoveCursor(Qt::Key_Right);
    Window()->resize(1, 1);
    QCoreApplication::processEvents();
    const QSize size = Window()->size();
    EXPECT_GE(size.width(), Window()->minimumSizeHint().width());
    EXPECT_GE(size.height(), Window()->minimumSizeHint().height());

    const QRectF plot = Graph()->chart()->plotArea();
    EXPECT_GE(plot.width(), 300) << "at " << size.width() << "x" << size.height();
    EXPECT_GE(plot.height(), 200) << "at " << size.width() << "x" << size.height();

    for (const QLabel* label : Window()->findChildren<QLabel*>()) {
        if (label->isVisible()) {
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                << label->text().toStdString();
        }
    }
    for (const QLineEdit* edit : Window()->findChildren<QLineEdit*>()) {
        EXPECT_GE(edit->width(), edit->minimumSizeHint().width())
            << edit->accessibleName().toStdString();
        EXPECT_GE(edit->width(), edit->minimumWidth()) << edit->accessibleName().toStdString();
    }
    const QString title = Graph()->chart()->title();
    EXPECT_LE(QFontMetrics(Graph()->chart()->titleFont()).horizontalAdvance(title),
              Graph()->chart()->size().width());
    for (const auto& [text, colour] : GraphInspector(Graph()).texts()) {
        EXPECT_FALSE(text.contains(u'…')) << text.toStdString();
    }
}

struct CloseKey
{
    const char* name;
    QKeyCombination keys;
    int focused; // the control that has the focus
};

class ChartWindowKeys : public ChartWindow, public ::testing::WithParamInterface<CloseKey>
{
};

TEST_P(ChartWindowKeys, HideTheWindowWhichTheChartCommandBringsBackWhereItWas)
{
    const CloseKey& c = GetParam();
    PressChart();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    MoveCursor(Qt::Key_Right);
    // Elsewhere on the screen, since a window is kept on it: a little down and
    // right, or up and left, along each side that has the room.
    const QRect screen = Window()->screen()->availableGeometry();
    const QRect frame = Window()->frameGeometry();
    const auto step = [](int before, int after, int by) {
        return after >= by ? by : before >= by ? -by : 0;
    };
    const QPoint moved(step(frame.left() - screen.left(), screen.right() - frame.right(), 37),
                       step(frame.top() - screen.top(), screen.bottom() - frame.bottom(), 23));
    ASSERT_FALSE(moved.isNull()) << "no room to move the chart";
    Window()->move(Window()->pos() + moved);
    const QPoint at = Window()->pos();
    ASSERT_TRUE(screen.contains(Window()->frameGeometry()));

    QWidget* target = Chart(c.focused);
    target->setFocus();
    QTest::keyClick(target, c.keys.key(), c.keys.keyboardModifiers());
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_TRUE(PanelWindow(calcPanel)->isVisible());

    PressChart();
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Window()->pos(), at);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ChartWindowKeys,
    ::testing::Values(CloseKey{"EscOnTheGraph", Qt::Key_Escape, kChartGraph},
                      CloseKey{"CtrlWOnTheGraph", Qt::CTRL | Qt::Key_W, kChartGraph},
                      CloseKey{"EscOnAReadout", Qt::Key_Escape, kChartCursorXL},
                      CloseKey{"CtrlWOnAReadout", Qt::CTRL | Qt::Key_W, kChartCursorFreq}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChartWindow, EscapeOnTheCalculatorDoesNotCloseIt)
{
    QTest::keyClick(Calc(kCalcInductance), Qt::Key_Escape);
    QTest::keyClick(Calc(kCalcInductance), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(PanelWindow(calcPanel)->isVisible());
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

QPalette Light()
{
    QPalette p(QColor(0xEF, 0xEF, 0xEF));
    p.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    return p;
}

struct PaletteCase
{
    const char* name;
    QPalette (*palette)();
    bool dark;
};

class ChartWindowPalette : public ChartWindow, public ::testing::WithParamInterface<PaletteCase>
{
  protected:
    // The panels as they start on a desktop with this palette.
    void SetUp() override
    {
        QApplication::setPalette(GetParam().palette());
        ChartWindow::SetUp();
    }
    void TearDown() override
    {
        ChartWindow::TearDown();
        QApplication::setPalette(QPalette());
    }
};

TEST_P(ChartWindowPalette, PlotAndPanelTurnTogetherAndEveryTextStaysReadable)
{
    const PaletteCase& c = GetParam();
    PressChart();
    MoveCursor(Qt::Key_Right);
    Enter(kCalcInductance, "2");
    PressChart();
    ASSERT_EQ(MarkedStale(), 6);

    const GraphInspector g(Graph());
    const QColor window = Window()->palette().color(QPalette::Window);
    EXPECT_EQ(RelativeLuminance(window) < 0.18, c.dark);
    EXPECT_EQ(g.background(), window) << "the chart sits on the panel's own background";
    EXPECT_EQ(RelativeLuminance(g.plotBackground()) < 0.18, c.dark);

    bool sawTitle = false, sawHint = false;
    for (const auto& [text, colour] : g.texts()) {
        sawTitle = sawTitle || text == Graph()->chart()->title();
        sawHint = sawHint || text == g.staleHint();
        EXPECT_GE(ContrastRatio(colour, g.background()), 4.5) << text.toStdString();
        EXPECT_GE(ContrastRatio(colour, g.plotBackground()), 4.5) << text.toStdString();
    }
    EXPECT_TRUE(sawTitle && sawHint);

    // The program's red and blue exactly on a light plot; on a dark one their
    // hues, lightened to stand out 3:1, as are the cursor and the markers.
    const std::vector<QColor> given{QColor(0xFF0000), QColor(0x0000FF)};
    const std::vector<QColor> traces = g.drawnTraceColours();
    ASSERT_EQ(traces.size(), 2u);
    if (!c.dark) {
        EXPECT_EQ(traces, given);
    }
    for (std::size_t t = 0; t < traces.size(); ++t) {
        EXPECT_EQ(traces[t].hslHue(), given[t].hslHue()) << "trace " << t;
        EXPECT_GE(ContrastRatio(traces[t], g.plotBackground()), 3.0) << "trace " << t;
    }
    EXPECT_EQ(g.cursorDotColours(), traces);
    EXPECT_GE(ContrastRatio(g.cursorLineColour(), g.plotBackground()), 3.0);
    EXPECT_GE(ContrastRatio(g.markerLineColour(), g.plotBackground()), 3.0);

    // The captions, and the read-outs dimmed as they are now.
    for (const QLabel* label : Window()->findChildren<QLabel*>()) {
        const QPalette& p = label->palette();
        EXPECT_GE(ContrastRatio(p.color(QPalette::WindowText), p.color(QPalette::Window)), 4.5)
            << label->text().toStdString();
    }
    for (int id : kCursorValues) {
        const QPalette& p = Chart(id)->palette();
        const double ratio = ContrastRatio(p.color(QPalette::Text), p.color(QPalette::Base));
        EXPECT_GE(ratio, 4.5) << "read-out " << id;
        EXPECT_LT(ratio, ContrastRatio(QApplication::palette().color(QPalette::Text),
                                       p.color(QPalette::Base)))
            << "read-out " << id << " is not dimmed";
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, ChartWindowPalette,
                         ::testing::Values(PaletteCase{"Light", Light, false},
                                           PaletteCase{"Dark", Dark, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
