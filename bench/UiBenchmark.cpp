// The panels' reactions to input, from the input event to the repainted
// widgets, each beside a floor: plain Qt doing the same visible work.

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <limits>

#include <benchmark/benchmark.h>

#include "Callbacks.h"
#include "Control.h"
#include "FloorChart.h"
#include "PanelIds.h"
#include "ProgramNeeds.h"
#include "ProgramState.h"
#include "Retype.h"
#include "RunTimeTesting.h"

namespace {

constexpr QSize kChartWindowSize(800, 600);
// Event rounds a reaction may take before the benchmark reports a missing paint.
constexpr int kMaxRounds = 100;

const std::array kCalcReadouts = {
    kCalcResonantFreq, kCalcResonantFreqIndex, kCalcXL,   kCalcXLIndex,   kCalcXC, kCalcXCIndex,
    kCalcLRes,         kCalcLResIndex,         kCalcCRes, kCalcCResIndex, kCalcQ};
const std::array kCursorReadouts = {kChartCursorFreq,    kChartCursorXL,
                                    kChartCursorXC,      kChartCursorFreqIndex,
                                    kChartCursorXLIndex, kChartCursorXCIndex};

QWidget* CalcWidget(int id)
{
    return PanelControl(calcPanel, id)->widget();
}

QWidget* ChartWidget(int id)
{
    return PanelControl(chartPanel, id)->widget();
}

// Where a widget's pixels are painted: a scroll area (the chart view) paints its viewport.
QWidget* PaintTarget(QWidget* w)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(w);
    return area ? area->viewport() : w;
}

// Counts the paint events of the widgets it watches, and handles events until
// what an action changed is on screen.
class PaintWatch : public QObject
{
  public:
    void watch(QWidget* w)
    {
        QWidget* target = PaintTarget(w);
        target->installEventFilter(this);
        watched_.push_back(target);
    }

    // Sends the input, then runs event rounds until a watched widget has been
    // painted and a further round paints none of them: Qt passes a change on
    // through a few posted events (scene to view to window), and the last of
    // them paints. Paints made while the input is handled count too, since the
    // program may flush its pending repaints itself. Returns false when nothing
    // was painted at all.
    template <typename Input> bool react(Input&& input)
    {
        paints_ = 0;
        input();
        int paintedBefore = -1;
        for (int round = 0; round < kMaxRounds; ++round) {
            QCoreApplication::processEvents();
            ++rounds_;
            if (paints_ > 0 && paints_ == paintedBefore) {
                totalPaints_ += paints_;
                return true;
            }
            paintedBefore = paints_;
        }
        return false;
    }

    // Handles whatever is pending, so the next timed action starts from a still screen.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
    }

    void report(benchmark::State& state) const
    {
        const auto n = static_cast<double>(state.iterations());
        state.counters["paints"] = totalPaints_ / n;
        state.counters["rounds"] = rounds_ / n;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints_;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::vector<QWidget*> watched_;
    int paints_ = 0;
    long totalPaints_ = 0;
    long rounds_ = 0;
};

void OpenChart()
{
    QWidget* window = PanelWindow(chartPanel);
    if (!window->isVisible()) {
        QTest::mouseClick(CalcWidget(kCalcChartButton), Qt::LeftButton);
        window->resize(kChartWindowSize);
        (void)QTest::qWaitForWindowExposed(window);
    }
    PaintWatch::settle();
}

void ShowWindow(QWidget& window, QSize size)
{
    window.resize(size);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    PaintWatch::settle();
}

// The example circuit, calculated and drawn: benchmarks that alternate between
// two circuits start from it and leave it, so that whatever ran before, their
// first input changes what is shown.
void ResetCircuit()
{
    SetCtrlVal(calcPanel, kCalcInductance, 1.0);
    CalculateVals();
    DrawChart();
    PaintWatch::settle();
}

