#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTest>

#include <vector>

#include "Callbacks.h"
#include "ColourIndicator.h"
#include "LampColours.h"
#include "NumberInput.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "Readout.h"
#include "RunTimeTesting.h"

namespace {

class DesignPanel : public ProgramFixture
{
  protected:
    static QWidget* CalcWindow() { return PanelWindow(calcPanel); }
    static QWidget* DesignWindow() { return PanelWindow(designPanel); }
    static QWidget* Design(int id) { return PanelControl(designPanel, id)->widget(); }
    static QString Shown(int id)
    {
        return static_cast<Readout*>(PanelControl(designPanel, id))->shown().text;
    }

    static void PressDesign()
    {
        QTest::mouseClick(Calc(kCalcDesignButton), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_GT(designPanel, 0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(DesignWindow()));
    }

    static void EnterInCalculator(int input, const char* text)
    {
        CalcWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(CalcWindow()));
        Calc(input)->setFocus();
        Retype(Calc(input), text);
        QTest::keyClick(Calc(input), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    static void TypeTolerance(int id, const char* text)
    {
        Design(id)->setFocus();
        Retype(Design(id), text);
        QCoreApplication::processEvents();
    }
};

struct Shows
{
    int id;
    const char* text;
};

// The example circuit, 1 Ω, 1 mH and 1 µF at 1 kHz, with E12 and 10 % and 5 %.
const Shows kExample[] = {
    {kDesignZ0, "31.6228 Ω"},        {kDesignQCirc, "31.6228"},
    {kDesignBW, "159.155 Hz"},       {kDesignFLow, "4.95398 kHz"},
    {kDesignFHigh, "5.11313 kHz"},   {kDesignRDyn, "1 kΩ"},
    {kDesignCStdLo, "22 µF"},        {kDesignCStdHi, "27 µF"},
    {kDesignFResCLo, "1.07302 kHz"}, {kDesignFResCHi, "968.587 Hz"},
    {kDesignErrCLo, "+7.30 %"},      {kDesignErrCHi, "−3.14 %"},
    {kDesignLStdLo, "22 mH"},        {kDesignLStdHi, "27 mH"},
    {kDesignFResLLo, "1.07302 kHz"}, {kDesignFResLHi, "968.587 Hz"},
    {kDesignErrLLo, "+7.30 %"},      {kDesignErrLHi, "−3.14 %"},
    {kDesignFResMin, "4.68306 kHz"}, {kDesignFResMax, "5.44299 kHz"},
};

TEST_F(DesignPanel, BuiltAtItsFirstRequestShowingTheLastCalculation)
{
    EXPECT_EQ(designPanel, 0) << "start-up builds no Design window";
    PressDesign();
    EXPECT_EQ(DesignWindow()->windowTitle(), QStringLiteral("Ondel — Circuit Design"));
    for (const Shows& s : kExample) {
        EXPECT_EQ(Shown(s.id), QString::fromUtf8(s.text)) << "control " << s.id;
    }
    EXPECT_EQ(Design(kDesignSeries)->accessibleName(), QStringLiteral("Series"));
    EXPECT_EQ(Design(kDesignLTol)->accessibleName(), QStringLiteral("Inductance tolerance"));
    EXPECT_EQ(Design(kDesignErrCLo)->accessibleName(),
              QStringLiteral("Frequency error with the capacitance below"));
    // A second request shows the same window.
    const int handle = designPanel;
    PressDesign();
    EXPECT_EQ(designPanel, handle);
}

TEST_F(DesignPanel, FollowsEachCalculationWithoutTakingTheFocus)
{
    PressDesign();
    EnterInCalculator(kCalcCapacitance, "100n");
    EXPECT_EQ(Shown(kDesignZ0), QStringLiteral("100 Ω"));
    EXPECT_EQ(Shown(kDesignRDyn), QStringLiteral("10 kΩ"));
    EXPECT_EQ(Shown(kDesignFResMin), QStringLiteral("14.8091 kHz"));
    EXPECT_EQ(QApplication::activeWindow(), CalcWindow());
    EXPECT_EQ(QApplication::focusWidget(), Calc(kCalcCapacitance));

    // An edit not yet calculated changes nothing in the design.
    CalcWindow()->activateWindow();
    Calc(kCalcInductance)->setFocus();
    Retype(Calc(kCalcInductance), "5");
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown(kDesignZ0), QStringLiteral("100 Ω"));
}

TEST_F(DesignPanel, SeriesAndTolerancesUpdateAtOnceAndLeaveTheLampAlone)
{
    PressDesign();
    EnterInCalculator(kCalcInductance, "2");
    Retype(Calc(kCalcInductance), "3");
    ASSERT_EQ(CalcAs<ColourIndicator>(kCalcStatus)->colour(), kLampRed) << "an edit not calculated";

    auto* series = static_cast<QComboBox*>(Design(kDesignSeries));
    DesignWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(DesignWindow()));
    series->setFocus();
    QTest::keyClick(series, Qt::Key_Down);
    QCoreApplication::processEvents();
    ASSERT_EQ(series->currentText(), QStringLiteral("E24"));
    // 2 mH at 1 kHz resonates with 12.6652 µF: 12 and 13 in E24, 10 and 15 in E6.
    EXPECT_EQ(Shown(kDesignCStdLo), QStringLiteral("12 µF"));
    EXPECT_EQ(Shown(kDesignCStdHi), QStringLiteral("13 µF"));
    QTest::keyClick(series, Qt::Key_Home);
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown(kDesignCStdLo), QStringLiteral("10 µF"));
    EXPECT_EQ(Shown(kDesignCStdHi), QStringLiteral("15 µF"));

