#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <malloc.h>
#include <unistd.h>

#include "Calculations.h"
#include "Callbacks.h"
#include "GraphControl.h"
#include "GraphInspector.h"
#include "NumberInput.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RunTimeTesting.h"

namespace {

long ResidentBytes()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

class Soak : public ProgramFixture
{
};

// How long the three-window soak runs: ONDEL_SOAK_SECONDS, or a few seconds, so
// that the test suite stays quick and a long run is a variable away.
std::chrono::seconds SoakDuration()
{
    const char* asked = std::getenv("ONDEL_SOAK_SECONDS");
    const long seconds = asked ? std::strtol(asked, nullptr, 10) : 0;
    return std::chrono::seconds(seconds > 0 ? seconds : 5);
}

// The bytes the program holds on its heap, which unlike the resident size is not
// raised by the allocator's fragments over a long run.
long HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

constexpr bool kSanitized =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif

// A day of use in a few seconds: edit, calculate, chart, move the cursor, over
// and over. Memory must settle once the first cycles have warmed every cache.
TEST_F(Soak, TenThousandCyclesKeepMemoryAndTracesSteady)
{
    auto* graph = ChartAs<GraphControl>(kChartGraph);
    const char* values[] = {"1", "2.2", "4.7", "10"};
    long afterWarmUp = 0;
    constexpr int kCycles = 10000, kWarmUp = 100;
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        Retype(Calc(kCalcInductance), values[cycle % 4]);
        QTest::keyClick(Calc(kCalcInductance), Qt::Key_Return);
        QTest::mouseClick(Calc(kCalcChartButton), Qt::LeftButton);
        QTest::keyClick(graph, cycle % 2 ? Qt::Key_Right : Qt::Key_Left);
        // Between a user's actions the event loop runs, and tidies Qt's queue.
        QCoreApplication::processEvents();
        if (cycle == kWarmUp) {
            afterWarmUp = ResidentBytes();
        }
    }
    const long atEnd = ResidentBytes();
    std::printf("resident after %d cycles: %.2f MiB, after %d: %.2f MiB, growth %.3f MiB\n",
                kWarmUp, afterWarmUp / 1048576.0, kCycles, atEnd / 1048576.0,
                (atEnd - afterWarmUp) / 1048576.0);
    EXPECT_LT(atEnd - afterWarmUp, 2L * 1024 * 1024);
    // Every trace of the chart, those shown on request still hidden.
    EXPECT_EQ(GraphInspector(graph).traceCount(), PlottedTraces());
    EXPECT_EQ(GraphInspector(graph).shownTraceCount(), TracesShownAtFirst());
    EXPECT_EQ(GraphInspector(graph).traceY(pHand1), std::vector<double>(XLc, XLc + kSweepPoints));
}

// The calculator, the chart and the Design window all open, used in turn for as
// long as asked: inputs typed (refused ones too), the chart's keys, a tolerance and a
// series changed. Under the sanitizers the run must end without a report; without
// them, memory must settle. Every figure shown at the end is that of a fresh
// calculation of the last inputs.
TEST_F(Soak, AllThreeWindowsInUseForTheTimeAsked)
{
    QTest::mouseClick(Calc(kCalcChartButton), Qt::LeftButton);
    QTest::mouseClick(Calc(kCalcDesignButton), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_GT(designPanel, 0);
    auto* graph = ChartAs<GraphControl>(kChartGraph);
    QWidget* tolerance = PanelControl(designPanel, kDesignCTol)->widget();
    QWidget* series = PanelControl(designPanel, kDesignSeries)->widget();
    const char* inputs[] = {"1", "2.2m", "4k7", "abc", "-3", "0", "1e300", "10u"};
    const Qt::Key chartKeys[] = {Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Z, Qt::Key_B,
                                 Qt::Key_Plus,  Qt::Key_Minus,  Qt::Key_F, Qt::Key_End};
    const char* tolerances[] = {"5", "20", "100", "0.5"};
    const int fields[] = {kCalcResistance, kCalcInductance, kCalcCapacitance, kCalcFrequency};

    const auto end = std::chrono::steady_clock::now() + SoakDuration();
    constexpr int kWarmUp = 100;
    long actions = 0, afterWarmUp = 0;
    int cycles = 0;
    for (int cycle = 0; std::chrono::steady_clock::now() < end; ++cycle) {
        QWidget* field = Calc(fields[cycle % 4]);
        Retype(field, inputs[cycle % 8]);
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(graph, chartKeys[cycle % 8]);
        Retype(tolerance, tolerances[cycle % 4]);
        QTest::keyClick(tolerance, Qt::Key_Return);
        QTest::keyClick(series, cycle % 2 ? Qt::Key_Down : Qt::Key_Up);
        QCoreApplication::processEvents();
        actions += 5;
        cycles = cycle + 1;
        if (cycles == kWarmUp) {
            afterWarmUp = HeapInUse();
        }
    }
    ASSERT_GE(cycles, kWarmUp) << "too short a run to warm up";
    const long atEnd = HeapInUse();
    std::printf("%ld actions with three windows; heap in use after warm-up %.2f MiB, at the end "
                "%.2f MiB; resident %.2f MiB\n",
                actions, afterWarmUp / 1048576.0, atEnd / 1048576.0, ResidentBytes() / 1048576.0);
    // The sanitizers' allocator keeps no such count, and holds freed memory back.
    if (!kSanitized) {
        EXPECT_LT(atEnd - afterWarmUp, 2L * 1024 * 1024);
    }

    // Valid inputs in every field and Enter: what the calculator shows then is what
    // those inputs give, calculated afresh.
    for (int field : fields) {
        Retype(Calc(field), "4.7");
    }
    QTest::keyClick(Calc(kCalcFrequency), Qt::Key_Return);
    QCoreApplication::processEvents();
    const double shownQ = CalcValue(kCalcQ);
    const double shownFRes = CalcValue(kCalcResonantFreq);
    CalculateVals();
    EXPECT_TRUE(shownQ == Q || (std::isnan(shownQ) && std::isnan(Q)));
    CalcPowIndex(FRes);
    EXPECT_TRUE(shownFRes == NumVal || (std::isnan(shownFRes) && std::isnan(NumVal)));
    EXPECT_EQ(GraphInspector(graph).traceCount(), PlottedTraces());
}

// A refused paste leaves nothing behind: a megabyte pasted a hundred times, each
// refused for its length, and memory ends where it began.
TEST_F(Soak, HundredRefusedPastesOfAMegabyteKeepMemorySteady)
{
    auto* input = CalcAs<NumberInput>(kCalcInductance);
    QApplication::clipboard()->setText(QString(1024 * 1024, u'7'));
    input->setFocus();
    auto paste = [input] {
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };
    // The first few warm Qt's caches and the allocator.
    for (int i = 0; i < 5; ++i) {
        paste();
    }
    const long before = ResidentBytes();
    for (int i = 0; i < 100; ++i) {
        paste();
    }
    QTest::keyClick(input, Qt::Key_Escape);
    const long after = ResidentBytes();
    std::printf("resident before 100 refused pastes: %.2f MiB, after: %.2f MiB\n",
                before / 1048576.0, after / 1048576.0);
    EXPECT_EQ(input->problem().isEmpty(), true);
    EXPECT_LT(after - before, 2L * 1024 * 1024);
}

} // namespace
