#include <cmath>
#include <cstring>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "Callbacks.h"
#include "ColourIndicator.h"
#include "NumberInput.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RunTimeTesting.h"

namespace {

// Keystrokes for any text: QTest maps only ASCII characters to keys, so "Ω" and
// "µ" arrive as a keyboard with those keys sends them, with no key code.
void TypeKeys(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, static_cast<char>(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void Type(QWidget* input, const QString& text)
{
    input->setFocus();
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(input, Qt::Key_Delete);
    }
    TypeKeys(input, text);
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class CalculatorInputs : public ProgramFixture
{
  protected:
    static int Lamp() { return CalcAs<ColourIndicator>(kCalcStatus)->colour(); }
    static NumberInput* Input(int id) { return CalcAs<NumberInput>(id); }
    static QString Unit(int selector) { return CalcAs<QComboBox>(selector)->currentText(); }

    static int SelectorOf(int input)
    {
        switch (input) {
        case kCalcResistance:
            return kCalcResistanceMult;
        case kCalcInductance:
            return kCalcInductanceMult;
        case kCalcCapacitance:
            return kCalcCapacitanceMult;
        default:
            return kCalcFrequencyMult;
        }
    }

    static void Enter(int id) { QTest::keyClick(Calc(id), Qt::Key_Return); }

    // The window must be active for its shortcuts and mnemonics.
    static void Activate()
    {
        QWidget* window = PanelWindow(calcPanel);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
};

// A text typed into an input and what it yields once Enter has calculated.
struct Accepted
{
    const char* name;
    int input;
    const char* typed;
    bool pasted; // through the clipboard instead of keystrokes
    double number;
    const char* shown;
    const char* unit;
};

void PrintTo(const Accepted& a, std::ostream* os)
{
    *os << a.name;
}

class AcceptedForms : public CalculatorInputs, public ::testing::WithParamInterface<Accepted>
{
};

// A typed prefix moves to the selector, so the values used are exactly those
// of typing the number and choosing the unit: the number is never multiplied.
TEST_P(AcceptedForms, GiveTheNumberAndChooseTheMultiplier)
{
    const Accepted& a = GetParam();
    QWidget* input = Calc(a.input);
    if (a.pasted) {
        QApplication::clipboard()->setText(QString::fromUtf8(a.typed));
        input->setFocus();
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    } else {
        Type(input, QString::fromUtf8(a.typed));
    }
    ASSERT_TRUE(Input(a.input)->isTextValid()) << Input(a.input)->problem().toStdString();
    Enter(a.input);
    EXPECT_EQ(Lamp(), kGreen);
    EXPECT_EQ(CalcText(a.input), QString::fromUtf8(a.shown));
    EXPECT_EQ(Unit(SelectorOf(a.input)), QString::fromUtf8(a.unit));
    EXPECT_TRUE(SameBits(CalcValue(a.input), a.number));
    const double used[] = {RVal, LVal, CVal, FVal};
    const double mults[] = {RMult, LMult, CMult, FMult};
    const int order[] = {kCalcResistance, kCalcInductance, kCalcCapacitance, kCalcFrequency};
    for (int k = 0; k < 4; ++k) {
        if (order[k] == a.input) {
            EXPECT_TRUE(SameBits(used[k], a.number));
            EXPECT_EQ(mults[k], CalcValue(SelectorOf(a.input)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Typed, AcceptedForms,
    ::testing::Values(
        Accepted{"Code4k7", kCalcResistance, "4k7", false, 4.7, "4.7", "kΩ"},
        Accepted{"Kilo", kCalcResistance, "4.7k", false, 4.7, "4.7", "kΩ"},
        Accepted{"KiloOhmSymbol", kCalcResistance, "4.7 kΩ", false, 4.7, "4.7", "kΩ"},
        Accepted{"KiloOhmName", kCalcResistance, "4.7kohm", false, 4.7, "4.7", "kΩ"},
        Accepted{"SpiceMeg", kCalcResistance, "1meg", false, 1, "1", "MΩ"},
        Accepted{"CapitalMIsMega", kCalcResistance, "1M", false, 1, "1", "MΩ"},
        Accepted{"SmallMIsMilli", kCalcResistance, "1m", false, 1, "1", "mΩ"},
        Accepted{"ResistorCode", kCalcResistance, "1R5", false, 1.5, "1.5", "Ω"},
        Accepted{"NanoInCapacitance", kCalcCapacitance, "100n", false, 100, "100", "nF"},
        Accepted{"NanoFarad", kCalcCapacitance, "100 nF", false, 100, "100", "nF"},
        Accepted{"CodeNano", kCalcCapacitance, "2n2", false, 2.2, "2.2", "nF"},
        Accepted{"MicroAsU", kCalcInductance, "2.2u", false, 2.2, "2.2", "µH"},
        Accepted{"MicroSign", kCalcInductance, "2.2µ", false, 2.2, "2.2", "µH"},
        Accepted{"MicroHenry", kCalcInductance, "10uH", false, 10, "10", "µH"},
        Accepted{"MilliHenry", kCalcInductance, "2.2 mH", false, 2.2, "2.2", "mH"},
        Accepted{"NoPrefixKeepsTheMultiplier", kCalcInductance, "2.5", false, 2.5, "2.5", "mH"},
        Accepted{"ExponentShownInFull", kCalcInductance, "1e3", false, 1000, "1000", "mH"},
        Accepted{"MegaHertz", kCalcFrequency, "10MHz", false, 10, "10", "MHz"},
        Accepted{"UnitAloneIsNoPrefix", kCalcFrequency, "50 Hz", false, 50, "50", "Hz"},
        Accepted{"PastedWithSpaces", kCalcCapacitance, "  4.7 µF ", true, 4.7, "4.7", "µF"},
        Accepted{"PastedNanoFarad", kCalcCapacitance, "\t47 nF\n", true, 47, "47", "nF"}),
    [](const auto& info) { return std::string(info.param.name); });

// A text the input refuses and the message it gives.
struct Refused
{
    const char* name;
    int input;
    const char* typed;
    const char* message;
};

void PrintTo(const Refused& r, std::ostream* os)
{
    *os << r.name;
}

class RefusedForms : public CalculatorInputs, public ::testing::WithParamInterface<Refused>
{
};

TEST_P(RefusedForms, StayWithTheirReasonAndCalculateNothing)
{
    const Refused& r = GetParam();
    NumberInput* input = Input(r.input);
    const QString typed = QString::fromUtf8(r.typed);
    const std::string message = r.message;
    const QString unitBefore = Unit(SelectorOf(r.input));
    const double resonance = FRes;
    Type(input, typed);
    Enter(r.input);
    EXPECT_EQ(input->text(), typed);
    EXPECT_EQ(input->problem().toStdString(), message);
    EXPECT_EQ(input->toolTip().toStdString(), message);
    EXPECT_EQ(input->accessibleDescription().toStdString(), message);
    EXPECT_EQ(Lamp(), kRed);
    EXPECT_EQ(FRes, resonance);
    EXPECT_EQ(CalcValue(r.input), 1.0);
    EXPECT_EQ(Unit(SelectorOf(r.input)), unitBefore);
    EXPECT_EQ(QApplication::focusWidget(), input);
    int warnings = 0;
    for (QAction* action : input->actions()) {
        warnings += action->isVisible() && action->toolTip().toStdString() == message;
    }
    EXPECT_EQ(warnings, 1) << "the warning icon shows the message";
}

INSTANTIATE_TEST_SUITE_P(
    Typed, RefusedForms,
    ::testing::Values(
        Refused{"PicoNotOfferedForInductance", kCalcInductance, "1p",
                "p (pico) is not offered here: use n, µ, m or no prefix."},
        Refused{"KiloNotOfferedForInductance", kCalcInductance, "4.7k",
                "k (kilo) is not offered here: use n, µ, m or no prefix."},
        Refused{"FaradsInInductance", kCalcInductance, "4.7 µF",
                "Inductance is in H: use nH, µH, mH or H."},
        Refused{"ResistorCodeOutsideResistance", kCalcCapacitance, "1R5",
                "R marks the decimal point only in a resistance: write 1.5."},
        Refused{"FaradNeedsAPrefix", kCalcCapacitance, "1 F",
                "Capacitance needs a prefix here: use pF, nF, µF or mF."},
        Refused{"Words", kCalcResistance, "abc",
                "Cannot read abc: write a number, then a prefix or unit if you like, as in 4.7, "
                "4.7e-6, 4.7 mΩ or 4m7."},
        Refused{"Empty", kCalcFrequency, "", "Enter a number."},
        Refused{"TooSmall", kCalcResistance, "1e-400",
                "Too small: the smallest nonzero magnitude is 2.2e-308; enter 0 or a larger "
                "value."},
        Refused{"TooLarge", kCalcResistance, "2e300",
                "Too large: enter a value from −1e+300 to 1e+300."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
