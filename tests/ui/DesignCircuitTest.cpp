#include <QAccessible>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

#include <cmath>
#include <limits>

#include "DesignFixture.h"
#include "DrawnContrast.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

class DesignCircuit : public DesignFixture
{
  protected:
    static QComboBox* TopologyBox() { return static_cast<QComboBox*>(Design(kDesignTopology)); }
    static QLineEdit* Field(int id) { return static_cast<QLineEdit*>(Design(id)); }

    // The circuit chosen from the keyboard, as a user chooses it.
    static void ChooseTank()
    {
        ActivateDesign();
        TopologyBox()->setFocus();
        QTest::keyClick(TopologyBox(), Qt::Key_Down);
        QCoreApplication::processEvents();
    }
    static void ChooseSeries()
    {
        TopologyBox()->setFocus();
        QTest::keyClick(TopologyBox(), Qt::Key_Up);
        QCoreApplication::processEvents();
    }
    static bool TankShown() { return !Design(kDesignFZero)->isHidden(); }
};

const int kTankFigures[] = {kDesignFZero, kDesignFZeroIndex, kDesignZZero,  kDesignZZeroIndex,
                            kDesignFPeak, kDesignFPeakIndex, kDesignZPeak,  kDesignZPeakIndex,
                            kDesignFPLow, kDesignFPLowIndex, kDesignFPHigh, kDesignFPHighIndex,
                            kDesignBWPar, kDesignBWParIndex, kDesignQLoad};

TEST_F(DesignCircuit, StartsAsTheSeriesCircuitWithoutLossesOrLoadAndTheLoadOutOfUse)
{
    PressDesign();
    EXPECT_EQ(TopologyBox()->currentText(), u"Series circuit");
    EXPECT_EQ(Topology, 0);
    EXPECT_EQ(ESR, 0);
    EXPECT_EQ(RExt, 0);
    EXPECT_EQ(RLoad, kNone);
    EXPECT_EQ(Field(kDesignRLoad)->text(), u"none");
    EXPECT_TRUE(Design(kDesignRExt)->isEnabled());
    EXPECT_FALSE(Design(kDesignRLoad)->isEnabled());
    EXPECT_FALSE(Design(kDesignRLoadMult)->isEnabled()) << "its unit follows it";
    EXPECT_TRUE(Described(Design(kDesignRLoad)).contains(u"parallel tank"))
        << Described(Design(kDesignRLoad)).toStdString();
    EXPECT_TRUE(Described(Design(kDesignRLoad)).startsWith(Design(kDesignRLoad)->toolTip()))
        << "the tooltip says why to the eye";
    for (int id : kTankFigures) {
        EXPECT_TRUE(Design(id)->isHidden()) << Design(id)->accessibleName().toStdString();
    }
    // The series figures are today's: those of the calculator's circuit alone.
    EXPECT_EQ(Shown(kDesignZ0), QString::fromUtf8("31.6228 Ω"));
}

TEST_F(DesignCircuit, TheTankChosenShowsItsFiguresAndTakesTheSeriesResistanceOutOfUse)
{
    PressDesign();
    ChooseTank();
    EXPECT_EQ(Topology, 1);
    EXPECT_TRUE(TankShown());
    for (int id : kTankFigures) {
        EXPECT_FALSE(Design(id)->isHidden()) << Design(id)->accessibleName().toStdString();
    }
    EXPECT_FALSE(Design(kDesignRExt)->isEnabled());
    EXPECT_TRUE(Described(Design(kDesignRExt)).contains(u"series circuit"))
        << Described(Design(kDesignRExt)).toStdString();
    EXPECT_TRUE(Design(kDesignRLoad)->isEnabled());
    EXPECT_FALSE(Described(Design(kDesignRLoad)).contains(u"parallel tank"))
        << "in use, it says no more why";
    EXPECT_TRUE(Design(kDesignRLoad)->toolTip().isEmpty());

    ChooseSeries();
    EXPECT_EQ(Topology, 0);
    EXPECT_FALSE(TankShown());
    EXPECT_TRUE(Design(kDesignRExt)->isEnabled());
    EXPECT_FALSE(Described(Design(kDesignRExt)).contains(u"series circuit"))
        << Described(Design(kDesignRExt)).toStdString();
    EXPECT_FALSE(Design(kDesignRLoad)->isEnabled());
}

