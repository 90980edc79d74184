#include <optional>
#include <vector>

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "ArrangementOracle.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RunTimeTesting.h"

namespace {

// Where the chart goes beside a calculator on a screen of that available size.
enum class ChartPlace {
    Beside,        // covers none of the calculator
    ClearOfInputs, // over the calculator, but none of its inputs
    CoversLeast,   // no place covers less of the inputs
};

struct ScreenCase
{
    QSize available; // in device-independent pixels: the screen over the scale factor
    ChartPlace chart;
    bool calculatorScrolls, chartScrolls;
};

// 1366 × 768 and 1920 × 1080 at scale factors 1, 2 and 3; ctest runs this file
// once for each.
const ScreenCase kScreens[] = {
    {{1366, 768}, ChartPlace::Beside, false, false},
    {{683, 384}, ChartPlace::CoversLeast, false, true},
    {{455, 256}, ChartPlace::CoversLeast, true, true},
    {{1920, 1080}, ChartPlace::Beside, false, false},
    {{960, 540}, ChartPlace::ClearOfInputs, false, false},
    {{640, 360}, ChartPlace::CoversLeast, true, true},
};

std::optional<ScreenCase> CaseFor(QSize available)
{
    for (const ScreenCase& c : kScreens) {
        // A third of a pixel rounds either way.
        if (std::abs(c.available.width() - available.width()) <= 1 &&
            std::abs(c.available.height() - available.height()) <= 1) {
            return c;
        }
    }
    return std::nullopt;
}

qint64 Covered(const QRect& window, const std::vector<QRect>& inputs)
{
    qint64 area = 0;
    for (const QRect& r : inputs) {
        const QRect both = window.intersected(r);
        area += both.isEmpty() ? 0 : qint64(both.width()) * both.height();
    }
    return area;
}

bool Scrolls(const QWidget* window)
{
    return window->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

class ScreenPlacement : public ProgramFixture
{
  protected:
    // Opens a window as its button in the calculator does.
    static QWidget* Open(int button)
    {
        QTest::mouseClick(Calc(button), Qt::LeftButton);
        QCoreApplication::processEvents();
        QWidget* w = PanelWindow(button == kCalcChartButton ? chartPanel : designPanel);
        EXPECT_TRUE(w && QTest::qWaitForWindowExposed(w));
        // The windows are checked once more when they are first framed.
        QTest::qWait(0);
        return w;
    }

    // The calculator open at the top left, the chart and the Design window
    // opened after it in the order given: each lies whole on the screen; where the screen holds
    // the three clear of each other at their least sizes, none covers another;
    // the second covers neither of the others where a place of its least size
    // is clear of them; and neither covers more of the calculator's inputs
    // than a place of its size must.
    void ExpectArranged(int firstButton, int secondButton)
    {
        QWidget* calc = PanelWindow(calcPanel);
        QWidget* first = Open(firstButton);
        QWidget* second = Open(secondButton);
        ASSERT_TRUE(first && second);
        const QRect available = calc->screen()->availableGeometry();
        const QRect frames[] = {calc->frameGeometry(), first->frameGeometry(),
                                second->frameGeometry()};
        EXPECT_EQ(frames[0].topLeft(), available.topLeft())
            << "the calculator opens at the top left";
        for (const QRect& f : frames) {
            EXPECT_TRUE(available.contains(f))
                << f.x() << "," << f.y() << " " << f.width() << "x" << f.height();
        }
        auto least = [](const QWidget* w) {
            return w->minimumSize() + (w->frameGeometry().size() - w->size());
        };
        const QSize smallest[] = {least(first), least(second)};
        if (oracle::ClearArrangement({frames, 1}, smallest, available)) {
            EXPECT_FALSE(frames[1].intersects(frames[0]));
            EXPECT_FALSE(frames[2].intersects(frames[0]));
            EXPECT_FALSE(frames[2].intersects(frames[1]));
        }
        if (oracle::ClearArrangement({frames, 2}, {smallest + 1, 1}, available)) {
            EXPECT_FALSE(frames[2].intersects(frames[0]) || frames[2].intersects(frames[1]));
        }
        std::vector<ScreenPart> inputs;
        for (const QRect& r : Inputs()) {
            inputs.push_back({r, Harm::Entries});
        }
        for (const QRect& f : {frames[1], frames[2]}) {
            const HarmAreas done = Covered(f, inputs);
            EXPECT_FALSE(LessHarm(oracle::LeastHarmAnywhere(f.size(), available, inputs), done))
                << "a place of the same size covers less of the inputs";
        }
    }

    static std::vector<QRect> Inputs()
    {
        std::vector<QRect> rects;
        for (int id :
             {kCalcResistance, kCalcInductance, kCalcCapacitance, kCalcFrequency,
              kCalcResistanceMult, kCalcInductanceMult, kCalcCapacitanceMult, kCalcFrequencyMult}) {
            QWidget* w = Calc(id);
            rects.emplace_back(w->mapToGlobal(QPoint(0, 0)), w->size());
        }
        return rects;
    }
};

TEST_F(ScreenPlacement, EveryWindowLiesOnTheScreenAndTheChartCoversTheInputsLeast)
{
    QWidget* calc = PanelWindow(calcPanel);
    DisplayPanel(chartPanel);
    QWidget* chart = PanelWindow(chartPanel);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
    // The windows are checked once more when they are first framed.
    QTest::qWait(0);
    const QRect available = calc->screen()->availableGeometry();
    for (const QWidget* w : {calc, chart}) {
        SCOPED_TRACE(w->windowTitle().toStdString());
        EXPECT_TRUE(available.contains(w->frameGeometry()))
            << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
            << w->frameGeometry().width() << "x" << w->frameGeometry().height() << " on "
            << available.width() << "x" << available.height();
        EXPECT_GE(w->width(), w->minimumWidth());
        EXPECT_GE(w->height(), w->minimumHeight());
    }

    const std::vector<QRect> inputs = Inputs();
    const QRect frame = chart->frameGeometry();
    qint64 least = Covered(frame, inputs);
    for (int y = available.top(); y + frame.height() - 1 <= available.bottom(); ++y) {
        for (int x = available.left(); x + frame.width() - 1 <= available.right(); ++x) {
            least = std::min(least, Covered(QRect(QPoint(x, y), frame.size()), inputs));
        }
    }
    EXPECT_EQ(Covered(frame, inputs), least) << "a place of the same size covers less";

    const std::optional<ScreenCase> c = CaseFor(available.size());
    if (!c) {
        return;
    }
    EXPECT_EQ(Scrolls(calc), c->calculatorScrolls);
    EXPECT_EQ(Scrolls(chart), c->chartScrolls);
    switch (c->chart) {
    case ChartPlace::Beside:
        EXPECT_FALSE(frame.intersects(calc->frameGeometry()));
        break;
    case ChartPlace::ClearOfInputs:
        EXPECT_EQ(Covered(frame, inputs), 0);
        break;
    case ChartPlace::CoversLeast:
        EXPECT_GT(Covered(frame, inputs), 0) << "the table expects no room clear of the inputs";
        break;
    }
}

TEST_F(ScreenPlacement, TheChartThenTheDesignWindowOpenClearOfEachOtherWhereTheyCan)
{
    ExpectArranged(kCalcChartButton, kCalcDesignButton);
}

TEST_F(ScreenPlacement, TheDesignWindowThenTheChartOpenClearOfEachOtherWhereTheyCan)
{
    ExpectArranged(kCalcDesignButton, kCalcChartButton);
}

// The Design window, which the program loads only when Design is first
// pressed, is measured for the chart's place before it exists, at the sizes it
// then opens with.
TEST_F(ScreenPlacement, AWindowNotYetLoadedIsMeasuredAtTheSizesItOpensWith)
{
    ASSERT_EQ(designPanel, 0) << "the Design window is loaded by its first opening";
    const std::vector<FirstSizePair> measured = SizesToComeAfter(chartPanel);
    ASSERT_EQ(measured.size(), 1u) << "the Design window is the one window to come";
    ASSERT_TRUE(Open(kCalcDesignButton));
    EXPECT_EQ(measured.front(), FirstSizesOf(designPanel));
}

} // namespace
