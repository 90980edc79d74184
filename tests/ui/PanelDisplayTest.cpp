#include <algorithm>
#include <vector>

#include <QApplication>
#include <QTest>

#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "Readout.h"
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

class HiddenPanel : public ProgramFixture
{
  protected:
    // Found among the top-level windows rather than by its handle, whose
    // testing seam would make its controls.
    static QWidget* ChartWindowAsLoaded()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->windowTitle() == QString::fromUtf8("Ondel — Reactance Chart")) {
                return w;
            }
        }
        return nullptr;
    }

    // The read-outs the layout gives the chart, numbers and their units alike.
    static qsizetype ChartReadouts()
    {
        const PanelDesc* chart = Layout().panel(kChartPanelResource);
        return std::count_if(chart->controls.begin(), chart->controls.end(),
                             [](const ControlDesc& c) {
                                 return c.as<NumericReadoutKind>() || c.as<IndexReadoutKind>();
                             });
    }
};

// A window the user has not opened makes none of its controls; the first chart
// request makes them all before the window is shown.
TEST_F(HiddenPanel, MakesItsControlsWhenFirstShown)
{
    QWidget* chart = ChartWindowAsLoaded();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->findChildren<QWidget*>().isEmpty());
    QTest::mouseClick(Calc(kCalcChartButton), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
    EXPECT_EQ(chart, PanelWindow(chartPanel));
    EXPECT_EQ(chart->findChildren<Readout*>().size(), ChartReadouts());
    EXPECT_NE(chart->focusWidget(), nullptr);
}

// An operation on a control of a hidden window makes the window's controls and
// finds the one it names, without showing the window.
TEST_F(HiddenPanel, MakesItsControlsWhenOneIsFirstReached)
{
    QWidget* chart = ChartWindowAsLoaded();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(SetCtrlVal(chartPanel, kChartCursorFreq, 2.5), 0);
    double shown = 0;
    EXPECT_EQ(GetCtrlVal(chartPanel, kChartCursorFreq, &shown), 0);
    EXPECT_EQ(shown, 2.5);
    EXPECT_EQ(chart->findChildren<Readout*>().size(), ChartReadouts());
    EXPECT_FALSE(chart->isVisible());
    EXPECT_EQ(SetCtrlVal(chartPanel, 9999, 1.0), -1);
}

INSTANTIATE_TEST_SUITE_P(ChartWindow, PanelDisplay, ::testing::ValuesIn(kDisplayCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
