#include <string>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>

#include "ColourIndicator.h"
#include "Contrast.h"
#include "DrawnContrast.h"
#include "LampColours.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RunTimeTesting.h"

namespace {

const int kResults[] = {kCalcResonantFreq, kCalcResonantFreqIndex, kCalcXL,   kCalcXLIndex,
                        kCalcXC,           kCalcXCIndex,           kCalcLRes, kCalcLResIndex,
                        kCalcCRes,         kCalcCResIndex,         kCalcQ};

const QString kNote = QStringLiteral("the inputs changed since this was calculated");

// An edit of the inputs, by real keys, that leaves the results out of date.
struct Edit
{
    const char* name;
    int control;
    const char* keys;
    bool refused; // the text is refused, so Calculate waits until Escape restores it
};

struct StaleCase
{
    const char* name;
    QPalette (*palette)();
    Edit edit;
};

void PrintTo(const StaleCase& c, std::ostream* os)
{
    *os << c.name;
}

class StaleResults : public ProgramFixture, public ::testing::WithParamInterface<StaleCase>
{
  protected:
    // The panels as they start on a desktop with this palette.
    void SetUp() override
    {
        QApplication::setPalette(GetParam().palette());
        ProgramFixture::SetUp();
        QApplication::setActiveWindow(PanelWindow(calcPanel));
        ASSERT_TRUE(QTest::qWaitForWindowActive(PanelWindow(calcPanel)));
    }
    void TearDown() override
    {
        ProgramFixture::TearDown();
        QApplication::setPalette(QPalette());
    }

    static int LampColour() { return CalcAs<ColourIndicator>(kCalcStatus)->colour(); }
};

TEST_P(StaleResults, AreDimmedAndSaySoWhileTheLampIsRedAndCalculateRestoresThem)
{
    const StaleCase& c = GetParam();
    ASSERT_EQ(LampColour(), kLampGreen);
    std::map<int, QString> texts;
    std::map<int, double> fresh;
    for (int id : kResults) {
        QWidget* w = Calc(id);
        texts[id] = CalcText(id);
        fresh[id] = DrawnTextContrast(w);
        EXPECT_EQ(w->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text))
            << "result " << id;
        EXPECT_FALSE(Described(w).contains(kNote)) << "result " << id;
    }

    QWidget* input = Calc(c.edit.control);
    input->setFocus();
    QTest::keyClicks(input, QString::fromUtf8(c.edit.keys));
    ASSERT_EQ(LampColour(), kLampRed);
    for (int id : kResults) {
        QWidget* w = Calc(id);
        EXPECT_EQ(CalcText(id), texts[id]) << "result " << id << " keeps its value";
        const double drawn = DrawnTextContrast(w);
        EXPECT_GE(drawn, 4.5) << "result " << id;
        EXPECT_LT(drawn, fresh[id] * 0.8) << "result " << id << " is not visibly dimmed";
        // The window's other colour group, as it is drawn when another window is active.
        const QPalette& p = w->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            EXPECT_GE(ContrastRatio(p.color(group, QPalette::Text), p.color(group, QPalette::Base)),
                      4.5)
                << "result " << id << " in group " << group;
        }
        EXPECT_TRUE(Described(w).contains(kNote)) << Described(w).toStdString();
        EXPECT_TRUE(w->toolTip().contains(kNote)) << "result " << id;
    }

    QTest::keyClick(input, Qt::Key_Return);
    if (c.edit.refused) {
        EXPECT_EQ(LampColour(), kLampRed);
        EXPECT_TRUE(Described(Calc(kCalcXL)).contains(kNote));
        QTest::keyClick(input, Qt::Key_Escape);
        QTest::keyClick(input, Qt::Key_Return);
    }
    ASSERT_EQ(LampColour(), kLampGreen);
    for (int id : kResults) {
        QWidget* w = Calc(id);
        EXPECT_EQ(w->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text))
            << "result " << id;
        EXPECT_NEAR(DrawnTextContrast(w), fresh[id], 0.5) << "result " << id;
        EXPECT_FALSE(Described(w).contains(kNote)) << "result " << id;
        EXPECT_FALSE(w->toolTip().contains(kNote)) << "result " << id;
    }
}

const Edit kTyped{"Typed", kCalcResistance, "2", false};
const Edit kChosen{"UnitChosen", kCalcInductanceMult, "u", false};
const Edit kRefused{"Refused", kCalcCapacitance, "x", true};

INSTANTIATE_TEST_SUITE_P(Edits, StaleResults,
                         ::testing::Values(StaleCase{"LightTyped", Light, kTyped},
                                           StaleCase{"LightUnitChosen", Light, kChosen},
                                           StaleCase{"DarkTyped", Dark, kTyped},
                                           StaleCase{"DarkRefused", Dark, kRefused}),
                         [](const auto& info) { return std::string(info.param.name); });

class StaleExplained : public ProgramFixture
{
};

// A result that explains itself ("undefined" and why) keeps its explanation
// after the note while it is out of date, and alone once calculated again.
TEST_F(StaleExplained, KeepsItsOwnExplanationAfterTheNote)
{
    Retype(Calc(kCalcInductance), QStringLiteral("-1"));
    QTest::keyClick(Calc(kCalcInductance), Qt::Key_Return);
    const QString explanation = Described(Calc(kCalcResonantFreq));
    ASSERT_FALSE(explanation.isEmpty());

    Retype(Calc(kCalcResistance), QStringLiteral("3"));
    EXPECT_TRUE(
        Described(Calc(kCalcResonantFreq)).startsWith(QStringLiteral("Out of date: ") + kNote))
        << Described(Calc(kCalcResonantFreq)).toStdString();
    EXPECT_TRUE(Described(Calc(kCalcResonantFreq)).endsWith(explanation));

    QTest::keyClick(Calc(kCalcResistance), Qt::Key_Return);
    EXPECT_EQ(Described(Calc(kCalcResonantFreq)), explanation);
}

} // namespace