// The tank's figures as the core leaves them, shown with their units; one that
// is not defined says so.
// The tank's figures stand between the losses and the pairs only while the tank is chosen:
// under the series circuit the pairs follow the load's row, with no empty band between.
TEST_F(DesignCircuit, TheTanksFiguresTakeRoomOnlyWhileTheTankIsChosen)
{
    PressDesign();
    QWidget* load = Design(kDesignRLoad);
    QWidget* pair = Design(kDesignCPar);
    const auto gap = [&] { return pair->geometry().top() - load->geometry().bottom(); };
    const int seriesGap = gap();
    EXPECT_LT(seriesGap, 3 * load->height()) << "a heading's room at most";

    ChooseTank();
    pair->parentWidget()->layout()->activate();
    QCoreApplication::processEvents();
    const QRect loaded = Design(kDesignQLoad)->geometry();
    EXPECT_GT(loaded.top(), load->geometry().bottom());
    EXPECT_GT(pair->geometry().top(), loaded.bottom());
    EXPECT_GT(gap(), seriesGap + 8 * load->height()) << "the tank's eight rows between";

    ChooseSeries();
    pair->parentWidget()->layout()->activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(gap(), seriesGap);
}

TEST_F(DesignCircuit, TheTanksFiguresReadWithTheirUnits)
{
    PressDesign();
    ChooseTank();
    FZero = 503040.5;
    ZZero = 9995.0;
    FPeak = 503041.0;
    ZPeak = 9995.1;
    FPLow = 495100.0;
    FPHigh = 511000.0;
    BWPar = 15900.0;
    QLoad = 31.6378;
    FollowDesign();
    const struct
    {
        int id;
        const char* text;
    } shows[] = {{kDesignFZero, "503.041 kHz"}, {kDesignZZero, "9.995 kΩ"},
                 {kDesignFPeak, "503.041 kHz"}, {kDesignZPeak, "9.9951 kΩ"},
                 {kDesignFPLow, "495.1 kHz"},   {kDesignFPHigh, "511 kHz"},
                 {kDesignBWPar, "15.9 kHz"},    {kDesignQLoad, "31.6378"}};
    for (const auto& s : shows) {
        EXPECT_EQ(Shown(s.id).toStdString(), s.text);
    }
    FZero = std::numeric_limits<double>::quiet_NaN();
    FollowDesign();
    EXPECT_EQ(Shown(kDesignFZero).toStdString(), "undefined");
}