// A read-only line edit in place of one of the program's read-outs: same
// geometry, frame and alignment, so the floor paints the same pixels.
QLineEdit* MirrorReadout(QWidget& programReadout, QWidget& window)
{
    auto* r = new QLineEdit(&window);
    r->setReadOnly(true);
    r->setGeometry(programReadout.geometry());
    if (const auto* edit = qobject_cast<QLineEdit*>(&programReadout)) {
        r->setFrame(edit->hasFrame());
        r->setAlignment(edit->alignment());
    }
    return r;
}

// Times Enter in the input until the watched read-outs are painted, typing one
// of two values before each press, untimed, so that every press changes them.
// Callers start from the example circuit, whose inductance is the second value.
void TimeEnter(benchmark::State& state, QWidget* input, PaintWatch& watch)
{
    const char* values[] = {"2.2", "1"};
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Retype(input, QString::fromUtf8(values[turn]));
        turn ^= 1;
        PaintWatch::settle();
        state.ResumeTiming();
        const bool painted = watch.react([&] { QTest::keyClick(input, Qt::Key_Return); });
        if (!painted) {
            state.SkipWithError("the read-outs were not painted");
            break;
        }
    }
    watch.report(state);
}

// Enter in the inductance input: the default command recalculates and the
// eleven read-outs are set. Alternate values so that the results change. The
// chart and Design windows are hidden, so that neither follows.
void BM_Calculate(benchmark::State& state)
{
    PanelWindow(chartPanel)->hide();
    if (designPanel > 0) {
        PanelWindow(designPanel)->hide();
    }
    ResetCircuit();
    QWidget* input = CalcWidget(kCalcInductance);
    PaintWatch watch;
    for (int id : kCalcReadouts) {
        watch.watch(CalcWidget(id));
    }
    TimeEnter(state, input, watch);
    ResetCircuit();
}
BENCHMARK(BM_Calculate)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Plain Qt for the same visible result: Enter in a line edit sets eleven
// read-only line edits, each where the program's read-out is, to numbers
// computed from it.
void BM_CalculateFloor(benchmark::State& state)
{
    QWidget window;
    auto* input = new QLineEdit(QStringLiteral("1"), &window);
    input->setGeometry(CalcWidget(kCalcInductance)->geometry());
    std::vector<QLineEdit*> readouts;
    PaintWatch watch;
    for (int id : kCalcReadouts) {
        readouts.push_back(MirrorReadout(*CalcWidget(id), window));
        watch.watch(readouts.back());
    }
    QObject::connect(input, &QLineEdit::returnPressed, &window, [&] {
        const double v = input->text().toDouble();
        for (std::size_t i = 0; i < readouts.size(); ++i) {
            readouts[i]->setText(QString::number(v * static_cast<double>(i + 1), 'g', 6));
            readouts[i]->setCursorPosition(0);
        }
    });
    ShowWindow(window, PanelWindow(calcPanel)->size());
    TimeEnter(state, input, watch);
}
BENCHMARK(BM_CalculateFloor)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The Chart button on the chart of the same circuit, at 800×600: the sweep is
// calculated and plotted again, which repaints only what differs, at least the
// released button.
void BM_ChartRequest(benchmark::State& state)
{
    OpenChart();
    ResetCircuit();
    QWidget* button = CalcWidget(kCalcChartButton);
    PaintWatch watch;
    watch.watch(button);
    watch.watch(ChartWidget(kChartGraph));
    for (auto _ : state) {
        const bool painted = watch.react([&] { QTest::mouseClick(button, Qt::LeftButton); });
        if (!painted) {
            state.SkipWithError("the chart was not painted");
            break;
        }
    }
    watch.report(state);
}
BENCHMARK(BM_ChartRequest)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A chart request after a new calculation, with the cursor read-outs shown and
// current: the title changes, and the read-outs are dimmed as the previous
// chart's. The calculation and the cursor move before it are not timed.
void BM_ChartRequestNewCircuit(benchmark::State& state)
{
    OpenChart();
    ResetCircuit();
    QWidget* button = CalcWidget(kCalcChartButton);
    QWidget* graph = ChartWidget(kChartGraph);
    PaintWatch watch;
    watch.watch(graph);
    for (int id : kCursorReadouts) {
        watch.watch(ChartWidget(id));
    }
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        graph->setFocus();
        QTest::keyClick(graph, turn ? Qt::Key_Left : Qt::Key_Right);
        SetCtrlVal(calcPanel, kCalcInductance, turn ? 1.0 : 2.0);
        CalculateVals();
        turn ^= 1;
        PaintWatch::settle();
        state.ResumeTiming();
        const bool painted = watch.react([&] { QTest::mouseClick(button, Qt::LeftButton); });
        if (!painted) {
            state.SkipWithError("the chart was not painted");
            break;
        }
    }
    watch.report(state);
    ResetCircuit();
}
BENCHMARK(BM_ChartRequestNewCircuit)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A bare chart view at 800×600 given the program's sweep: both series' points
// replaced, then repainted.
void BM_ChartRequestFloor(benchmark::State& state)
{
    OpenChart(); // fills the sweep arrays
    FloorChart chart;
    chart.setData(f, XLc, XCc, kSweepPoints);
    ShowWindow(chart, kChartWindowSize);
    PaintWatch watch;
    watch.watch(&chart);
    for (auto _ : state) {
        const bool painted = watch.react([&] { chart.setData(f, XLc, XCc, kSweepPoints); });
        if (!painted) {
            state.SkipWithError("the chart was not painted");
            break;
        }
    }
    watch.report(state);
}
BENCHMARK(BM_ChartRequestFloor)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Right (then Left, to stay on the sweep) on the focused graph: the cursor
// moves one point and the six read-outs follow.
void BM_CursorMove(benchmark::State& state)
{
    OpenChart();
    QWidget* graph = ChartWidget(kChartGraph);
    PanelWindow(chartPanel)->activateWindow();
    graph->setFocus();
    PaintWatch watch;
    watch.watch(graph);
    for (int id : kCursorReadouts) {
        watch.watch(ChartWidget(id));
    }
    int turn = 0;
    for (auto _ : state) {
        const bool painted =
            watch.react([&] { QTest::keyClick(graph, turn ? Qt::Key_Left : Qt::Key_Right); });
        turn ^= 1;
        if (!painted) {
            state.SkipWithError("the cursor was not painted");
            break;
        }
    }
    watch.report(state);
}
BENCHMARK(BM_CursorMove)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The first move after a chart request of a new circuit, which finds the
// read-outs marked as the previous chart's and the hint over the plot: the
// calculation, the request and the move before it are not timed.
void BM_CursorMoveAfterNewCircuit(benchmark::State& state)
{
    OpenChart();
    ResetCircuit();
    QWidget* button = CalcWidget(kCalcChartButton);
    QWidget* graph = ChartWidget(kChartGraph);
    PanelWindow(chartPanel)->activateWindow();
    PaintWatch watch;
    watch.watch(graph);
    for (int id : kCursorReadouts) {
        watch.watch(ChartWidget(id));
    }
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        graph->setFocus();
        QTest::keyClick(graph, turn ? Qt::Key_Left : Qt::Key_Right);
        SetCtrlVal(calcPanel, kCalcInductance, turn ? 1.0 : 2.0);
        CalculateVals();
        QTest::mouseClick(button, Qt::LeftButton);
        graph->setFocus();
        turn ^= 1;
        PaintWatch::settle();
        state.ResumeTiming();
        const bool painted =
            watch.react([&] { QTest::keyClick(graph, turn ? Qt::Key_Left : Qt::Key_Right); });
        if (!painted) {
            state.SkipWithError("the cursor was not painted");
            break;
        }
    }
    watch.report(state);
    ResetCircuit();
}
BENCHMARK(BM_CursorMoveAfterNewCircuit)->UseRealTime()->Unit(benchmark::kMicrosecond);

