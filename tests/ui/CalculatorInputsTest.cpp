#include <algorithm>
#include <cmath>
#include <cstring>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "Callbacks.h"
#include "ColourIndicator.h"
#include "Contrast.h"
#include "LampColours.h"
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
    EXPECT_EQ(Lamp(), kLampGreen);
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
        Accepted{"ResistorCodeEndingInR", kCalcResistance, "470R", false, 470, "470", "Ω"},
        Accepted{"ResistorCodeTwoDigits", kCalcResistance, "47R", false, 47, "47", "Ω"},
        Accepted{"ResistorCodeBelowOne", kCalcResistance, "0R47", false, 0.47, "0.47", "Ω"},
        Accepted{"FaradsWithExponent", kCalcCapacitance, "2.2e-6 F", false, 2.2, "2.2", "µF"},
        Accepted{"FaradsUnspaced", kCalcCapacitance, "1e-6F", false, 1, "1", "µF"},
        Accepted{"OneFarad", kCalcCapacitance, "1F", false, 1000, "1000", "mF"},
        Accepted{"HenryToMilli", kCalcInductance, "0.5 H", false, 500, "500", "mH"},
        Accepted{"HertzToMega", kCalcFrequency, "1e6 Hz", false, 1, "1", "MHz"},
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
    EXPECT_EQ(Lamp(), kLampRed);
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
        Refused{"TwoPrefixes", kCalcResistance, "1k5k", "1k5k has two prefixes, k and k: use one."},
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

// How the Calculate command may be asked for.
struct Command
{
    const char* name;
    void (*press)();
};

void PrintTo(const Command& c, std::ostream* os)
{
    *os << c.name;
}

class WithheldCommands : public CalculatorInputs, public ::testing::WithParamInterface<Command>
{
};

// Refused text in Resistance and Frequency, with focus in Capacitance: the
// command calculates nothing, and the focus goes to the first refused input in
// the panel's order, whose message stays. Mended, the same command calculates.
TEST_P(WithheldCommands, DoNotCalculateWhileAnInputIsRefused)
{
    Activate();
    Type(Calc(kCalcFrequency), "1 kV");
    Type(Calc(kCalcResistance), "4.7x");
    Type(Calc(kCalcCapacitance), "2");
    const double resonance = FRes;
    GetParam().press();
    EXPECT_EQ(Lamp(), kLampRed);
    EXPECT_EQ(FRes, resonance);
    EXPECT_EQ(QApplication::focusWidget(), Calc(kCalcResistance));
    EXPECT_EQ(QToolTip::text(), Input(kCalcResistance)->problem()) << "the reason is shown";
    EXPECT_EQ(CalcText(kCalcResistance), "4.7x");
    EXPECT_FALSE(Input(kCalcResistance)->isTextValid());
    EXPECT_EQ(CalcText(kCalcFrequency), "1 kV");

    Type(Calc(kCalcResistance), "4k7");
    Type(Calc(kCalcFrequency), "1 kHz");
    Calc(kCalcCapacitance)->setFocus();
    GetParam().press();
    EXPECT_EQ(Lamp(), kLampGreen);
    EXPECT_EQ(RVal, 4.7);
    EXPECT_EQ(RMult, 1000.0);
    EXPECT_EQ(CVal, 2.0);
    EXPECT_NE(FRes, resonance);
}

