#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "ColourIndicator.h"
#include "DesignFixture.h"
#include "DrawnContrast.h"
#include "LampColours.h"
#include "RowNames.h"

namespace {

const QString kStale = QStringLiteral("the inputs changed since this was calculated");
const QString kRefused = QStringLiteral("a tolerance typed is refused");

// What the tolerances move: the lowest and highest resonant frequency, number and unit.
const int kToleranceRange[] = {kDesignFResMin, kDesignFResMinIndex, kDesignFResMax,
                               kDesignFResMaxIndex};

bool InToleranceRange(int id)
{
    return std::find(std::begin(kToleranceRange), std::end(kToleranceRange), id) !=
           std::end(kToleranceRange);
}

// Every read-out of the Design window, numbers and units, as the layout has them.
std::vector<int> DesignReadouts(const LayoutDesc& layout)
{
    std::vector<int> ids;
    for (const ControlDesc& c : layout.panel(kDesignPanelResource)->controls) {
        if (c.as<NumericReadoutKind>() || c.as<IndexReadoutKind>()) {
            ids.push_back(c.id);
        }
    }
    return ids;
}

// The caption's text with its spaces that do not break as plain ones.
QString Plain(QString text)
{
    return text.replace(QChar(0x00A0), u' ');
}

std::uint64_t BitsOf(const QString& cell)
{
    const std::string text = cell.toStdString();
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
    return std::bit_cast<std::uint64_t>(value);
}

std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

class DesignTrust : public DesignFixture
{
  protected:
    static QLabel* Circuit() { return static_cast<QLabel*>(Design(kDesignCircuit)); }
    static int Lamp() { return dynamic_cast<ColourIndicator*>(Design(kDesignStatus))->colour(); }
    // Whether a read-out is drawn in other colours than the desktop's own, in an active
    // window or an inactive one.
    static bool Dimmed(int id)
    {
        const QPalette& own = Design(id)->palette();
        const QPalette desktop = QApplication::palette();
        return own.color(QPalette::Active, QPalette::Text) !=
                   desktop.color(QPalette::Active, QPalette::Text) ||
               own.color(QPalette::Inactive, QPalette::Text) !=
                   desktop.color(QPalette::Inactive, QPalette::Text);
    }
};

TEST_F(DesignTrust, ItsFirstLineNamesTheCircuitOfTheLastCalculation)
{
    PressDesign();
    EXPECT_EQ(Plain(Circuit()->text()),
              QString::fromUtf8("Circuit: R = 1 Ω, L = 1 mH, C = 1 µF, F = 1 kHz"));
    EXPECT_TRUE(Circuit()->text().contains(QString::fromUtf8("L\u00a0=\u00a01\u00a0mH")))
        << "a part is never broken across lines";
    EXPECT_EQ(Circuit()->accessibleName(), Circuit()->text()) << "read as it is shown";
    // Its first line: every value and input lies below it.
    for (QLineEdit* field : DesignWindow()->findChildren<QLineEdit*>()) {
        if (field->isVisible()) {
            EXPECT_GT(field->mapTo(DesignWindow(), QPoint(0, 0)).y(),
                      Circuit()->mapTo(DesignWindow(), QPoint(0, Circuit()->height())).y())
                << field->accessibleName().toStdString();
        }
    }

    // An edit not calculated leaves it naming what the figures are of.
    EditInCalculator(kCalcCapacitance, "2.2u");
    EXPECT_TRUE(Plain(Circuit()->text()).contains(QString::fromUtf8("C = 1 µF")));
    EnterInCalculator(kCalcCapacitance, "2.2u");
    EnterInCalculator(kCalcResistance, "-1");
    // 999.9996 Hz reads as the read-outs write it, carried into the next prefix.
    EnterInCalculator(kCalcFrequency, "999.9996 Hz");
    EXPECT_EQ(Plain(Circuit()->text()),
              QString::fromUtf8("Circuit: R = −1 Ω, L = 1 mH, C = 2.2 µF, F = 1 kHz"));

    // The copied table opens with the same circuit, each value beside its exact double.
    const QString table = CopyDesign();
    const std::pair<const char*, double> circuit[] = {{"R", R}, {"L", L}, {"C", C}, {"F", F}};
    const char* const shown[] = {"-1\tΩ", "1\tmH", "2.2\tµF", "1\tkHz"};
    const QStringList lines = table.split(u'\n');
    for (std::size_t i = 0; i < std::size(circuit); ++i) {
        const QStringList cells = lines.value(static_cast<qsizetype>(i)).split(u'\t');
        ASSERT_EQ(cells.size(), 4) << lines.value(static_cast<qsizetype>(i)).toStdString();
        EXPECT_EQ(cells[0], QString::fromUtf8(circuit[i].first));
        EXPECT_EQ(cells[1] + u'\t' + cells[2], QString::fromUtf8(shown[i]));
        EXPECT_EQ(BitsOf(cells[3]), Bits(circuit[i].second)) << cells[0].toStdString();
    }
    EXPECT_EQ(lines.value(4).section(u'\t', 0, 0), QStringLiteral("Characteristic impedance"));
}

struct PaletteCase
{
    const char* name;
    QPalette (*palette)();
};
using row_names::PrintTo;

class DesignStale : public DesignTrust, public ::testing::WithParamInterface<PaletteCase>
{
  protected:
    void SetUp() override
    {
        QApplication::setPalette(GetParam().palette());
        DesignTrust::SetUp();
    }
    void TearDown() override
    {
        DesignTrust::TearDown();
        QApplication::setPalette(QPalette());
    }
};

TEST_P(DesignStale, ReadoutsDimWhileTheLampIsRedAndCalculateRestoresThem)
{
    PressDesign();
    const std::vector<int> readouts = DesignReadouts(Layout());
    ASSERT_GT(readouts.size(), 30u);
    std::map<int, double> fresh;
    std::map<int, QString> texts;
    for (int id : readouts) {
        fresh[id] = DrawnTextContrast(Design(id));
        texts[id] = Shown(id);
        EXPECT_FALSE(Dimmed(id)) << id;
    }
    ASSERT_EQ(Lamp(), kLampGreen);

    CalcWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(CalcWindow()));
    EditInCalculator(kCalcCapacitance, "4.7");
    ASSERT_EQ(Lamp(), kLampRed) << "the Design window's lamp is the calculator's";
    // Measured in the window active, as at first.
    ActivateDesign();
    for (int id : readouts) {
        SCOPED_TRACE(id);
        QWidget* w = Design(id);
        EXPECT_EQ(Shown(id), texts[id]) << "the last calculation's values stay";
        const double drawn = DrawnTextContrast(w);
        EXPECT_GE(drawn, 4.5);
        EXPECT_LT(drawn, fresh[id] * 0.8) << "not visibly dimmed";
        const QPalette& p = w->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            EXPECT_GE(ContrastRatio(p.color(group, QPalette::Text), p.color(group, QPalette::Base)),
                      4.5)
                << "in group " << group;
        }
        EXPECT_TRUE(Described(w).startsWith(QStringLiteral("Out of date: ") + kStale))
            << Described(w).toStdString();
        EXPECT_TRUE(w->toolTip().contains(kStale));
    }
    // The line naming the circuit stays as it is: it says what the dimmed values are of.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_EQ(Circuit()->palette().color(group, QPalette::WindowText),
                  QApplication::palette().color(group, QPalette::WindowText));
    }

    // A series chosen meanwhile gives new values, out of date all the same.
    auto* series = static_cast<QComboBox*>(Design(kDesignSeries));
    ActivateDesign();
    series->setFocus();
    QTest::keyClick(series, Qt::Key_Home);
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown(kDesignCStdHi), QString::fromUtf8("33 µF"));
    EXPECT_TRUE(Dimmed(kDesignCStdHi));
    EXPECT_TRUE(Described(Design(kDesignCStdHi)).contains(kStale));

    EnterInCalculator(kCalcCapacitance, "4.7");
    ASSERT_EQ(Lamp(), kLampGreen);
    for (int id : readouts) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Dimmed(id));
        EXPECT_FALSE(Described(Design(id)).contains(kStale));
        EXPECT_FALSE(Design(id)->toolTip().contains(kStale));
    }
    // Drawn as it was at first, in the window active again.
    ActivateDesign();
    EXPECT_NEAR(DrawnTextContrast(Design(kDesignZ0)), fresh[kDesignZ0], 0.5);
}