// + then − on the focused graph: the frequency axis zooms one step about the
// cursor, the labels and grid are placed again and the chart is repainted.
void BM_ZoomStep(benchmark::State& state)
{
    OpenChart();
    QWidget* graph = ChartWidget(kChartGraph);
    PanelWindow(chartPanel)->activateWindow();
    graph->setFocus();
    PaintWatch watch;
    watch.watch(graph);
    int turn = 0;
    for (auto _ : state) {
        const bool painted =
            watch.react([&] { QTest::keyClick(graph, turn ? Qt::Key_Minus : Qt::Key_Plus); });
        turn ^= 1;
        if (!painted) {
            state.SkipWithError("the zoomed chart was not painted");
            break;
        }
    }
    watch.report(state);
    QTest::keyClick(graph, Qt::Key_0, Qt::ControlModifier);
}
BENCHMARK(BM_ZoomStep)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Plain Qt for the same visible result: a key on a chart view, placed where
// the program's graph is, moves a line and two markers over the sweep and sets
// six line edits placed where the program's read-outs are.
class CursorFloor : public QWidget
{
  public:
    CursorFloor()
    {
        chart_ = new FloorChart;
        chart_->setParent(this);
        chart_->setGeometry(ChartWidget(kChartGraph)->geometry());
        for (int id : kCursorReadouts) {
            readouts_.push_back(MirrorReadout(*ChartWidget(id), *this));
        }
        chart_->setData(f, XLc, XCc, kSweepPoints);
        line_ = new QGraphicsLineItem(chart_->chart());
        for (auto*& m : markers_) {
            m = new QGraphicsEllipseItem(-3.5, -3.5, 7, 7, chart_->chart());
            m->setBrush(Qt::white);
        }
        chart_->installEventFilter(this);
        chart_->setFocusPolicy(Qt::StrongFocus);
    }

