#include <vector>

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

// Puts the chart where the case says and activates the calculator.
void Prepare(const DisplayCase& c)
{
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
}

TEST_P(PanelDisplay, ActivatesOnlyAChartThatWasHiddenOrCovered)
{
    const DisplayCase& c = GetParam();
    QWidget* calc = PanelWindow(calcPanel);
    QWidget* chart = PanelWindow(chartPanel);
    ASSERT_NO_FATAL_FAILURE(Prepare(c));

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

std::vector<QString>* gMessages = nullptr;

void Collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    gMessages->push_back(message);
}

// The offscreen platform keeps no stacking order, and Qt warns of each raise
// asked of it; showing a window there must ask nothing it cannot do.
TEST_P(PanelDisplay, AsksThePlatformNothingItCannotDo)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    ASSERT_NO_FATAL_FAILURE(Prepare(GetParam()));
    std::vector<QString> messages;
    gMessages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    const int shown = DisplayPanel(chartPanel);
    const int again = DisplayPanel(chartPanel);
    QCoreApplication::processEvents();
    qInstallMessageHandler(previous);
    gMessages = nullptr;
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(again, 0);
    for (const QString& m : messages) {
        ADD_FAILURE() << "Qt said: " << m.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(ChartWindow, PanelDisplay, ::testing::ValuesIn(kDisplayCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
