#include <cstdio>
#include <fstream>

#include <QTest>
#include <unistd.h>

#include "GraphControl.h"
#include "GraphInspector.h"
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
        QTest::mouseClick(Calc(kChartButton), Qt::LeftButton);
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
    EXPECT_EQ(GraphInspector(graph).traceCount(), 2);
    EXPECT_EQ(GraphInspector(graph).traceY(pHand1), std::vector<double>(XLc, XLc + kSweepPoints));
}

} // namespace