// The losses and load take the calculator's conventions: a prefix typed chooses
// the unit, a resistor code reads as its value, a negative one is refused and the
// last accepted is used, the figures marked so; the load alone may be none, empty
// or written so.
TEST_F(DesignCircuit, LossesAndLoadReadAsTheCalculatorsResistance)
{
    PressDesign();
    ChooseTank();
    const struct
    {
        int input;
        const char* typed;
        double* state;
        double ohms; // the number times its unit, as worked; NaN: refused, the last value stays
        const char* unit;
    } cases[] = {
        {kDesignESR, "4R7", &ESR, 4.7, "Ω"},
        {kDesignESR, "150m", &ESR, 150 * 1e-3, "mΩ"},
        {kDesignESR, "-1", &ESR, std::nan(""), "mΩ"},
        {kDesignESR, "none", &ESR, std::nan(""), "mΩ"},
        {kDesignESR, "0.2", &ESR, 0.2 * 1e-3, "mΩ"}, // in the unit chosen
        {kDesignRLoad, "2k", &RLoad, 2000, "kΩ"},
        {kDesignRLoad, "", &RLoad, kNone, "kΩ"},
        {kDesignRLoad, "1M5", &RLoad, 1.5 * 1e6, "MΩ"},
        {kDesignRLoad, "none", &RLoad, kNone, "MΩ"},
        {kDesignRLoad, "1m", &RLoad, 1 * 1e-3, "mΩ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const double before = *c.state;
        Retype(Design(c.input), QString::fromUtf8(c.typed));
        if (!*c.typed) {
            QTest::keyClick(Design(c.input), Qt::Key_Backspace);
        }
        QTest::keyClick(Design(c.input), Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(*c.state, std::isnan(c.ohms) ? before : c.ohms);
        EXPECT_EQ(static_cast<QComboBox*>(Design(c.input + 1))->currentText(),
                  QString::fromUtf8(c.unit));
        EXPECT_EQ(Described(Design(kDesignFZero)).contains(u"a resistance typed is refused"),
                  std::isnan(c.ohms))
            << "the tank's figures say when they follow the last resistance accepted";
    }
    Retype(Design(kDesignESR), u"0"_s);
    EXPECT_EQ(ESR, 0);
    EXPECT_FALSE(Described(Design(kDesignFZero)).contains(u"a resistance typed is refused"));
}

TEST_F(DesignCircuit, EveryNewControlIsNamedByItsLabel)
{
    PressDesign();
    const struct
    {
        int id;
        const char* name;
    } names[] = {{kDesignTopology, "Circuit"},
                 {kDesignESR, "Capacitor series resistance"},
                 {kDesignESRMult, "Capacitor series resistance unit"},
                 {kDesignRExt, "External series resistance"},
                 {kDesignRLoad, "Load resistance"},
                 {kDesignFZero, "Zero-phase frequency"},
                 {kDesignZPeak, "Impedance maximum"},
                 {kDesignQLoad, "Loaded Q"}};
    for (const auto& n : names) {
        EXPECT_EQ(Design(n.id)->accessibleName(), QString::fromUtf8(n.name));
    }
    // A choice of words is described by no unit: "F and Z₀" is no farad.
    auto* solve = static_cast<QComboBox*>(Design(kDesignSolveFrom));
    for (int i = 0; i < solve->count(); ++i) {
        solve->setCurrentIndex(i);
        EXPECT_FALSE(Described(solve).contains(u"farad")) << Described(solve).toStdString();
    }
}

// A value put into the calculator's input is an edit of it: the multiplier
// that puts the number from 1 to below 1000, and Ctrl+Z takes back both.
TEST_F(DesignCircuit, AValueAppliedToAnInputIsUndoneByCtrlZ)
{
    EnterInCalculator(kCalcCapacitance, "4.7");
    const double unitBefore = CalcValue(kCalcCapacitanceMult);
    ASSERT_EQ(ApplyCtrlVal(calcPanel, kCalcCapacitance, 2.2e-9), 0);
    EXPECT_EQ(CalcText(kCalcCapacitance), u"2.2");
    EXPECT_EQ(CalcValue(kCalcCapacitanceMult), 1e-9);
    EXPECT_EQ(CalcAs<QComboBox>(kCalcCapacitanceMult)->currentText(), u"nF");
    EXPECT_NE(ApplyCtrlVal(calcPanel, kCalcCapacitance, std::nan("")), 0) << "refused";
    EXPECT_EQ(CalcText(kCalcCapacitance), u"2.2");

    Calc(kCalcCapacitance)->setFocus();
    QTest::keyClick(Calc(kCalcCapacitance), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(CalcText(kCalcCapacitance), u"4.7");
    EXPECT_EQ(CalcValue(kCalcCapacitanceMult), unitBefore);
    QTest::keyClick(Calc(kCalcCapacitance), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(CalcText(kCalcCapacitance), u"2.2");
    EXPECT_EQ(CalcValue(kCalcCapacitanceMult), 1e-9);
}

// Solving from F and Z₀ puts its input and Use in use and shows the parts found;
// Use puts them into the calculator as edits and calculates, and Ctrl+Z there
// takes each back.
TEST_F(DesignCircuit, ThePartsFoundAreUsedInTheCalculatorAndCtrlZTakesThemBack)
{
    EnterInCalculator(kCalcInductance, "1");
    PressDesign();
    ActivateDesign();
    const QString nothingToUse = Described(Design(kDesignUseButton));
    EXPECT_FALSE(Design(kDesignUseButton)->isEnabled());
    EXPECT_FALSE(Design(kDesignZ0Want)->isEnabled());
    EXPECT_FALSE(Design(kDesignBWWant)->isEnabled());
    EXPECT_TRUE(Design(kDesignLSolve)->isHidden());

    auto* solve = static_cast<QComboBox*>(Design(kDesignSolveFrom));
    solve->setFocus();
    QTest::keyClick(solve, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(SolveFrom, 1);
    EXPECT_TRUE(Design(kDesignZ0Want)->isEnabled());
    EXPECT_FALSE(Design(kDesignBWWant)->isEnabled());
    EXPECT_TRUE(Described(Design(kDesignBWWant)).contains(u"bandwidth"));
    EXPECT_FALSE(Design(kDesignLSolve)->isHidden());
    Retype(Design(kDesignZ0Want), u"2k"_s);
    QTest::keyClick(Design(kDesignZ0Want), Qt::Key_Tab);
    EXPECT_EQ(Z0Want, 2 * 1e3);

    // The parts as the core finds them.
    LSolve = 47e-6;
    CSolve = 2.2e-9;
    FollowDesign();
    EXPECT_EQ(Shown(kDesignLSolve).toStdString(), "47 µH");
    EXPECT_EQ(Shown(kDesignCSolve).toStdString(), "2.2 nF");
    ASSERT_TRUE(Design(kDesignUseButton)->isEnabled());
    EXPECT_NE(Described(Design(kDesignUseButton)), nothingToUse);

    QTest::keyClick(Design(kDesignUseButton), Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(CalcText(kCalcInductance), u"47");
    EXPECT_EQ(CalcAs<QComboBox>(kCalcInductanceMult)->currentText(), u"µH");
    EXPECT_EQ(CalcText(kCalcCapacitance), u"2.2");
    EXPECT_EQ(CalcAs<QComboBox>(kCalcCapacitanceMult)->currentText(), u"nF");
    EXPECT_EQ(L, 47 * 1e-6) << "calculated with the parts used";
    EXPECT_EQ(C, 2.2 * 1e-9);

    CalcWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(CalcWindow()));
    Calc(kCalcInductance)->setFocus();
    QTest::keyClick(Calc(kCalcInductance), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(CalcText(kCalcInductance), u"1");
    EXPECT_EQ(CalcAs<QComboBox>(kCalcInductanceMult)->currentText(), u"mH");
    EXPECT_EQ(CalcText(kCalcCapacitance), u"2.2") << "each input takes back its own";

    solve->setCurrentIndex(0);
    DrawDesign();
    EXPECT_FALSE(Design(kDesignUseButton)->isEnabled());
    EXPECT_TRUE(Design(kDesignLSolve)->isHidden());
}

// The tank of 10 Ω, 100 µH and 1 nF: its zero phase a little below f₀ ≈ 503.29 kHz,
// where |Z| is about the dynamic resistance L / (C R) = 10 kΩ.
TEST_F(DesignCircuit, TheTankOfTheCalculatorsPartsHasItsZeroPhaseBelowResonance)
{
    EnterInCalculator(kCalcResistance, "10");
    EnterInCalculator(kCalcInductance, "100u");
    EnterInCalculator(kCalcCapacitance, "1n");
    PressDesign();
    ChooseTank();
    EXPECT_EQ(Shown(kDesignFZero).toStdString(), "503.041 kHz");
    EXPECT_EQ(Shown(kDesignZZero).toStdString(), "10 kΩ");
    EXPECT_EQ(Shown(kDesignRDyn).toStdString(), "10 kΩ");
}

// The tank's figures are not written while the series circuit hides them, so the
// tank shown again after a calculation meanwhile shows that calculation's figures,
// not those it showed when it was hidden.
TEST_F(DesignCircuit, TheTankShownAgainShowsTheCircuitCalculatedWhileItWasHidden)
{
    EnterInCalculator(kCalcResistance, "10");
    EnterInCalculator(kCalcInductance, "100u");
    EnterInCalculator(kCalcCapacitance, "1n");
    PressDesign();
    ChooseTank();
    ASSERT_EQ(Shown(kDesignFZero).toStdString(), "503.041 kHz");
    ChooseSeries();
    EnterInCalculator(kCalcInductance, "400u");
    ASSERT_FALSE(TankShown());
    ChooseTank();
    ASSERT_TRUE(TankShown());
    // f₀ halves with four times the inductance, the zero phase a little below it
    // (√(1 − C R² / L) of it), and Z at zero phase, L / (C R), is four times.
    EXPECT_EQ(Shown(kDesignFZero).toStdString(), "251.615 kHz");
    EXPECT_EQ(Shown(kDesignZZero).toStdString(), "40 kΩ");
    for (int id : kTankFigures) {
        double value = 0;
        EXPECT_EQ(GetCtrlVal(designPanel, id, &value), 0);
    }
    double q = 0;
    ASSERT_EQ(GetCtrlVal(designPanel, kDesignQLoad, &q), 0);
    EXPECT_EQ(q, QLoad);
}

// A pair shows what it makes, of which two parts, with its f₀ and error; it and
// a standard neighbour go into the calculator on Enter or a double click, and
// Ctrl+Z there takes each back.
TEST_F(DesignCircuit, AStandardValueOrPairIsTriedInTheCalculatorAndUndone)
{
    PressDesign();
    ActivateDesign();
    CParA = 22e-9;
    CParB = 1.5e-9;
    CPar = 23.5e-9;
    FResCPar = 32830.0;
    ErrCPar = -1.25;
    FollowDesign();
    EXPECT_EQ(Shown(kDesignCPar).toStdString(), "23.5 nF");
    EXPECT_EQ(Shown(kDesignFResCPar).toStdString(), "32.83 kHz");
    EXPECT_EQ(Shown(kDesignErrCPar).toStdString(), "−1.25 %");
    const QString parts = Design(kDesignCParParts)->accessibleName();
    EXPECT_TRUE(parts.contains(u"C₁"_s) && parts.contains(u"22"_s) && parts.contains(u"1.5"_s))
        << parts.toStdString();

    // As the calculator works them, number times unit; CStdHi is the E12 value above
    // the 25.3 µF that resonates with 1 mH at 1 kHz.
    const struct
    {
        int readout;
        double value;
        const char* text;
        const char* unit;
        bool byEnter;
    } tries[] = {{kDesignCPar, 23.5 * 1e-9, "23.5", "nF", true},
                 {kDesignCStdHi, 27 * 1e-6, "27", "µF", false}};
    for (const auto& t : tries) {
        SCOPED_TRACE(Design(t.readout)->accessibleName().toStdString());
        ActivateDesign();
        const QString before = CalcText(kCalcCapacitance);
        const QString unitBefore = CalcAs<QComboBox>(kCalcCapacitanceMult)->currentText();
        Design(t.readout)->setFocus();
        if (t.byEnter) {
            QTest::keyClick(Design(t.readout), Qt::Key_Return);
        } else {
            QTest::mouseDClick(Design(t.readout), Qt::LeftButton);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(C, t.value) << "calculated with it";
        EXPECT_EQ(CalcText(kCalcCapacitance).toStdString(), t.text);
        EXPECT_EQ(CalcAs<QComboBox>(kCalcCapacitanceMult)->currentText().toStdString(), t.unit);

        CalcWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(CalcWindow()));
        Calc(kCalcCapacitance)->setFocus();
        QTest::keyClick(Calc(kCalcCapacitance), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(CalcText(kCalcCapacitance), before);
        EXPECT_EQ(CalcAs<QComboBox>(kCalcCapacitanceMult)->currentText(), unitBefore);
        EnterInCalculator(kCalcCapacitance, "1");
    }
}

// A window that scrolls, as the Design window does on a small screen, answers a
// screen reader's question for any child index, past the last one too.
TEST_F(DesignCircuit, AScrolledWindowAnswersForAnyChildIndex)
{
    PressDesign();
    auto* area = DesignWindow()->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    if (!area) {
        GTEST_SKIP() << "the window does not scroll on this screen";
    }
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(area);
    ASSERT_NE(face, nullptr);
    const int count = face->childCount();
    EXPECT_GT(count, 0);
    for (int i : {0, count - 1}) {
        ASSERT_NE(face->child(i), nullptr) << i;
        EXPECT_EQ(face->indexOfChild(face->child(i)), i);
    }
    for (int i : {count, count + 1, 2147483647, -1}) {
        EXPECT_EQ(face->child(i), nullptr) << i;
    }
}

// Designs of the kind engineers start from, each done with the window's own keys
// and Use: the parts found resonate at F with the Z₀ asked for, or the Q the
// bandwidth asks for.
TEST_F(DesignCircuit, EachDesignJobEndsWithThePartsInTheCalculator)
{
    const struct
    {
        const char* job;
        const char* r;
        const char* f;
        int solveDowns; // from the calculator: 1 for F and Z₀, 2 for F, R and bandwidth
        const char* wanted;
        const char* f0; // the calculator's resonant frequency after Use
        const char* z0; // the Design window's Z₀ after Use
        const char* qCirc;
    } jobs[] = {
        {"a 10.7 MHz filter of 330 Ω", "1", "10.7M", 1, "330", "10.7 MHz", "330 Ω", "330"},
        {"a 13.56 MHz RFID antenna of 50 Ω", "1", "13.56M", 1, "50", "13.56 MHz", "50 Ω", "50"},
        {"a 125 kHz tag of 1 kΩ", "10", "125k", 1, "1k", "125 kHz", "1 kΩ", "100"},
        {"a 50 Hz trap of 1 Ω with a 5 Hz bandwidth", "1", "50 Hz", 2, "5 Hz", "50 Hz", "10 Ω",
         "10"},
    };
    PressDesign();
    for (const auto& j : jobs) {
        SCOPED_TRACE(j.job);
        EnterInCalculator(kCalcResistance, j.r);
        EnterInCalculator(kCalcFrequency, j.f);
        ActivateDesign();
        auto* solve = static_cast<QComboBox*>(Design(kDesignSolveFrom));
        solve->setFocus();
        QTest::keyClick(solve, Qt::Key_Home);
        for (int i = 0; i < j.solveDowns; ++i) {
            QTest::keyClick(solve, Qt::Key_Down);
        }
        const int wanted = j.solveDowns == 1 ? kDesignZ0Want : kDesignBWWant;
        Retype(Design(wanted), QString::fromUtf8(j.wanted));
        QTest::keyClick(Design(wanted), Qt::Key_Tab);
        ASSERT_TRUE(Design(kDesignUseButton)->isEnabled())
            << Described(Design(kDesignUseButton)).toStdString();
        QTest::mouseClick(Design(kDesignUseButton), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(static_cast<Readout*>(PanelControl(calcPanel, kCalcResonantFreq))
                      ->shown()
                      .text.toStdString(),
                  j.f0);
        EXPECT_EQ(Shown(kDesignZ0).toStdString(), j.z0);
        EXPECT_EQ(Shown(kDesignQCirc).toStdString(), j.qCirc);
    }
}

} // namespace
