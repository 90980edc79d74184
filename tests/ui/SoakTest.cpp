#include <cstdio>
#include <fstream>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <unistd.h>

#include "GraphControl.h"
#include "GraphInspector.h"
#include "NumberInput.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"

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
