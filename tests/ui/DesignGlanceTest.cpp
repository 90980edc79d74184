#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "DesignFixture.h"

namespace {

class DesignGlance : public DesignFixture
{
};

// Column by column, top to bottom: the circuit's figures, the tolerances and their
// range, then the series and the standard parts below, then those above, then the
// circuit's losses (the load out of use in the series circuit) and what the parts
// are solved from (its inputs and Use out of use while they are the calculator's),
// then the standard pairs in parallel and those in series.
TEST_F(DesignGlance, TabGoesThroughTheFiguresThenTheTolerancesThenTheStandardParts)
{
    const int order[] = {
        kDesignZ0,       kDesignQCirc,    kDesignBW,       kDesignFLow,      kDesignFHigh,
        kDesignRDyn,     kDesignLTol,     kDesignCTol,     kDesignFResMin,   kDesignFResMax,
        kDesignSeries,   kDesignCStdLo,   kDesignFResCLo,  kDesignErrCLo,    kDesignLStdLo,
        kDesignFResLLo,  kDesignErrLLo,   kDesignCStdHi,   kDesignFResCHi,   kDesignErrCHi,
        kDesignLStdHi,   kDesignFResLHi,  kDesignErrLHi,   kDesignTopology,  kDesignESR,
        kDesignESRMult,  kDesignRExt,     kDesignRExtMult, kDesignSolveFrom, kDesignCPar,
        kDesignFResCPar, kDesignErrCPar,  kDesignLPar,     kDesignFResLPar,  kDesignErrLPar,
        kDesignCSer,     kDesignFResCSer, kDesignErrCSer,  kDesignLSer,      kDesignFResLSer,
        kDesignErrLSer};
    PressDesign();
    ActivateDesign();
    Design(order[0])->setFocus();
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), Design(order[i]))
            << "after " << Design(order[i - 1])->accessibleName().toStdString() << " came "
            << QApplication::focusWidget()->accessibleName().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Design(order[0])) << "and round again";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), Design(order[std::size(order) - 1]));
}

struct Help
{
    int number, unit; // the unit's read-out, or the number's own where it has none
    const char* title;
    const char* formula; // part of the message
};

