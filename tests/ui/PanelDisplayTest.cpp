#include <QApplication>
#include <QTest>

#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RowNames.h"
#include "RunTimeTesting.h"

namespace {

using row_names::PrintTo;

// Where the chart window stands when a chart request shows it again, and
// whether that request must take the activation from the calculator.
struct DisplayCase
{
    const char* name;
    bool shownBefore;
    bool minimised;
    bool overCalculator;
    bool chartActivated;
};

const DisplayCase kDisplayCases[] = {
    {"Hidden", false, false, false, true},
    {"Minimised", true, true, false, true},
    {"ShownOverTheCalculator", true, false, true, true},
    {"ShownClearOfTheCalculator", true, false, false, false},
};

class PanelDisplay : public ProgramFixture, public ::testing::WithParamInterface<DisplayCase>
{
};

TEST_P(PanelDisplay, ActivatesOnlyAChartThatWasHiddenOrCovered)
{
    const DisplayCase& c = GetParam();
    QWidget* calc = PanelWindow(calcPanel);
    QWidget* chart = PanelWindow(chartPanel);
    const QRect calcFrame = calc->frameGeometry();
    const QPoint place = c.overCalculator ? calcFrame.topLeft() + QPoint(20, 20)
                                          : calcFrame.topRight() + QPoint(40, 0);
    if (c.shownBefore) {
        chart->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
        // Moved once shown, since its first showing places it beside the calculator.
        chart->move(place);
        QCoreApplication::processEvents();
        if (c.minimised) {
            chart->showMinimized();
        }
    } else {
        chart->move(place);
    }
    calc->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(calc));

    ASSERT_EQ(DisplayPanel(chartPanel), 0);
    QCoreApplication::processEvents();

    EXPECT_TRUE(chart->isVisible());
    EXPECT_FALSE(chart->isMinimized());
    if (c.chartActivated) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(chart));
    } else {
        EXPECT_EQ(QApplication::activeWindow(), calc);
    }
}

INSTANTIATE_TEST_SUITE_P(ChartWindow, PanelDisplay, ::testing::ValuesIn(kDisplayCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