    TypeTolerance(kDesignLTol, "0");
    TypeTolerance(kDesignCTol, "0");
    EXPECT_EQ(Shown(kDesignFResMin), Shown(kDesignFResMax)) << "no tolerance, one frequency";
    EXPECT_EQ(Shown(kDesignFResMin), QStringLiteral("3.55882 kHz"));
    EXPECT_EQ(CalcAs<ColourIndicator>(kCalcStatus)->colour(), kLampRed);
    EXPECT_EQ(L, 2e-3) << "the design is of the last calculation";
}

TEST_F(DesignPanel, RefusedToleranceIsKeptExplainedAndNeverUsed)
{
    PressDesign();
    const QString before = Shown(kDesignFResMin);
    for (const char* text : {"100", "-1", "150", "ten"}) {
        SCOPED_TRACE(text);
        TypeTolerance(kDesignLTol, text);
        auto* input = static_cast<NumberInput*>(Design(kDesignLTol));
        EXPECT_FALSE(input->isTextValid());
        EXPECT_FALSE(input->problem().isEmpty());
        EXPECT_EQ(input->text(), QString::fromUtf8(text)) << "kept as typed";
        EXPECT_EQ(LTol, 10.0);
        EXPECT_EQ(Shown(kDesignFResMin), before);
    }
    TypeTolerance(kDesignLTol, "100");
    EXPECT_EQ(static_cast<NumberInput*>(Design(kDesignLTol))->problem(),
              QStringLiteral("Too large: enter a value from 0 to below 100."));
    TypeTolerance(kDesignLTol, "12.5 %");
    EXPECT_EQ(LTol, 12.5) << "typed with its unit";
    TypeTolerance(kDesignLTol, "99.5");
    EXPECT_EQ(LTol, 99.5);
    EXPECT_NE(Shown(kDesignFResMin), before);
}

// In an input with an edit to undo, Escape first undoes it, as in the calculator; then it
// hides the window.
TEST_F(DesignPanel, EscapeInAToleranceUndoesTheEditBeforeItHidesTheWindow)
{
    PressDesign();
    DesignWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(DesignWindow()));
    TypeTolerance(kDesignCTol, "ten");
    QTest::keyClick(Design(kDesignCTol), Qt::Key_Escape);
    EXPECT_TRUE(DesignWindow()->isVisible());
    EXPECT_EQ(static_cast<NumberInput*>(Design(kDesignCTol))->text(), QStringLiteral("5"));
    EXPECT_TRUE(static_cast<NumberInput*>(Design(kDesignCTol))->isTextValid());
    QTest::keyClick(Design(kDesignCTol), Qt::Key_Escape);
    EXPECT_FALSE(DesignWindow()->isVisible());
}