    QWidget* chartView() { return chart_; }
    const std::vector<QLineEdit*>& readouts() const { return readouts_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            index_ = std::clamp(index_ + (key == Qt::Key_Right ? 1 : -1), 0, kSweepPoints - 1);
            place();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

  private:
    void place()
    {
        QChart* chart = chart_->chart();
        const QPointF inductive = chart->mapToPosition(QPointF(f[index_], XLc[index_]));
        const QPointF capacitive = chart->mapToPosition(QPointF(f[index_], XCc[index_]));
        const QRectF area = chart->plotArea();
        line_->setLine(inductive.x(), area.top(), inductive.x(), area.bottom());
        markers_[0]->setPos(inductive);
        markers_[1]->setPos(capacitive);
        const double values[] = {f[index_], XLc[index_], XCc[index_]};
        for (std::size_t i = 0; i < readouts_.size(); ++i) {
            readouts_[i]->setText(i < 3 ? QString::number(values[i], 'g', 6)
                                        : QString::number(static_cast<int>(i)));
            readouts_[i]->setCursorPosition(0);
        }
    }

    FloorChart* chart_ = nullptr;
    QGraphicsLineItem* line_ = nullptr;
    std::array<QGraphicsEllipseItem*, 2> markers_{};
    std::vector<QLineEdit*> readouts_;
    int index_ = kSweepPoints / 2;
};

void BM_CursorMoveFloor(benchmark::State& state)
{
    OpenChart(); // fills the sweep arrays
    CursorFloor window;
    ShowWindow(window, kChartWindowSize);
    window.activateWindow();
    window.chartView()->setFocus();
    PaintWatch watch;
    watch.watch(window.chartView());
    for (QLineEdit* r : window.readouts()) {
        watch.watch(r);
    }
    int turn = 0;
    for (auto _ : state) {
        const bool painted = watch.react(
            [&] { QTest::keyClick(window.chartView(), turn ? Qt::Key_Left : Qt::Key_Right); });
        turn ^= 1;
        if (!painted) {
            state.SkipWithError("the cursor was not painted");
            break;
        }
    }
    watch.report(state);
}
BENCHMARK(BM_CursorMoveFloor)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Enter in the inductance input with the chart window shown: the calculation,
// then the chart redrawn from the new circuit's sweep, timed to the last paint
// of the read-outs and the graph.
void BM_CalculateChartShown(benchmark::State& state)
{
    OpenChart();
    ResetCircuit();
    QWidget* input = CalcWidget(kCalcInductance);
    PaintWatch watch;
    for (int id : kCalcReadouts) {
        watch.watch(CalcWidget(id));
    }
    watch.watch(ChartWidget(kChartGraph));
    TimeEnter(state, input, watch);
    ResetCircuit();
}
BENCHMARK(BM_CalculateChartShown)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Enter in the inductance input with the Design window shown beside the
// calculator: the calculation, then every Design read-out set, timed to the
// last paint of both windows' read-outs.
void BM_CalculateDesignShown(benchmark::State& state)
{
    if (PanelWindow(chartPanel)->isVisible()) {
        PanelWindow(chartPanel)->hide();
    }
    QTest::mouseClick(CalcWidget(kCalcDesignButton), Qt::LeftButton);
    QWidget* design = PanelWindow(designPanel);
    (void)QTest::qWaitForWindowExposed(design);
    ResetCircuit();
    QWidget* input = CalcWidget(kCalcInductance);
    PaintWatch watch;
    for (int id : kCalcReadouts) {
        watch.watch(CalcWidget(id));
    }
    for (int id : {kDesignZ0, kDesignFResMin, kDesignCStdLo}) {
        watch.watch(PanelControl(designPanel, id)->widget());
    }
    TimeEnter(state, input, watch);
    ResetCircuit();
    design->hide();
}
BENCHMARK(BM_CalculateDesignShown)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The same with the Design window at its dearest: a parallel tank with a load,
// its parts solved from F, R and a bandwidth, and the E96 pairs searched for them.
void BM_CalculateDesignShownTankSolved(benchmark::State& state)
{
    if (PanelWindow(chartPanel)->isVisible()) {
        PanelWindow(chartPanel)->hide();
    }
    QTest::mouseClick(CalcWidget(kCalcDesignButton), Qt::LeftButton);
    QWidget* design = PanelWindow(designPanel);
    (void)QTest::qWaitForWindowExposed(design);
    ResetCircuit();
    const auto choose = [](int id, int index) {
        static_cast<QComboBox*>(PanelControl(designPanel, id)->widget())->setCurrentIndex(index);
    };
    choose(kDesignTopology, 1);
    choose(kDesignSolveFrom, 2);
    choose(kDesignSeries, 4);
    SetCtrlVal(designPanel, kDesignRLoad, 2);
    SetCtrlVal(designPanel, kDesignRLoadMult, 1000);
    DrawDesign();
    QWidget* input = CalcWidget(kCalcInductance);
    PaintWatch watch;
    for (int id : kCalcReadouts) {
        watch.watch(CalcWidget(id));
    }
    for (int id : {kDesignZ0, kDesignFZero, kDesignCPar}) {
        watch.watch(PanelControl(designPanel, id)->widget());
    }
    TimeEnter(state, input, watch);
    choose(kDesignTopology, 0);
    choose(kDesignSolveFrom, 0);
    choose(kDesignSeries, 1);
    SetCtrlVal(designPanel, kDesignRLoad, std::numeric_limits<double>::infinity());
    DrawDesign();
    ResetCircuit();
    design->hide();
}
BENCHMARK(BM_CalculateDesignShownTankSolved)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The figures are defined offscreen; a caller may still name another platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("qt_version", qVersion());
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    static char name[] = "ui_bench";
    static char* args[] = {name, nullptr};
    RegisterCallbacks(ProgramCallbacks());
    RegisterPanelNeeds(ProgramPanelNeeds());
    if (InitRunTime(0, args, 0) == 0) {
        return 1;
    }
    // Benchmarks never answer a popup.
    SetPopupObserver([](const QString&, const QString&) {});
    calcPanel = LoadPanel(0, "Ondel.uir", kCalcPanelResource);
    chartPanel = LoadPanel(0, "Ondel.uir", kChartPanelResource);
    if (calcPanel < 0 || chartPanel < 0) {
        return 1;
    }
    DisplayPanel(calcPanel);
    CalculateVals();
    if (!QTest::qWaitForWindowExposed(PanelWindow(calcPanel))) {
        std::fputs("ui_bench: the calculator window was not shown\n", stderr);
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
