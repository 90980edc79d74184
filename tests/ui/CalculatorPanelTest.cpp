#include <cstdlib>

#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Callbacks.h"
#include "ColourIndicator.h"
#include "ColourIndicatorInspector.h"
#include "Contrast.h"
#include "LampColours.h"
#include "NumberInput.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RowNames.h"
#include "RunTimeTesting.h"

namespace {

using row_names::PrintTo;

struct Shown
{
    int mantissaId, indexId;
    double mantissa, index;
    const char* mantissaText;
    const char* indexText;
};

class CalculatorPanel : public ProgramFixture
{
  protected:
    static int Lamp() { return CalcAs<ColourIndicator>(kCalcStatus)->colour(); }

    static void ExpectShown(const std::vector<Shown>& rows)
    {
        for (const auto& r : rows) {
            EXPECT_EQ(CalcValue(r.mantissaId), r.mantissa) << "control " << r.mantissaId;
            EXPECT_EQ(CalcText(r.mantissaId), QString::fromUtf8(r.mantissaText)) << r.mantissaId;
            if (r.indexId) {
                EXPECT_EQ(CalcValue(r.indexId), r.index) << "control " << r.indexId;
                EXPECT_EQ(CalcText(r.indexId), QString::fromUtf8(r.indexText)) << r.indexId;
            }
        }
    }