INSTANTIATE_TEST_SUITE_P(Palettes, DesignStale,
                         ::testing::Values(PaletteCase{"Light", Light}, PaletteCase{"Dark", Dark}),
                         [](const auto& info) { return std::string(info.param.name); });

// Built while the calculator's results are out of date, its own are too.
TEST_F(DesignTrust, OpenedWhileTheLampIsRedItsReadoutsAreOutOfDateAtOnce)
{
    EditInCalculator(kCalcInductance, "2");
    PressDesign();
    EXPECT_EQ(Lamp(), kLampRed);
    EXPECT_TRUE(Dimmed(kDesignZ0));
    EXPECT_TRUE(Described(Design(kDesignErrLHi)).contains(kStale));
    EXPECT_EQ(L, 1e-3) << "of the last calculation";
}

// A refused tolerance leaves the range worked from the last accepted one: that range
// alone is out of date, whatever else marks it, and says so once.
TEST_F(DesignTrust, ARefusedToleranceDimsTheToleranceRangeAlone)
{
    PressDesign();
    ActivateDesign();
    TypeTolerance(kDesignLTol, "100");
    for (int id : DesignReadouts(Layout())) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Dimmed(id), InToleranceRange(id));
        EXPECT_EQ(Described(Design(id)).contains(kRefused), InToleranceRange(id));
    }
    TypeTolerance(kDesignCTol, "-5");
    EXPECT_EQ(Described(Design(kDesignFResMin)).count(kRefused), 1) << "both refused, said once";

    // Out of date for both reasons, then for the one that is left.
    EditInCalculator(kCalcResistance, "2");
    const QString both = Described(Design(kDesignFResMax));
    EXPECT_TRUE(both.contains(kRefused) && both.contains(kStale)) << both.toStdString();
    EnterInCalculator(kCalcResistance, "2");
    EXPECT_TRUE(Dimmed(kDesignFResMax));
    EXPECT_FALSE(Described(Design(kDesignFResMax)).contains(kStale));
    EXPECT_TRUE(Described(Design(kDesignFResMax)).contains(kRefused));
    EXPECT_FALSE(Dimmed(kDesignZ0));

    ActivateDesign();
    TypeTolerance(kDesignLTol, "10");
    EXPECT_TRUE(Dimmed(kDesignFResMin)) << "the other tolerance is still refused";
    TypeTolerance(kDesignCTol, "5");
    for (int id : kToleranceRange) {
        EXPECT_FALSE(Dimmed(id)) << id;
        EXPECT_TRUE(Described(Design(id)).isEmpty()) << Described(Design(id)).toStdString();
    }
    EXPECT_EQ(Shown(kDesignFResMin), QString::fromUtf8("4.68306 kHz"));
}

} // namespace