INSTANTIATE_TEST_SUITE_P(
    Pressed, WithheldCommands,
    ::testing::Values(Command{"EnterInAnInput",
                              [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
                      Command{"ButtonClick",
                              [] {
                                  QTest::mouseClick(
                                      PanelControl(calcPanel, kCalcCalculateButton)->widget(),
                                      Qt::LeftButton);
                              }},
                      Command{"Mnemonic",
                              [] {
                                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                                                  Qt::AltModifier);
                                  // The mnemonic shows the button pressed a moment before it
                                  // clicks.
                                  QTest::qWait(250);
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

// Text longer than an input holds is refused whole, never cut to a prefix that reads
// as another number (2 mH for 2000 mH, 0 for a tiny value): by paste and by the
// keystroke that would pass the limit; the text stays as it was and marked refused.
TEST_F(CalculatorInputs, TextLongerThanTheLimitIsRefusedWhole)
{
    struct Case
    {
        const char* name;
        QString pasted;
    };
    const Case cases[] = {
        {"mantissa_with_exponent_past_the_cut",
         QStringLiteral("2.") + QString(40000, u'0') + QStringLiteral("e3")},
        {"tiny_value_past_the_cut", QStringLiteral("0.") + QString(40000, u'0') + u'1'},
        {"one_past_the_limit", QString(kInputTextLimit + 1, u'1')},
    };
    NumberInput* input = Input(kCalcInductance);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Type(input, "2.5");
        Enter(kCalcInductance);
        ASSERT_EQ(Lamp(), kLampGreen);
        QApplication::clipboard()->setText(c.pasted);
        input->setFocus();
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(input->text(), "2.5");
        EXPECT_EQ(input->problem(), TooLongProblem());
        EXPECT_EQ(input->toolTip(), TooLongProblem());
        EXPECT_TRUE(input->problem().contains(QString::number(kInputTextLimit)));
        EXPECT_EQ(Lamp(), kLampRed);
        Enter(kCalcInductance);
        EXPECT_EQ(Lamp(), kLampRed) << "Enter calculates nothing";
        EXPECT_EQ(LVal, 2.5);
        QTest::keyClick(input, Qt::Key_Escape);
        EXPECT_TRUE(input->isTextValid());
        EXPECT_EQ(input->text(), "2.5");
    }

    // Exactly the limit is taken and read (here as too small); one keystroke more is not.
    const QString atLimit = QStringLiteral("0.") + QString(kInputTextLimit - 3, u'0') + u'1';
    ASSERT_EQ(atLimit.size(), kInputTextLimit);
    QApplication::clipboard()->setText(atLimit);
    input->setFocus();
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(input->text(), atLimit);
    EXPECT_TRUE(input->problem().startsWith("Too small")) << input->problem().toStdString();
    QTest::keyClick(input, Qt::Key_End);
    QTest::keyClick(input, Qt::Key_5);
    EXPECT_EQ(input->text(), atLimit);
    EXPECT_EQ(input->problem(), TooLongProblem());
    QTest::keyClick(input, Qt::Key_Escape);
    EXPECT_EQ(input->text(), "2.5");
}

// Pasted text with a newline inside and terminal escapes is refused, and its message
// shows those characters escaped: the tooltip, the warning sign and the description
// stay one line with nothing a terminal or a renderer would act on.
TEST_F(CalculatorInputs, RefusedPasteShowsItsControlCharactersEscaped)
{
    NumberInput* input = Input(kCalcResistance);
    QApplication::clipboard()->setText(QStringLiteral("4\u001b[31m7\u0007"));
    input->setFocus();
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    ASSERT_FALSE(input->isTextValid());
    const QString message = input->problem();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot read 4\\u001b[31m7\\u0007: ")))
        << message.toStdString();
    for (const QString& shown : {message, input->toolTip(), input->accessibleDescription()}) {
        EXPECT_EQ(shown, message);
        EXPECT_FALSE(std::any_of(shown.begin(), shown.end(), [](QChar c) {
            return c.unicode() < 0x20;
        })) << shown.toStdString();
    }
}

TEST_F(CalculatorInputs, LeavingKeepsRefusedTextAndEscapeRestoresTheLastAcceptedValue)
{
    NumberInput* input = Input(kCalcInductance);
    EXPECT_TRUE(input->actions().isEmpty()) << "no warning icon is made before it is needed";
    Type(input, "2.5");
    Enter(kCalcInductance);
    ASSERT_EQ(Lamp(), kLampGreen);
    Type(input, "2.5 F");
    QTest::keyClick(input, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), input);
    EXPECT_EQ(input->text(), "2.5 F");
    EXPECT_FALSE(input->isTextValid());
    EXPECT_EQ(CalcValue(kCalcInductance), 2.5);
    const auto icons = input->findChildren<QWidget*>();
    const bool named = std::any_of(icons.begin(), icons.end(), [](QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return w->isVisible() && a && a->text(QAccessible::Name) == "Refused input";
    });
    EXPECT_TRUE(named) << "the warning icon is named for assistive technologies";

    input->setFocus();
    QTest::keyClick(input, Qt::Key_Escape);
    EXPECT_EQ(input->text(), "2.5");
    EXPECT_TRUE(input->isTextValid());
    EXPECT_TRUE(input->toolTip().isEmpty());
    EXPECT_TRUE(input->accessibleDescription().isEmpty());
    EXPECT_EQ(CalcValue(kCalcInductance), 2.5);
    Enter(kCalcInductance);
    EXPECT_EQ(Lamp(), kLampGreen);
    EXPECT_EQ(LVal, 2.5);
}

// A typed prefix is applied when the edit ends, and both the number and the
// multiplier then report a change as a user's edits of them do.
TEST_F(CalculatorInputs, APrefixChoosesItsFactorWhenTheEditEnds)
{
    Type(Calc(kCalcCapacitance), "1m");
    EXPECT_EQ(Unit(kCalcCapacitanceMult), "µF") << "nothing is chosen while typing";
    CalculateVals();
    ASSERT_EQ(Lamp(), kLampGreen);
    QTest::keyClick(Calc(kCalcCapacitance), Qt::Key_Tab);
    EXPECT_EQ(Unit(kCalcCapacitanceMult), "mF");
    EXPECT_EQ(CalcText(kCalcCapacitance), "1");
    EXPECT_EQ(Lamp(), kLampRed);
}

// Assistive technologies and automation set the whole text at once, as
// QLineEdit::setText does, without a keystroke or the end of an edit.
struct Setter
{
    const char* name;
    void (*set)(QAccessibleInterface* field, const QString& text);
};

void PrintTo(const Setter& s, std::ostream* os)
{
    *os << s.name;
}

class TextFromAccessibility : public CalculatorInputs, public ::testing::WithParamInterface<Setter>
{
};

TEST_P(TextFromAccessibility, IsAnEditAndIsUsed)
{
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Calc(kCalcResistance));
    ASSERT_TRUE(field && field->editableTextInterface() && field->textInterface());
    GetParam().set(field, QStringLiteral("2.5k"));
    EXPECT_EQ(CalcText(kCalcResistance), "2.5k");
    EXPECT_EQ(Lamp(), kLampRed);
    QTest::mouseClick(Calc(kCalcCalculateButton), Qt::LeftButton);
    EXPECT_EQ(Lamp(), kLampGreen);
    EXPECT_EQ(RVal, 2.5);
    EXPECT_EQ(RMult, 1000.0);

    GetParam().set(field, QStringLiteral("oops"));
    EXPECT_EQ(Lamp(), kLampRed);
    EXPECT_FALSE(Input(kCalcResistance)->isTextValid());
    QTest::mouseClick(Calc(kCalcCalculateButton), Qt::LeftButton);
    EXPECT_EQ(Lamp(), kLampRed);
}

INSTANTIATE_TEST_SUITE_P(
    Set, TextFromAccessibility,
    ::testing::Values(Setter{"ReplaceText",
                             [](QAccessibleInterface* f, const QString& t) {
                                 f->editableTextInterface()->replaceText(
                                     0, f->textInterface()->characterCount(), t);
                             }},
                      Setter{"DeleteThenInsert",
                             [](QAccessibleInterface* f, const QString& t) {
                                 f->editableTextInterface()->deleteText(
                                     0, f->textInterface()->characterCount());
                                 f->editableTextInterface()->insertText(0, t);
                             }},
                      Setter{"SetText",
                             [](QAccessibleInterface* f, const QString& t) {
                                 static_cast<QLineEdit*>(f->object())->setText(t);
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculatorInputs, NegativeZeroStaysVisibleAsUsed)
{
    NumberInput* input = Input(kCalcCapacitance);
    Type(input, "-0");
    Enter(kCalcCapacitance);
    EXPECT_EQ(input->text(), "-0");
    EXPECT_TRUE(std::signbit(CVal) && CVal == 0);
    Type(input, "-0x");
    QTest::keyClick(input, Qt::Key_Tab);
    EXPECT_EQ(input->text(), "-0x");
    input->setFocus();
    QTest::keyClick(input, Qt::Key_Escape);
    EXPECT_EQ(input->text(), "-0");
    EXPECT_TRUE(SameBits(CalcValue(kCalcCapacitance), -0.0));
}

// Whatever value the program sets, the field's text typed back gives exactly it.
TEST_F(CalculatorInputs, ShownValuesReadBackBitForBit)
{
    ASSERT_EQ(SetCtrlVal(calcPanel, kCalcInductance, 2.0), 0);
    EXPECT_EQ(Lamp(), kLampGreen) << "the program's own writes are not edits";
    for (double v : {-0.0, 0.1 + 0.2, 4.7e-6, 1e300, -2.5e-10, 1.0 / 3.0, 123456789012345680.0}) {
        ASSERT_EQ(SetCtrlVal(calcPanel, kCalcInductance, v), 0);
        const QString shown = CalcText(kCalcInductance);
        Type(Calc(kCalcInductance), shown);
        Enter(kCalcInductance);
        EXPECT_TRUE(SameBits(LVal, v)) << shown.toStdString();
        EXPECT_EQ(CalcText(kCalcInductance), shown);
    }
}

// A prefix letter typed in a closed multiplier list.
struct PrefixKey
{
    const char* name;
    int selector;
    const char* key;
    const char* chosen;
};

void PrintTo(const PrefixKey& p, std::ostream* os)
{
    *os << p.name;
}

class PrefixKeys : public CalculatorInputs, public ::testing::WithParamInterface<PrefixKey>
{
};

TEST_P(PrefixKeys, ChooseTheirFactorAsAValueChange)
{
    const PrefixKey& p = GetParam();
    auto* list = CalcAs<QComboBox>(p.selector);
    const QString before = list->currentText();
    list->setFocus();
    TypeKeys(list, QString::fromUtf8(p.key));
    EXPECT_EQ(list->currentText(), QString::fromUtf8(p.chosen));
    EXPECT_EQ(Lamp(), before == list->currentText() ? kLampGreen : kLampRed);
    QTest::mouseClick(Calc(kCalcCalculateButton), Qt::LeftButton);
    const double mults[] = {RMult, LMult, CMult, FMult};
    const int order[] = {kCalcResistanceMult, kCalcInductanceMult, kCalcCapacitanceMult,
                         kCalcFrequencyMult};
    for (int k = 0; k < 4; ++k) {
        if (order[k] == p.selector) {
            EXPECT_EQ(mults[k], CalcValue(p.selector));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Typed, PrefixKeys,
    ::testing::Values(PrefixKey{"KiloOhm", kCalcResistanceMult, "k", "kΩ"},
                      PrefixKey{"CapitalMIsMega", kCalcResistanceMult, "M", "MΩ"},
                      PrefixKey{"SmallMIsMilli", kCalcResistanceMult, "m", "mΩ"},
                      PrefixKey{"UIsMicro", kCalcInductanceMult, "u", "µH"},
                      PrefixKey{"MicroSign", kCalcInductanceMult, "µ", "µH"},
                      PrefixKey{"Nano", kCalcInductanceMult, "n", "nH"},
                      PrefixKey{"Pico", kCalcCapacitanceMult, "p", "pF"},
                      PrefixKey{"Giga", kCalcFrequencyMult, "G", "GHz"},
                      PrefixKey{"LastKeyWins", kCalcFrequencyMult, "GM", "MHz"},
                      PrefixKey{"NotOfferedChangesNothing", kCalcResistanceMult, "p", "Ω"},
                      PrefixKey{"CapitalMNotMilliWhenNoMega", kCalcCapacitanceMult, "M", "µF"}),
    [](const auto& info) { return std::string(info.param.name); });

QStringList MenuItems(const QMenu* menu)
{
    QStringList items;
    for (const QAction* a : menu->actions()) {
        if (!a->isSeparator()) {
            items << a->text().remove(u'&').section(u'\t', 0, 0);
        }
    }
    return items;
}

TEST_F(CalculatorInputs, InductanceCapacitanceAndFrequencyOfferTheEditMenu)
{
    for (int id : {kCalcInductance, kCalcCapacitance, kCalcFrequency}) {
        RightClick(Calc(id));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << "input " << id;
        const QStringList items = MenuItems(menu);
        for (const char* item : {"Undo", "Cut", "Copy", "Paste", "Select All"}) {
            EXPECT_TRUE(items.contains(QString::fromUtf8(item)))
                << "input " << id << " lacks " << item << ": " << items.join(u',').toStdString();
        }
        menu->close();
    }
    EXPECT_TRUE(popups.isEmpty());
    EXPECT_EQ(Lamp(), kLampGreen);
}

// The resistance keeps its help, from a right click and from the menu keys alike.
TEST_F(CalculatorInputs, ResistanceRightClickAndMenuKeyOpenItsHelp)
{
    const QString help = QStringLiteral("Resistance in Series with Inductor|Inductor series "
                                        "resistance.");
    RightClick(Calc(kCalcResistance));
    QWidget* r = Calc(kCalcResistance);
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), r->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(r, &key);
    r->setFocus();
    QTest::keyClick(r, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(popups, (QStringList{help, help, help}));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(CalculatorInputs, ShiftF10OpensTheEditMenuOfAnInputThatHasOne)
{
    Calc(kCalcCapacitance)->setFocus();
    QTest::keyClick(Calc(kCalcCapacitance), Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    EXPECT_TRUE(MenuItems(menu).contains("Paste"));
    menu->close();
    EXPECT_TRUE(popups.isEmpty());
}

TEST_F(CalculatorInputs, CtrlQQuitsLikeTheQuitCommand)
{
    Activate();
    bool timedOut = false;
    QTimer::singleShot(
        0, [] { QTest::keyClick(Calc(kCalcInductance), Qt::Key_Q, Qt::ControlModifier); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QuitUserInterface(0);
    });
    guard.start(5000);
    EXPECT_EQ(RunUserInterface(), 0);
    EXPECT_FALSE(timedOut);
}

// A text typed under a locale, and what it gives: the text the field then shows,
// or the message refusing it.
struct LocaleCase
{
    const char* name;
    const char* locale;
    int input;
    const char* typed;
    bool accepted;
    double number;
    const char* shownOrMessage;
    const char* unit;
};

void PrintTo(const LocaleCase& c, std::ostream* os)
{
    *os << c.name;
}

class LocaleInputs : public CalculatorInputs, public ::testing::WithParamInterface<LocaleCase>
{
  protected:
    // Set before the panels are built, as the user's environment sets it.
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QString::fromUtf8(GetParam().locale)));
        CalculatorInputs::SetUp();
    }
    void TearDown() override
    {
        CalculatorInputs::TearDown();
        QLocale::setDefault(saved_);
    }

  private:
    QLocale saved_;
};

TEST_P(LocaleInputs, AcceptBothMarksAndRefuseWhatCouldReadTwoWays)
{
    const LocaleCase& c = GetParam();
    NumberInput* input = Input(c.input);
    Type(input, QString::fromUtf8(c.typed));
    Enter(c.input);
    if (c.accepted) {
        EXPECT_EQ(Lamp(), kLampGreen) << input->problem().toStdString();
        EXPECT_EQ(input->text().toStdString(), c.shownOrMessage);
        EXPECT_TRUE(SameBits(CalcValue(c.input), c.number));
        EXPECT_EQ(Unit(SelectorOf(c.input)).toStdString(), c.unit);
    } else {
        EXPECT_EQ(Lamp(), kLampRed);
        EXPECT_EQ(input->text().toStdString(), c.typed);
        EXPECT_EQ(input->problem().toStdString(), c.shownOrMessage);
    }
}

// Values the program sets are shown with the locale's decimal separator.
TEST_P(LocaleInputs, ShowValuesWithTheLocalesDecimalSeparator)
{
    const bool german = std::strcmp(GetParam().locale, "de_DE") == 0;
    ASSERT_EQ(SetCtrlVal(calcPanel, kCalcFrequency, 2.5e-7), 0);
    EXPECT_EQ(CalcText(kCalcFrequency), german ? "2,5e-7" : "2.5e-7");
    ASSERT_EQ(SetCtrlVal(calcPanel, kCalcFrequency, -0.125), 0);
    EXPECT_EQ(CalcText(kCalcFrequency), german ? "-0,125" : "-0.125");
}

INSTANTIATE_TEST_SUITE_P(
    Typed, LocaleInputs,
    ::testing::Values(
        LocaleCase{"GermanComma", "de_DE", kCalcInductance, "4,7", true, 4.7, "4,7", "mH"},
        LocaleCase{"GermanPoint", "de_DE", kCalcInductance, "4.7", true, 4.7, "4,7", "mH"},
        LocaleCase{"GermanCommaAndPrefix", "de_DE", kCalcResistance, "4,7k", true, 4.7, "4,7",
                   "kΩ"},
        LocaleCase{"GermanCommaAndUnit", "de_DE", kCalcCapacitance, "2,2 nF", true, 2.2, "2,2",
                   "nF"},
        LocaleCase{"GermanThousandsPoint", "de_DE", kCalcResistance, "1.000", false, 0,
                   "1.000 could mean 1 or 1000: write 1 or 1000 (digits are not grouped here).",
                   ""},
        LocaleCase{"GermanOneComma", "de_DE", kCalcResistance, "1,000", true, 1, "1", "Ω"},
        LocaleCase{"EnglishPoint", "en_US", kCalcInductance, "4.7", true, 4.7, "4.7", "mH"},
        LocaleCase{"EnglishComma", "en_US", kCalcInductance, "4,7", false, 0,
                   "In 4,7 the comma is not a decimal mark here: write 4.7.", ""},
        LocaleCase{"EnglishThousandsComma", "en_US", kCalcResistance, "1,000", false, 0,
                   "1,000 could mean 1 or 1000: write 1 or 1000 (digits are not grouped here).",
                   ""},
        LocaleCase{"EnglishOnePoint", "en_US", kCalcResistance, "1.000", true, 1, "1", "Ω"},
        LocaleCase{
            "EnglishTooSmall", "en_US", kCalcCapacitance, "1e-400", false, 0,
            "Too small: the smallest nonzero magnitude is 2.2e-308; enter 0 or a larger value.",
            ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Refused text must stay readable on the field, on a light desktop as on a dark one.
TEST_F(CalculatorInputs, RefusedTextIsReadableOnLightAndDarkFields)
{
    NumberInput* input = Input(kCalcInductance);
    for (const QColor base : {QColor(Qt::white), QColor(0xF0, 0xF0, 0xF0), QColor(0x2A, 0x2A, 0x2A),
                              QColor(Qt::black)}) {
        QPalette palette = input->palette();
        palette.setColor(QPalette::Base, base);
        input->setPalette(palette);
        Type(input, "2.5 F");
        ASSERT_FALSE(input->isTextValid());
        const QColor text = input->palette().color(QPalette::Text);
        EXPECT_GE(ContrastRatio(text, base), 4.5) << base.name().toStdString();
        EXPECT_GT(text.red(), text.green()) << "refused text is red: " << text.name().toStdString();
        Type(input, "2.5");
        ASSERT_TRUE(input->isTextValid());
    }
}

// A number with an exponent, or outside 0.001 to 9999, is shown with the
// quantity it stands for once the edit ends, beside it and in its description.
struct Noted
{
    const char* name;
    int input;
    const char* typed;
    const char* shown;
    const char* note; // "" when the field needs none
};

void PrintTo(const Noted& n, std::ostream* os)
{
    *os << n.name;
}

class NotedNumbers : public CalculatorInputs, public ::testing::WithParamInterface<Noted>
{
};

// The pixels of the field's right end that are not its background: the note's ink.
int InkBesideTheNumber(NumberInput* input)
{
    const QImage picture = input->grab().toImage();
    const QColor base = input->palette().color(QPalette::Base);
    const int from = picture.width() -
                     input->textMargins().right() * picture.width() / std::max(1, input->width());
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = from; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            ink += ContrastRatio(c, base) > 1.5;
        }
    }
    return ink;
}

TEST_P(NotedNumbers, SayWhatTheyStandForUntilTheNextEdit)
{
    const Noted& n = GetParam();
    NumberInput* input = Input(n.input);
    PanelWindow(calcPanel)->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(PanelWindow(calcPanel)));
    Type(input, QString::fromUtf8(n.typed));
    EXPECT_TRUE(input->note().isEmpty()) << "no note while the edit goes on";
    Enter(n.input);
    ASSERT_EQ(Lamp(), kLampGreen);
    EXPECT_EQ(input->text(), QString::fromUtf8(n.shown));
    const QString note = QString::fromUtf8(n.note);
    EXPECT_EQ(input->note(), note);
    EXPECT_EQ(input->accessibleDescription(), note);
    if (note.isEmpty()) {
        EXPECT_EQ(input->textMargins().right(), 0);
        return;
    }
    EXPECT_GT(InkBesideTheNumber(input), 10) << "the note is drawn";
    // The number keeps room for every digit beside the note.
    const int textRoom = input->width() - input->textMargins().right();
    EXPECT_LT(input->fontMetrics().horizontalAdvance(input->text()), textRoom);
    // The note is kept until the next edit, a calculation included.
    Enter(n.input);
    EXPECT_EQ(input->note(), note);
    QTest::keyClick(input, Qt::Key_End);
    QTest::keyClick(input, Qt::Key_0);
    ASSERT_TRUE(input->isTextValid());
    EXPECT_TRUE(input->note().isEmpty());
    EXPECT_TRUE(input->accessibleDescription().isEmpty());
    EXPECT_EQ(input->textMargins().right(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, NotedNumbers,
    ::testing::Values(Noted{"ExponentWithMicrofarads", kCalcCapacitance, "2.2e-6", "2.2e-6",
                            "= 2.2 pF"},
                      Noted{"SmallWithMillihenries", kCalcInductance, "0.000001", "1e-6", "= 1 nH"},
                      Noted{"LargeWithKilohertz", kCalcFrequency, "1e6", "1e6", "= 1 GHz"},
                      Noted{"LargeOhms", kCalcResistance, "12345", "12345", "= 12.345 kΩ"},
                      Noted{"PlainNeedsNone", kCalcCapacitance, "4.7", "4.7", ""},
                      Noted{"SmallestPlainNeedsNone", kCalcInductance, "0.001", "0.001", ""},
                      Noted{"BaseUnitRewrittenNeedsNone", kCalcCapacitance, "2.2e-6 F", "2.2", ""},
                      Noted{"ZeroNeedsNone", kCalcFrequency, "0", "0", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculatorInputs, NoteFollowsTheMultiplierAndIsReadableOnADarkField)
{
    NumberInput* input = Input(kCalcCapacitance);
    Type(input, "2.2e-6");
    Enter(kCalcCapacitance);
    ASSERT_EQ(input->note(), "= 2.2 pF");
    auto* selector = CalcAs<QComboBox>(kCalcCapacitanceMult);
    selector->setFocus();
    QTest::keyClick(selector, Qt::Key_N);
    ASSERT_EQ(Unit(kCalcCapacitanceMult), "nF");
    EXPECT_EQ(input->note(), "= 2.2 fF");
    EXPECT_EQ(input->accessibleDescription(), "= 2.2 fF");

    PanelWindow(calcPanel)->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(PanelWindow(calcPanel)));
    struct Colours
    {
        QColor base, text, placeholder;
    };
    // The placeholder colour of a light palette is the text's at half opacity,
    // 4.0:1 on white once drawn; that of a dark one is nearly the base.
    for (const Colours c :
         {Colours{Qt::white, Qt::black, QColor(0, 0, 0, 128)},
          Colours{QColor(0x2A, 0x2A, 0x2A), QColor(0xEE, 0xEE, 0xEE), QColor(0x40, 0x40, 0x40)}}) {
        QPalette palette = input->palette();
        palette.setColor(QPalette::Base, c.base);
        palette.setColor(QPalette::Text, c.text);
        palette.setColor(QPalette::PlaceholderText, c.placeholder);
        input->setPalette(palette);
        const QImage picture = input->grab().toImage();
        const double scale = picture.width() / double(input->width());
        const int from = static_cast<int>((input->width() - input->textMargins().right()) * scale);
        double best = 1;
        // The middle band of the note's room: its ink, clear of the field's frame.
        for (int y = picture.height() / 4; y < picture.height() * 3 / 4; ++y) {
            for (int x = from; x < picture.width() - 3 * scale; ++x) {
                best = std::max(best, ContrastRatio(picture.pixelColor(x, y), c.base));
            }
        }
        EXPECT_GE(best, 4.5) << "the note on " << c.base.name().toStdString();
        EXPECT_LT(best, ContrastRatio(c.text, c.base)) << "the note is quieter than the number";
    }
}

} // namespace