// Each read-out's help names it and gives the formula it is worked with.
const Help kHelp[] = {
    {kDesignZ0, kDesignZ0Index, "Characteristic Impedance", "Z₀ = √(L / C)"},
    {kDesignQCirc, kDesignQCirc, "Circuit Q", "Q = Z₀ / R"},
    {kDesignBW, kDesignBWIndex, "Bandwidth", "BW = f₀ / Q, with f₀ = 1 / (6.28318 √(L C))"},
    {kDesignFLow, kDesignFLowIndex, "Lower Half-Power Frequency", "√(f₀² + (BW/2)²) − BW/2"},
    {kDesignFHigh, kDesignFHighIndex, "Upper Half-Power Frequency", "√(f₀² + (BW/2)²) + BW/2"},
    {kDesignRDyn, kDesignRDynIndex, "Dynamic Resistance in Parallel", "L / (C R)"},
    {kDesignFResMin, kDesignFResMinIndex, "Lowest Resonant Frequency",
     "1 / (6.28318 √(L (1 + tL) C (1 + tC)))"},
    {kDesignFResMax, kDesignFResMaxIndex, "Highest Resonant Frequency",
     "1 / (6.28318 √(L (1 − tL) C (1 − tC)))"},
    {kDesignCStdLo, kDesignCStdLoIndex, "Standard Capacitance Below", "1 / ((6.28318 F)² L)"},
    {kDesignCStdHi, kDesignCStdHiIndex, "Standard Capacitance Above", "1 / ((6.28318 F)² L)"},
    {kDesignFResCLo, kDesignFResCLoIndex, "Resonant Frequency with the Capacitance Below",
     "1 / (6.28318 √(L C)) with the entered inductance and the standard capacitance below"},
    {kDesignFResCHi, kDesignFResCHiIndex, "Resonant Frequency with the Capacitance Above",
     "1 / (6.28318 √(L C)) with the entered inductance and the standard capacitance above"},
    {kDesignErrCLo, kDesignErrCLo, "Frequency Error with the Capacitance Below",
     "(f₀ − F) / F × 100 %"},
    {kDesignErrCHi, kDesignErrCHi, "Frequency Error with the Capacitance Above",
     "(f₀ − F) / F × 100 %"},
    {kDesignLStdLo, kDesignLStdLoIndex, "Standard Inductance Below", "1 / ((6.28318 F)² C)"},
    {kDesignLStdHi, kDesignLStdHiIndex, "Standard Inductance Above", "1 / ((6.28318 F)² C)"},
    {kDesignFResLLo, kDesignFResLLoIndex, "Resonant Frequency with the Inductance Below",
     "1 / (6.28318 √(L C)) with the standard inductance below"},
    {kDesignFResLHi, kDesignFResLHiIndex, "Resonant Frequency with the Inductance Above",
     "1 / (6.28318 √(L C)) with the standard inductance above"},
    {kDesignErrLLo, kDesignErrLLo, "Frequency Error with the Inductance Below",
     "(f₀ − F) / F × 100 %"},
    {kDesignErrLHi, kDesignErrLHi, "Frequency Error with the Inductance Above",
     "(f₀ − F) / F × 100 %"},
    {kDesignFZero, kDesignFZeroIndex, "Zero-Phase Frequency of the Tank",
     "ω² = (L − C R²) / (L C (L − C ESR²))"},
    {kDesignZZero, kDesignZZeroIndex, "Impedance at Zero Phase",
     "Z = 1 / (1/(R + jωL) + 1/(ESR + 1/(jωC)) + 1/R_load)"},
    {kDesignFPeak, kDesignFPeakIndex, "Frequency of the Impedance Maximum",
     "Z = 1 / (1/(R + jωL) + 1/(ESR + 1/(jωC)) + 1/R_load)"},
    {kDesignZPeak, kDesignZPeakIndex, "Impedance Maximum",
     "Z = 1 / (1/(R + jωL) + 1/(ESR + 1/(jωC)) + 1/R_load)"},
    {kDesignFPLow, kDesignFPLowIndex, "Lower Half-Power Frequency of the Tank", "the maximum / √2"},
    {kDesignFPHigh, kDesignFPHighIndex, "Upper Half-Power Frequency of the Tank",
     "the maximum / √2"},
    {kDesignBWPar, kDesignBWParIndex, "Bandwidth of the Tank", "f₊ − f₋"},
    {kDesignQLoad, kDesignQLoad, "Loaded Q", "Q = f_peak / BW"},
    {kDesignLSolve, kDesignLSolveIndex, "Inductance Found", "L = Z₀ / (6.28318 F)"},
    {kDesignCSolve, kDesignCSolveIndex, "Capacitance Found", "C = 1 / (6.28318 F Z₀)"},
    {kDesignCPar, kDesignCParIndex, "Standard Capacitance Pair in Parallel", "C₁ + C₂"},
    {kDesignFResCPar, kDesignFResCParIndex,
     "Resonant Frequency with the Capacitance Pair in Parallel",
     "1 / (6.28318 √(L C)) with the standard"},
    {kDesignErrCPar, kDesignErrCPar, "Frequency Error with the Capacitance Pair in Parallel",
     "(f₀ − F) / F × 100 %"},
    {kDesignCSer, kDesignCSerIndex, "Standard Capacitance Pair in Series", "C₁ C₂ / (C₁ + C₂)"},
    {kDesignFResCSer, kDesignFResCSerIndex,
     "Resonant Frequency with the Capacitance Pair in Series",
     "1 / (6.28318 √(L C)) with the standard"},
    {kDesignErrCSer, kDesignErrCSer, "Frequency Error with the Capacitance Pair in Series",
     "(f₀ − F) / F × 100 %"},
    {kDesignLPar, kDesignLParIndex, "Standard Inductance Pair in Parallel", "L₁ L₂ / (L₁ + L₂)"},
    {kDesignFResLPar, kDesignFResLParIndex,
     "Resonant Frequency with the Inductance Pair in Parallel",
     "1 / (6.28318 √(L C)) with the standard"},
    {kDesignErrLPar, kDesignErrLPar, "Frequency Error with the Inductance Pair in Parallel",
     "(f₀ − F) / F × 100 %"},
    {kDesignLSer, kDesignLSerIndex, "Standard Inductance Pair in Series", "L₁ + L₂"},
    {kDesignFResLSer, kDesignFResLSerIndex, "Resonant Frequency with the Inductance Pair in Series",
     "1 / (6.28318 √(L C)) with the standard"},
    {kDesignErrLSer, kDesignErrLSer, "Frequency Error with the Inductance Pair in Series",
     "(f₀ − F) / F × 100 %"},
};

TEST_F(DesignGlance, EveryReadoutExplainsItselfWithItsFormula)
{
    PressDesign();
    ActivateDesign();
    // The tank's figures are shown with the tank, the parts found while solving.
    static_cast<QComboBox*>(Design(kDesignTopology))->setCurrentIndex(1);
    static_cast<QComboBox*>(Design(kDesignSolveFrom))->setCurrentIndex(1);
    DrawDesign();
    int readouts = 0;
    for (const ControlDesc& c : Layout().panel(kDesignPanelResource)->controls) {
        readouts += c.as<NumericReadoutKind>() || c.as<IndexReadoutKind>();
    }
    int explained = 0;
    for (const Help& h : kHelp) {
        for (int id : {h.number, h.unit}) {
            SCOPED_TRACE(Design(id)->accessibleName().toStdString());
            popups.clear();
            RightClick(Design(id));
            ASSERT_EQ(popups.size(), 1);
            const QString title = popups.front().section(u'|', 0, 0);
            const QString message = popups.front().section(u'|', 1);
            EXPECT_EQ(title, QString::fromUtf8(h.title));
            EXPECT_TRUE(message.contains(QString::fromUtf8(h.formula))) << message.toStdString();
            EXPECT_FALSE(message.contains(u'\n')) << "one or two lines as a box wraps them";
        }
        explained += h.number == h.unit ? 1 : 2;
    }
    EXPECT_EQ(explained, readouts) << "every read-out of the window explains itself";

    // From the keyboard, as on the calculator's read-outs.
    const struct
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Menu", Qt::Key_Menu, Qt::NoModifier},
                {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& k : keys) {
        for (const Help& h : {kHelp[0], kHelp[12]}) {
            popups.clear();
            Design(h.number)->setFocus();
            QTest::keyClick(Design(h.number), k.key, k.modifiers);
            ASSERT_EQ(popups.size(), 1) << k.name << " on " << h.title;
            EXPECT_TRUE(popups.front().startsWith(QString::fromUtf8(h.title) + u'|')) << k.name;
        }
    }
}

