#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTest>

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
    EXPECT_TRUE(table.startsWith(QStringLiteral("Characteristic impedance\t31.6228\tΩ\n")))
        << table.toStdString();
    for (const char* row : {"Series\tE12\t\n", "Inductance tolerance\t10\t%\n",
                            "Frequency error with the capacitance below\t+7.30\t%\n",
                            "Highest resonant frequency\t5.44299\tkHz\n"}) {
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