TEST_F(DesignPanel, PartsWithoutAResonanceReadUndefinedWithTheCalculatorsExplanation)
{
    PressDesign();
    EnterInCalculator(kCalcInductance, "0");
    for (int id : {kDesignCStdLo, kDesignCStdHi, kDesignFResCLo, kDesignFResCHi, kDesignErrCLo,
                   kDesignErrCHi}) {
        EXPECT_EQ(Shown(id), QStringLiteral("undefined")) << id;
        EXPECT_FALSE(Design(id)->accessibleDescription().isEmpty()) << id;
    }
    EXPECT_EQ(Design(kDesignCStdLo)->accessibleDescription(),
              QStringLiteral("The inputs give no defined value: the result is negative or not "
                             "a number."));
    EXPECT_EQ(Shown(kDesignLStdLo), QStringLiteral("22 mH")) << "LRes needs only C and F";
}

// Circuits at the ends of the doubles, typed in their base units, and what the window then
// reads: figures whose products or squares are past the doubles while they themselves are
// not (worked at 60 digits with 2π as 6.28318), a series value past the largest double, a
// band far wider than f₀, and a negative resistance.
struct ExtremeDesign
{
    const char* what;
    const char *r, *l, *c, *f;
    bool e6; // the series E6 rather than the layout's E12
    std::vector<Shows> shows;
};

const QString kNoneExplanation = QStringLiteral(
    "There is none: the next value of the series is past the largest number the calculator holds.");
const QString kUndefinedExplanation =
    QStringLiteral("The inputs give no defined value: the result is negative or not a number.");

const ExtremeDesign kExtremeDesigns[] = {
    {"L times each standard C past the doubles",
     "1",
     "1e300 H",
     "1.1e8 F",
     "1e-155 Hz",
     false,
     {{kDesignFResCLo, "10.7302 ×10⁻¹⁵⁶ Hz"},
      {kDesignErrCLo, "+7.30 %"},
      {kDesignFResCHi, "9.68587 ×10⁻¹⁵⁶ Hz"},
      {kDesignErrCHi, "−3.14 %"},
      {kDesignFResLLo, "10.2309 ×10⁻¹⁵⁶ Hz"},
      {kDesignErrLLo, "+2.31 %"},
      {kDesignFResLHi, "9.23511 ×10⁻¹⁵⁶ Hz"},
      {kDesignErrLHi, "−7.65 %"}}},
    {"L times the standard C below subnormal",
     "1",
     "1 H",
     "1e-6 F",
     "1.9493e153 Hz",
     true,
     {{kDesignFResCLo, "2.32152 ×10¹⁵³ Hz"},
      {kDesignErrCLo, "+19.09 %"},
      {kDesignFResLLo, "2.32152 ×10¹⁵³ Hz"},
      {kDesignErrLLo, "+19.09 %"}}},
    {"L and C at the top of their tolerances past the doubles",
     "1",
     "1e300 H",
     "1.7e8 F",
     "1e-155 Hz",
     false,
     {{kDesignFResMin, "11.3581 ×10⁻¹⁵⁶ Hz"}, {kDesignFResMax, "13.2012 ×10⁻¹⁵⁶ Hz"}}},
    {"no standard capacitance above CRes",
     "1",
     "1e-300 H",
     "1e-6 F",
     "1.22066e-5 Hz",
     false,
     {{kDesignCStdHi, "none"},
      {kDesignFResCHi, "none"},
      {kDesignErrCHi, "none"},
      {kDesignFLow, "159.155 kHz"},
      {kDesignLStdHi, "180 TH"}}},
    {"a band far wider than f₀",
     "1e6M",
     "1e-3 H",
     "1e-6 F",
     "1000 Hz",
     false,
     {{kDesignFLow, "159.155 nHz"}, {kDesignFHigh, "159.155 THz"}}},
    // CRes is a step below the double nearest 10 µF and reads 10 µF: both neighbours are
    // 10 µF, at an error that rounds to 0.00 %.
    {"a capacitance for resonance that reads as a standard value",
     "1",
     "1.0132135480723983 H",
     "10e-6 F",
     "50 Hz",
     true,
     {{kDesignCStdLo, "10 µF"},
      {kDesignCStdHi, "10 µF"},
      {kDesignFResCLo, "50 Hz"},
      {kDesignErrCLo, "0.00 %"},
      {kDesignErrCHi, "0.00 %"}}},
    {"a negative resistance",
     "-1",
     "1e-3 H",
     "1e-6 F",
     "1000 Hz",
     false,
     {{kDesignBW, "undefined"},
      {kDesignFLow, "undefined"},
      {kDesignFHigh, "undefined"},
      {kDesignFResCLo, "1.07302 kHz"}}},
    // The formula's halves would read 50.4089 kHz below and 50.2497 kHz above.
    {"a negative resistance near resonance",
     "-1",
     "1e-3 H",
     "10e-9 F",
     "50.6e3 Hz",
     false,
     {{kDesignBW, "undefined"},
      {kDesignFLow, "undefined"},
      {kDesignFHigh, "undefined"},
      {kDesignRDyn, "undefined"}}},
    // L / (C R) is +1 kΩ, but parts of opposite signs have no resonance.
    {"a negative inductance and resistance",
     "-1",
     "-1e-3 H",
     "1e-6 F",
     "1000 Hz",
     false,
     {{kDesignZ0, "undefined"}, {kDesignBW, "undefined"}, {kDesignRDyn, "undefined"}}},
};

