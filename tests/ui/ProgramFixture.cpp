#include "ProgramFixture.h"

#include <algorithm>
#include <string_view>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>

#include "Callbacks.h"
#include "ChartTraces.h"
#include "PanelIds.h"
#include "ProgramState.h"
#include "ReadLayoutFile.h"
#include "RunTimeTesting.h"

namespace {

class RunTimeEnvironment : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        static char name[] = "ondel_tests";
        static char* argv[] = {name, nullptr};
        RegisterCallbacks(ProgramCallbacks());
        ASSERT_NE(InitRunTime(0, argv, 0), 0);
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new RunTimeEnvironment);

QWidget* ControlWidget(int panel, int id)
{
    Control* c = PanelControl(panel, id);
    return c ? c->widget() : nullptr;
}

double ValueOf(int panel, int id)
{
    double v = -12345.0;
    EXPECT_EQ(GetCtrlVal(panel, id, &v), 0) << "control " << id;
    return v;
}

QString TextOf(QWidget* w)
{
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return edit->text();
    }
    return {};
}

} // namespace

void ProgramFixture::SetUp()
{
    SetPopupObserver([this](const QString& t, const QString& m) { popups << t + u'|' + m; });
    calcPanel = LoadPanel(0, "Ondel.uir", kCalcPanelResource);
    ASSERT_GE(calcPanel, 0);
    chartPanel = LoadPanel(0, "Ondel.uir", kChartPanelResource);
    ASSERT_GE(chartPanel, 0);
    pHand1 = pHand2 = 0;
    DisplayPanel(calcPanel);
    CalculateVals();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(PanelWindow(calcPanel)));
}

void ProgramFixture::TearDown()
{
    // An edit menu a test opened would take the next test's keys.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    if (designPanel > 0) {
        DiscardPanel(designPanel);
        designPanel = 0;
    }
    DiscardPanel(chartPanel);
    DiscardPanel(calcPanel);
    SetPopupObserver({});
}

QWidget* ProgramFixture::Calc(int id)
{
    return ControlWidget(calcPanel, id);
}
QWidget* ProgramFixture::Chart(int id)
{
    return ControlWidget(chartPanel, id);
}
double ProgramFixture::CalcValue(int id)
{
    return ValueOf(calcPanel, id);
}
double ProgramFixture::ChartValue(int id)
{
    return ValueOf(chartPanel, id);
}
QString ProgramFixture::CalcText(int id)
{
    return TextOf(Calc(id));
}
QString ProgramFixture::ChartText(int id)
{
    return TextOf(Chart(id));
}

void ProgramFixture::RightClick(QWidget* w)
{
    const QPoint at = w->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &event);
}

const LayoutDesc& ProgramFixture::Layout()
{
    static const LayoutDesc layout = [] {
        const auto known = [](const QString& name) {
            for (const CallbackEntry& entry : ProgramCallbacks()) {
                if (name == QLatin1StringView(entry.name)) {
                    return true;
                }
            }
            return false;
        };
        LayoutResult read = ReadLayoutFile(
            QCoreApplication::applicationDirPath() + QStringLiteral("/Ondel.uir"), known);
        if (!read.layout) {
            throw std::runtime_error(read.error.toStdString());
        }
        return std::move(*read.layout);
    }();
    return layout;
}

int ProgramFixture::PlottedTraces()
{
    return static_cast<int>(ChartTraces().size());
}

int ProgramFixture::TracesShownAtFirst()
{
    return static_cast<int>(std::ranges::count(ChartTraces(), nullptr, &ChartTrace::key));
}

int ProgramFixture::TracesUnderKey(const char* key)
{
    return static_cast<int>(std::ranges::count_if(ChartTraces(), [key](const ChartTrace& t) {
        return t.key && std::string_view(t.key) == key;
    }));
}
