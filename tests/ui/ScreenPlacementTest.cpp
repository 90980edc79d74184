#include <optional>

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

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

} // namespace