TEST_F(DesignPanel, ExtremeCircuitsReadWhatADoubleHoldsAndSayWhyWhereNothingDoes)
{
    PressDesign();
    for (const ExtremeDesign& d : kExtremeDesigns) {
        SCOPED_TRACE(d.what);
        auto* series = static_cast<QComboBox*>(Design(kDesignSeries));
        DesignWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(DesignWindow()));
        series->setFocus();
        QTest::keyClick(series, Qt::Key_Home);
        if (!d.e6) {
            QTest::keyClick(series, Qt::Key_Down);
        }
        QCoreApplication::processEvents();
        // A resistance typed without a unit is in ohms: the last row's unit is undone.
        ASSERT_EQ(SetCtrlVal(calcPanel, kCalcResistanceMult, 1.0), 0);
        EnterInCalculator(kCalcResistance, d.r);
        EnterInCalculator(kCalcInductance, d.l);
        EnterInCalculator(kCalcCapacitance, d.c);
        EnterInCalculator(kCalcFrequency, d.f);
        ASSERT_EQ(Series, d.e6 ? 6.0 : 12.0);
        for (const Shows& s : d.shows) {
            EXPECT_EQ(Shown(s.id).toStdString(), s.text) << "control " << s.id;
            const QString why = Design(s.id)->accessibleDescription();
            if (Shown(s.id) == QStringLiteral("none")) {
                EXPECT_EQ(why, kNoneExplanation) << "control " << s.id;
                double value = 0;
                EXPECT_NE(GetCtrlVal(designPanel, s.id, &value), 0) << "it holds no value";
            } else if (Shown(s.id) == QStringLiteral("undefined")) {
                EXPECT_EQ(why, kUndefinedExplanation) << "control " << s.id;
            } else {
                EXPECT_TRUE(why.isEmpty()) << "control " << s.id << ": " << why.toStdString();
            }
        }
    }
    // The next circuit with a value above brings it back.
    ASSERT_EQ(SetCtrlVal(calcPanel, kCalcResistanceMult, 1.0), 0);
    EnterInCalculator(kCalcResistance, "1");
    EnterInCalculator(kCalcInductance, "1e-3 H");
    EnterInCalculator(kCalcCapacitance, "1e-6 F");
    EnterInCalculator(kCalcFrequency, "1000 Hz");
    for (const Shows& s : kExample) {
        EXPECT_EQ(Shown(s.id), QString::fromUtf8(s.text)) << "control " << s.id;
    }
    EXPECT_TRUE(Design(kDesignCStdHi)->accessibleDescription().isEmpty());
}