    // 1 Ω, 1 mH, 1 µF, 1 kHz as the layout enters them.
    static std::vector<Shown> Example()
    {
        return {
            {kCalcResonantFreq, kCalcResonantFreqIndex, 5.0329254615789765, 1, "5.03293", "kHz"},
            {kCalcXL, kCalcXLIndex, 6.28318, 0, "6.28318", "Ω"},
            {kCalcXC, kCalcXCIndex, 159.15507752443827, 0, "159.155", "Ω"},
            {kCalcLRes, kCalcLResIndex, 25.33033870180996, -1, "25.3303", "mH"},
            {kCalcCRes, kCalcCResIndex, 25.33033870180996, -2, "25.3303", "µF"},
            {kCalcQ, 0, 6.28318, 0, "6.28318", ""},
        };
    }
};

TEST_F(CalculatorPanel, StartsWithTheExampleResultsAndAGreenLamp)
{
    ExpectShown(Example());
    EXPECT_EQ(FRes, 5032.925461578977);
    EXPECT_EQ(Lamp(), kLampGreen);
    EXPECT_EQ(ColourIndicatorInspector(CalcAs<ColourIndicator>(kCalcStatus)).statusText(),
              "Results up to date");
    EXPECT_EQ(Calc(kCalcStatus)->accessibleDescription(), "Results are up to date");
}

struct LampState
{
    const char* name;
    int colour;
    QColor ink;
};

// Black reads better than white on both lamp colours: 15.3:1 on the green and
// 5.25:1 on the red, where white has 1.4:1 and 4.0:1.
const LampState kLampStates[] = {
    {"UpToDate", kLampGreen, Qt::black},
    {"InputsChanged", kLampRed, Qt::black},
};

class LampGlyph : public CalculatorPanel, public ::testing::WithParamInterface<LampState>
{
};

TEST_P(LampGlyph, IsInkedToReadOnTheLampsColour)
{
    const LampState& c = GetParam();
    ASSERT_EQ(SetCtrlAttribute(calcPanel, kCalcStatus, kAttrIndicatorColour, c.colour), 0);
    const QColor lamp = QColor::fromRgb(static_cast<QRgb>(c.colour));
    EXPECT_GE(ContrastRatio(c.ink, lamp),
              ContrastRatio(c.ink == Qt::black ? Qt::white : Qt::black, lamp));

    // The lamp is the indicator's one widget beside its text.
    QImage image;
    for (QWidget* w : Calc(kCalcStatus)->findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(w)) {
            image = w->grab().toImage();
        }
    }
    ASSERT_FALSE(image.isNull());
    // The glyph is what lies furthest from the lamp's colour well inside its outline.
    auto distance = [&lamp](const QColor& p) {
        return std::abs(p.red() - lamp.red()) + std::abs(p.green() - lamp.green()) +
               std::abs(p.blue() - lamp.blue());
    };
    QColor ink = lamp;
    for (int y = image.height() * 3 / 10; y < image.height() * 7 / 10; ++y) {
        for (int x = image.width() * 3 / 10; x < image.width() * 7 / 10; ++x) {
            const QColor p = image.pixelColor(x, y);
            if (distance(p) > distance(ink)) {
                ink = p;
            }
        }
    }
    EXPECT_LE(std::abs(ink.lightness() - c.ink.lightness()), 48)
        << "the glyph's ink is " << ink.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(States, LampGlyph, ::testing::ValuesIn(kLampStates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculatorPanel, EditingAnyInputTurnsTheLampRedAndLeavesTheResults)
{
    for (int id : {kCalcResistance, kCalcInductance, kCalcCapacitance, kCalcFrequency}) {
        CalculateVals();
        ASSERT_EQ(Lamp(), kLampGreen);
        Retype(Calc(id), "2");
        EXPECT_EQ(Lamp(), kLampRed) << "input " << id;
        EXPECT_EQ(ColourIndicatorInspector(CalcAs<ColourIndicator>(kCalcStatus)).statusText(),
                  "Inputs changed");
        EXPECT_EQ(Calc(kCalcStatus)->accessibleDescription(), "Inputs changed: press Calculate");
        ExpectShown(Example());
        Retype(Calc(id), "1");
    }
    CalculateVals();
    QComboBox* unit = CalcAs<QComboBox>(kCalcInductanceMult);
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Down);
    EXPECT_EQ(unit->currentText(), "H");
    EXPECT_EQ(Lamp(), kLampRed);
    ExpectShown(Example());
}

TEST_F(CalculatorPanel, EnterOrCalculateFillsAllElevenReadouts)
{
    // 2 Ω, 4.7 µH, 100 nF, 1 MHz.
    Retype(Calc(kCalcResistance), "2");
    Retype(Calc(kCalcInductance), "4.7");
    QComboBox* lUnit = CalcAs<QComboBox>(kCalcInductanceMult);
    lUnit->setFocus();
    QTest::keyClick(lUnit, Qt::Key_Up);
    Retype(Calc(kCalcCapacitance), "100");
    CalcAs<QComboBox>(kCalcCapacitanceMult)->setFocus();
    QTest::keyClick(Calc(kCalcCapacitanceMult), Qt::Key_Up);
    Retype(Calc(kCalcFrequency), "1");
    CalcAs<QComboBox>(kCalcFrequencyMult)->setFocus();
    QTest::keyClick(Calc(kCalcFrequencyMult), Qt::Key_Down);
    ASSERT_EQ(lUnit->currentText(), "µH");
    ASSERT_EQ(Lamp(), kLampRed);

    Calc(kCalcFrequency)->setFocus();
    QTest::keyClick(Calc(kCalcFrequency), Qt::Key_Return);
    ExpectShown({
        {kCalcResonantFreq, kCalcResonantFreqIndex, 232.15154029948934, 1, "232.152", "kHz"},
        {kCalcXL, kCalcXLIndex, 29.530946, 0, "29.5309", "Ω"},
        {kCalcXC, kCalcXCIndex, 1.5915507752443825, 0, "1.59155", "Ω"},
        {kCalcLRes, kCalcLResIndex, 253.30338701809947, -3, "253.303", "nH"},
        {kCalcCRes, kCalcCResIndex, 5.389433766342543, -3, "5.38943", "nF"},
        {kCalcQ, 0, 14.765473, 0, "14.7655", ""},
    });
    EXPECT_EQ(Lamp(), kLampGreen);

    // Back to the example by typing, then the button instead of Enter.
    Retype(Calc(kCalcResistance), "1");
    Retype(Calc(kCalcInductance), "1");
    QTest::keyClick(Calc(kCalcInductanceMult), Qt::Key_Down);
    Retype(Calc(kCalcCapacitance), "1");
    QTest::keyClick(Calc(kCalcCapacitanceMult), Qt::Key_Down);
    Retype(Calc(kCalcFrequency), "1");
    QTest::keyClick(Calc(kCalcFrequencyMult), Qt::Key_Up);
    ASSERT_EQ(Lamp(), kLampRed);
    QTest::mouseClick(Calc(kCalcCalculateButton), Qt::LeftButton);
    ExpectShown(Example());
    EXPECT_EQ(Lamp(), kLampGreen);
}

// A circuit typed over the example (its multipliers stay mΩ… as the layout
// sets them: Ω, mH, µF, kHz) and what the read-outs must then show.
struct Circuit
{
    const char* name;
    const char *resistance, *inductance, *capacitance, *frequency;
    const char *xl, *xlUnit, *xc, *xcUnit, *q;
};

void PrintTo(const Circuit& c, std::ostream* os)
{
    *os << c.name;
}

class CalculatorCircuits : public CalculatorPanel, public ::testing::WithParamInterface<Circuit>
{
};

// Q is shown as it is, never split into a mantissa and a prefix; XL and XC
// each have their own prefix, so a circuit whose reactances differ by a factor
// of a thousand tells the two unit read-outs apart.
TEST_P(CalculatorCircuits, ShowEachResultInItsOwnReadout)
{
    const Circuit& c = GetParam();
    Retype(Calc(kCalcResistance), QString::fromUtf8(c.resistance));
    Retype(Calc(kCalcInductance), QString::fromUtf8(c.inductance));
    Retype(Calc(kCalcCapacitance), QString::fromUtf8(c.capacitance));
    Retype(Calc(kCalcFrequency), QString::fromUtf8(c.frequency));
    QTest::keyClick(Calc(kCalcFrequency), Qt::Key_Return);
    ASSERT_EQ(Lamp(), kLampGreen);
    EXPECT_EQ(CalcText(kCalcXL), QString::fromUtf8(c.xl));
    EXPECT_EQ(CalcText(kCalcXLIndex), QString::fromUtf8(c.xlUnit));
    EXPECT_EQ(CalcText(kCalcXC), QString::fromUtf8(c.xc));
    EXPECT_EQ(CalcText(kCalcXCIndex), QString::fromUtf8(c.xcUnit));
    EXPECT_EQ(CalcText(kCalcQ), QString::fromUtf8(c.q));
    EXPECT_EQ(CalcValue(kCalcQ), Q);
}

INSTANTIATE_TEST_SUITE_P(
    Readouts, CalculatorCircuits,
    ::testing::Values(Circuit{"MilliohmGivesQInTheThousands", "0.001", "1", "1", "1", "6.28318",
                              "Ω", "159.155", "Ω", "6283.18"},
                      Circuit{"TenOhmsGivesQBelowOne", "10", "1", "1", "1", "6.28318", "Ω",
                              "159.155", "Ω", "0.628318"},
                      Circuit{"OneHenryPutsXLInKiloohms", "1", "1000", "1", "1", "6.28318", "kΩ",
                              "159.155", "Ω", "6283.18"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculatorPanel, EnterOnTheChartOrQuitButtonPressesThatButton)
{
    Calc(kCalcQuitButton)->setFocus();
    bool quitPressed = false;
    QObject::connect(CalcAs<QPushButton>(kCalcQuitButton), &QPushButton::clicked,
                     [&] { quitPressed = true; });
    Retype(Calc(kCalcResistance), "2");
    Calc(kCalcQuitButton)->setFocus();
    QTest::keyClick(Calc(kCalcQuitButton), Qt::Key_Return);
    EXPECT_TRUE(quitPressed);
    EXPECT_EQ(Lamp(), kLampRed) << "Enter on Quit must not calculate";
}

TEST_F(CalculatorPanel, RightClickShowsThatResultsHelpAndChangesNothingElse)
{
    struct Help
    {
        int id;
        const char* popup;
    };
    const char* fres = "Resonant Frequency|Resonant frequency value calculated from the entered "
                       "capacitance and entered inductance.";
    const char* xl = "Inductive Reactance|Inductive reactance value calculated from the entered "
                     "frequency and entered inductance.";
    const char* xc = "Capacitive Reactance|Capacitive reactance value calculated from the entered "
                     "frequency and entered capacitance.";
    const char* lres = "Inductance for Resonance|Inductance value for resonance calculated from "
                       "the entered frequency and entered capacitance.";
    const char* cres = "Capacitance for Resonance|Capacitance value for resonance calculated from "
                       "the entered frequency and entered inductance.";
    const Help helps[] = {
        {kCalcResonantFreq, fres},
        {kCalcResonantFreqIndex, fres},
        {kCalcXL, xl},
        {kCalcXLIndex, xl},
        {kCalcXC, xc},
        {kCalcXCIndex, xc},
        {kCalcLRes, lres},
        {kCalcLResIndex, lres},
        {kCalcCRes, cres},
        {kCalcCResIndex, cres},
        {kCalcQ, "Inductive Q|Inductive Q calculated from inductive reactance and entered "
                 "resistance."},
        {kCalcResistance, "Resistance in Series with Inductor|Inductor series resistance."},
    };
    for (const auto& h : helps) {
        popups.clear();
        RightClick(Calc(h.id));
        EXPECT_EQ(popups, QStringList{QString::fromUtf8(h.popup)}) << "control " << h.id;
        EXPECT_EQ(Lamp(), kLampGreen);
        ExpectShown(Example());
    }
    // The other inputs share the resistance's change handler but not its help.
    popups.clear();
    for (int id : {kCalcInductance, kCalcCapacitance, kCalcFrequency, kCalcInductanceMult}) {
        RightClick(Calc(id));
    }
    EXPECT_TRUE(popups.isEmpty()) << popups.join(", ").toStdString();
    EXPECT_EQ(Lamp(), kLampGreen);
}

TEST_F(CalculatorPanel, ACommitOnAReadoutDoesNothing)
{
    for (auto callback : {ResonateMsg, LReactMsg, CReactMsg, LResMsg, CResMsg, QMsg}) {
        EXPECT_EQ(callback(calcPanel, kCalcQ, kEventCommit, nullptr, 0, 0), 0);
    }
    QTest::mouseDClick(Calc(kCalcQ), Qt::LeftButton);
    QTest::keyClick(Calc(kCalcQ), Qt::Key_Space);
    EXPECT_TRUE(popups.isEmpty());
    ExpectShown(Example());
    EXPECT_EQ(Lamp(), kLampGreen);
}

TEST_F(CalculatorPanel, InvalidInputIsShownRefusedAndNeverRead)
{
    auto* input = CalcAs<NumberInput>(kCalcInductance);
    Retype(input, "4.7k");
    EXPECT_FALSE(input->isTextValid());
    EXPECT_FALSE(input->toolTip().isEmpty());
    EXPECT_EQ(Lamp(), kLampRed);

    // Inductance offers no kilo: Enter keeps the refused text and calculates
    // nothing, and the "4.7" typed on the way is not the value.
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(input->text(), "4.7k");
    EXPECT_EQ(CalcValue(kCalcInductance), 1.0);
    EXPECT_FALSE(input->isTextValid());
    ExpectShown(Example());
    EXPECT_EQ(Lamp(), kLampRed);

    Retype(input, "2e400");
    EXPECT_FALSE(input->isTextValid());
    Retype(input, "2.5e-3");
    EXPECT_TRUE(input->isTextValid());
    EXPECT_TRUE(input->toolTip().isEmpty());
    EXPECT_EQ(CalcValue(kCalcInductance), 2.5e-3);
}

TEST_F(CalculatorPanel, ControlsAreNamedAndReadoutsSpeakTheirText)
{
    EXPECT_EQ(Calc(kCalcResistance)->accessibleName(), "Resistance");
    EXPECT_EQ(Calc(kCalcResonantFreq)->accessibleName(), "Resonant frequency");
    EXPECT_EQ(Calc(kCalcCalculateButton)->accessibleName(), "Calculate");
    QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(Calc(kCalcResonantFreq));
    ASSERT_TRUE(readout);
    EXPECT_EQ(readout->text(QAccessible::Value), "5.03293 kHz");
    QAccessibleInterface* unit =
        QAccessible::queryAccessibleInterface(Calc(kCalcResonantFreqIndex));
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->text(QAccessible::Value), "kHz");
}

TEST_F(CalculatorPanel, ClosingTheWindowOrQuitEndsTheEventLoop)
{
    QTimer::singleShot(0, [] { PanelWindow(calcPanel)->close(); });
    EXPECT_EQ(RunUserInterface(), 0);
    QTimer::singleShot(0, [] { QTest::mouseClick(Calc(kCalcQuitButton), Qt::LeftButton); });
    EXPECT_EQ(RunUserInterface(), 0);
}

} // namespace