std::uint64_t BitsOf(const QString& cell)
{
    const std::string text = cell.toStdString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::bit_cast<std::uint64_t>(value);
}

// 25.330359 mH with 1 µF resonates at 999.9996 Hz: at six digits 1000 Hz, which reads
// as 1 kHz wherever it is shown or copied, while the value behind it is the same.
TEST_F(DesignGlance, AMantissaThatRoundsTo1000ReadsAs1OfTheNextPrefixEverywhere)
{
    PressDesign();
    ActivateDesign();
    TypeTolerance(kDesignLTol, "0");
    TypeTolerance(kDesignCTol, "0");
    EnterInCalculator(kCalcInductance, "25.330359m");
    ASSERT_GT(FRes, 999.9995);
    ASSERT_LT(FRes, 1000.0);
    EXPECT_EQ(CalcText(kCalcResonantFreq) + u' ' + CalcText(kCalcResonantFreqIndex),
              QStringLiteral("1 kHz"));
    for (int id : {kDesignFResMin, kDesignFResMax}) {
        EXPECT_EQ(Shown(id), QStringLiteral("1 kHz")) << id;
        double mantissa = 0;
        ASSERT_EQ(GetCtrlVal(designPanel, id, &mantissa), 0);
        EXPECT_GT(mantissa, 999.999) << "the core's split is kept as it came";
    }
    ActivateDesign();
    const QString table = CopyDesign();
    for (const char* quantity : {"Lowest resonant frequency", "Highest resonant frequency"}) {
        const qsizetype at = table.indexOf(QString::fromUtf8(quantity) + u'\t');
        ASSERT_GE(at, 0) << quantity;
        const QStringList cells = table.mid(at).section(u'\n', 0, 0).split(u'\t');
        ASSERT_EQ(cells.size(), 4);
        EXPECT_EQ(cells[1] + u' ' + cells[2], QStringLiteral("1 kHz")) << quantity;
        EXPECT_EQ(BitsOf(cells[3]), std::bit_cast<std::uint64_t>(FRes)) << quantity;
    }
    Design(kDesignFResMin)->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(Design(kDesignFResMin), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1 kHz"));
}

// How the Design window must sit on a screen of that available size (device-independent
// pixels): beside or below the calculator where both fit, and scrolled at most one way.
// On 455 × 256 (1366 × 768 at scale 3) the calculator itself scrolls both ways, and no
// table of the standard parts with its values, frequencies and errors fits either way.
struct ScreenCase
{
    QSize available;
    bool besideOrBelow, scrollsBothWays;
};

const ScreenCase kScreens[] = {
    {{1366, 768}, true, false},  {{683, 384}, false, false}, {{455, 256}, false, true},
    {{1920, 1080}, true, false}, {{960, 540}, false, false}, {{640, 360}, false, false},
};

std::optional<ScreenCase> CaseFor(QSize available)
{
    for (const ScreenCase& c : kScreens) {
        // A third of a pixel rounds either way.
        if (std::abs(c.available.width() - available.width()) <= 1 &&
            std::abs(c.available.height() - available.height()) <= 1) {
            return c;
        }
    }
    return std::nullopt;
}

TEST_F(DesignGlance, FitsBesideOrBelowTheCalculatorAndScrollsOneWayAtMost)
{
    PressDesign();
    QWidget* design = DesignWindow();
    const QRect available = design->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(design->frameGeometry()));
    const std::optional<ScreenCase> c = CaseFor(available.size());
    if (!c) {
        GTEST_SKIP() << "no expectation for " << available.width() << "x" << available.height();
    }
    const QSize frame = design->frameGeometry().size();
    const QSize calculator = CalcWindow()->frameGeometry().size();
    if (c->besideOrBelow) {
        EXPECT_TRUE(frame.width() + calculator.width() <= available.width() ||
                    frame.height() + calculator.height() <= available.height())
            << frame.width() << "x" << frame.height() << " and " << calculator.width() << "x"
            << calculator.height();
    }
    const auto* area = design->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    const bool across = area && area->horizontalScrollBar()->maximum() > 0;
    const bool down = area && area->verticalScrollBar()->maximum() > 0;
    EXPECT_EQ(across && down, c->scrollsBothWays) << "across " << across << ", down " << down;
}

} // namespace