TEST_F(DesignPanel, APartThatIsNoneIsCopiedAsNone)
{
    PressDesign();
    EnterInCalculator(kCalcInductance, "1e-300 H");
    EnterInCalculator(kCalcFrequency, "1.22066e-5 Hz");
    DesignWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(DesignWindow()));
    QApplication::clipboard()->clear();
    Design(kDesignCStdHi)->setFocus();
    QTest::keyClick(Design(kDesignCStdHi), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("none"));
    QTest::keyClick(Design(kDesignZ0), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString table = QApplication::clipboard()->text();
    for (const char* row : {"Standard capacitance above\tnone\t\t\n",
                            "Frequency error with the capacitance above\tnone\t\t\n"}) {
        EXPECT_TRUE(table.contains(QString::fromUtf8(row))) << row << "\n" << table.toStdString();
    }
}

TEST_F(DesignPanel, CopiesAValueWithItsUnitAndAllValuesAsATable)
{
    PressDesign();
    DesignWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(DesignWindow()));
    QApplication::clipboard()->clear();
    Design(kDesignErrCHi)->setFocus();
    QTest::keyClick(Design(kDesignErrCHi), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("-3.14 %"));

    QApplication::clipboard()->clear();
    QTest::keyClick(Design(kDesignZ0), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString table = QApplication::clipboard()->text();
    // The circuit first, then each value beside its exact double in its base unit: Z₀ =
    // √(0.001 / 1e-6), the error (√(1 / (0.001 × 22e-6)) / 6.28318 − 1000) / 1000 × 100
    // and the highest resonance √(1 / (0.001 × 0.9 × 1e-6 × 0.95)) / 6.28318, in doubles.
    EXPECT_TRUE(table.startsWith(
        QString::fromUtf8("R\t1\tΩ\t1\nL\t1\tmH\t0.001\nC\t1\tµF\t1e-6\nF\t1\tkHz\t1000\n"
                          "Characteristic impedance\t31.6228\tΩ\t31.622776601683796\n")))
        << table.toStdString();
    for (const char* row :
         {"Series\tE12\t\t\n", "Inductance tolerance\t10\t%\t10\n",
          "Frequency error with the capacitance below\t+7.30\t%\t7.3023313773029255\n",
          "Highest resonant frequency\t5.44299\tkHz\t5442.988805483604\n"}) {
        EXPECT_TRUE(table.contains(QString::fromUtf8(row))) << row << "\n" << table.toStdString();
    }
}

TEST_F(DesignPanel, EscapeHidesItAndItOpensClearOfTheOtherWindows)
{
    if (CalcWindow()->screen()->availableGeometry().width() < 1600) {
        GTEST_SKIP() << "the three windows side by side need a wider screen";
    }
    QTest::mouseClick(Calc(kCalcChartButton), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(PanelWindow(chartPanel)));
    PressDesign();
    const QRect design = DesignWindow()->frameGeometry();
    EXPECT_FALSE(design.intersects(CalcWindow()->frameGeometry()));
    EXPECT_FALSE(design.intersects(PanelWindow(chartPanel)->frameGeometry()));
    EXPECT_TRUE(DesignWindow()->screen()->availableGeometry().contains(design));

    DesignWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(DesignWindow()));
    QTest::keyClick(DesignWindow(), Qt::Key_Escape);
    EXPECT_FALSE(DesignWindow()->isVisible());
    PressDesign();
    QTest::keyClick(DesignWindow(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(DesignWindow()->isVisible());
    // Hidden, it does not follow; shown again, it has the last calculation.
    EnterInCalculator(kCalcCapacitance, "100n");
    PressDesign();
    EXPECT_EQ(Shown(kDesignZ0), QStringLiteral("100 Ω"));
}

} // namespace
