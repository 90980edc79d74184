#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

#include "GraphControl.h"
#include "NumberInput.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RunTimeTesting.h"
#include "SpokenWords.h"

using namespace Qt::StringLiterals;

namespace {

// What the program says to a screen reader, read where a screen reader reads it:
// the notification in each window's status bar, which the layer names by the
// words of the last step. Accessibility is switched on through the platform's
// own switch, as a screen reader's arrival switches it on; each raising of
// words is recorded on its way to the layer, so that a step that says nothing
// is seen to say nothing.
class SpokenWords : public ProgramFixture
{
  protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        platform_ = QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_TRUE(platform_);
        platform_->setActive(true);
        current_ = this;
        previous_ = QAccessible::installUpdateHandler(&SpokenWords::Record);
        Activate(PanelWindow(calcPanel));
    }

    void TearDown() override
    {
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
        platform_->setActive(false);
        ProgramFixture::TearDown();
    }

    static void Activate(QWidget* window)
    {
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // What the window's notification says, once the step's words have been said.
    static QString Said(QWidget* window)
    {
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
        QAccessibleInterface* bar = frame->child(frame->childCount() - 1);
        if (!bar || bar->role() != QAccessible::StatusBar || bar->childCount() != 1) {
            return QStringLiteral("(no status bar last in the window)");
        }
        return bar->child(0)->text(QAccessible::Name);
    }

    // Waits, bounded, for the window to say the words, and gives what it said.
    static std::string WaitToSay(QWidget* window, const QString& words)
    {
        (void)QTest::qWaitFor([&] { return Said(window) == words; }, 5000);
        return Said(window).toStdString();
    }

    // Lets a step finish, with all it queued, and says how many times words were raised.
    int RaisedDuring(const std::function<void()>& step)
    {
        raised_.clear();
        step();
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
        }
        return static_cast<int>(raised_.size());
    }

    static QWidget* Design(int id) { return PanelControl(designPanel, id)->widget(); }
    static GraphControl* Graph() { return ChartAs<GraphControl>(kChartGraph); }

    static void Press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        w->setFocus();
        QTest::keyClick(w, key, mods);
    }

  private:
    static void Record(QAccessibleEvent* event)
    {
        if (const auto* spoken = dynamic_cast<const SpokenEvent*>(event); spoken && current_) {
            current_->raised_.push_back(spoken->words());
        }
        if (current_ && current_->previous_) {
            current_->previous_(event);
        }
    }

    static inline SpokenWords* current_ = nullptr;
    QPlatformAccessibility* platform_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    std::vector<QString> raised_;
};

// A prefix typed and Enter: the value with the unit it chose, then what the
// calculation changed and the lamp, as one utterance.
TEST_F(SpokenWords, EnterSaysTheTypedUnitThenTheCalculationOnce)
{
    QWidget* calc = PanelWindow(calcPanel);
    Retype(Calc(kCalcInductance), QStringLiteral("10u"));
    QTest::keyClick(Calc(kCalcInductance), Qt::Key_Return);
    EXPECT_EQ(WaitToSay(calc, QStringLiteral("10 microhenry; Resonant frequency 50.3293 kilohertz; "
                                             "3 other results changed; Results up to date")),
              "10 microhenry; Resonant frequency 50.3293 kilohertz; 3 other results changed; "
              "Results up to date");
    EXPECT_EQ(QApplication::focusWidget(), Calc(kCalcInductance)) << "the focus stays put";

    // Calculating again changes nothing but says that the results stand.
    Press(Calc(kCalcInductance), Qt::Key_Return);
    EXPECT_EQ(WaitToSay(calc, QStringLiteral("Results up to date")), "Results up to date");
}

// The result with the focus is said first, with its new value and unit.
TEST_F(SpokenWords, ACalculationSaysTheFocusedResultFirst)
{
    QWidget* calc = PanelWindow(calcPanel);
    Retype(Calc(kCalcInductance), QStringLiteral("2"));
    Calc(kCalcXL)->setFocus();
    // As Alt+C does, without taking the focus to the button.
    CalcAs<QPushButton>(kCalcCalculateButton)->click();
    const QString words = QStringLiteral("Inductive reactance 12.5664 ohm; Resonant frequency "
                                         "3.55882 kilohertz; 2 other results changed; Results "
                                         "up to date");
    EXPECT_EQ(WaitToSay(calc, words), words.toStdString());
}

// The lamp is said when it turns red, not again at each keystroke that keeps it red.
TEST_F(SpokenWords, TheLampIsSaidWhenItChangesOnly)
{
    QWidget* calc = PanelWindow(calcPanel);
    QWidget* resistance = Calc(kCalcResistance);
    resistance->setFocus();
    QTest::keyClick(resistance, Qt::Key_End);
    QTest::keyClick(resistance, Qt::Key_2);
    EXPECT_EQ(WaitToSay(calc, QStringLiteral("Inputs changed")), "Inputs changed");
    EXPECT_EQ(RaisedDuring([&] { QTest::keyClick(resistance, Qt::Key_3); }), 0);
}

// Down in a unit list says the new unit in words, with the lamp it turned red.
TEST_F(SpokenWords, AUnitListSaysItsNewUnit)
{
    QWidget* calc = PanelWindow(calcPanel);
    auto* list = CalcAs<QComboBox>(kCalcInductanceMult);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
    EXPECT_EQ(a->text(QAccessible::Description), "millihenry");
    EXPECT_EQ(a->textInterface()->text(0, a->textInterface()->characterCount()), "mH")
        << "its text is what it shows";
    Press(list, Qt::Key_Down);
    EXPECT_EQ(WaitToSay(calc, QStringLiteral("henry; Inputs changed")), "henry; Inputs changed");
    EXPECT_EQ(a->text(QAccessible::Description), "henry");
}

// An input describes its unit in words after its own note; its text stays as shown.
TEST_F(SpokenWords, AnInputDescribesItsUnitAfterItsNote)
{
    QWidget* input = Calc(kCalcCapacitance);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(input);
    EXPECT_EQ(a->text(QAccessible::Description), "in microfarad");
    Retype(input, QStringLiteral("2.2e-6"));
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(a->text(QAccessible::Description), "= 2.2 pF, in microfarad");
    EXPECT_EQ(a->textInterface()->text(0, a->textInterface()->characterCount()), "2.2e-6");
    int start = -1;
    int end = -1;
    a->textInterface()->attributes(3, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 6)) << "one run, the whole text";
}

TEST_F(SpokenWords, ARefusedInputSaysWhyOnEnterAndKeepsTheFocus)
{
    QWidget* calc = PanelWindow(calcPanel);
    RaisedDuring([] { Retype(Calc(kCalcResistance), QStringLiteral("1x")); });
    Calc(kCalcFrequency)->setFocus();
    QTest::keyClick(Calc(kCalcFrequency), Qt::Key_Return);
    const QString why =
        QStringLiteral("Resistance is in ohm: use milliohm, ohm, kiloohm or megaohm.");
    EXPECT_EQ(WaitToSay(calc, why), why.toStdString());
    EXPECT_EQ(QApplication::focusWidget(), Calc(kCalcResistance));
}

TEST_F(SpokenWords, ACopiedResultIsConfirmedInWords)
{
    QWidget* calc = PanelWindow(calcPanel);
    Press(Calc(kCalcResonantFreq), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(WaitToSay(calc, QStringLiteral("copied 5.03293 kilohertz")),
              "copied 5.03293 kilohertz");
}

// The chart says each cursor move, snap, zoom and toggle in a few words, and
// its read-outs add nothing to them.
TEST_F(SpokenWords, TheChartSaysItsCursorZoomAndToggles)
{
    QTest::mouseClick(Calc(kCalcChartButton), Qt::LeftButton);
    QWidget* chart = PanelWindow(chartPanel);
    Activate(chart);
    struct Step
    {
        Qt::Key key;
        const char* said;
    };
    const Step steps[] = {
        {Qt::Key_Right, "1.005 kilohertz, inductive 6.31 ohm, capacitive 158 ohm"},
        {Qt::Key_Home, "100 hertz, inductive 628 milliohm, capacitive 1.59 kiloohm"},
        {Qt::Key_F, "5.033 kilohertz, inductive 31.6 ohm, capacitive 31.6 ohm"},
        {Qt::Key_Z, "Impedance shown; 5.033 kilohertz, inductive 31.6 ohm, capacitive 31.6 ohm, "
                    "impedance 1 ohm"},
        {Qt::Key_B, "Bandwidth, Tolerance ±10 percent L, ±5 percent C shown"},
        {Qt::Key_B, "Bands hidden"},
        {Qt::Key_Z, "Impedance hidden; 5.033 kilohertz, inductive 31.6 ohm, capacitive 31.6 ohm"},
        // F put the cursor on f₀ itself, where the reactances cancel: no phase.
        {Qt::Key_P, "Phase shown; 5.033 kilohertz, inductive 31.6 ohm, capacitive 31.6 ohm, "
                    "phase 0.0 degrees"},
        // At 100 Hz, atan((0.628 - 1591.6) / 1) is -89.96 degrees.
        {Qt::Key_Home, "100 hertz, inductive 628 milliohm, capacitive 1.59 kiloohm, phase minus "
                       "90.0 degrees"},
        {Qt::Key_P, "Phase hidden; 100 hertz, inductive 628 milliohm, capacitive 1.59 kiloohm"},
    };
    for (const Step& s : steps) {
        Press(Graph(), s.key);
        EXPECT_EQ(WaitToSay(chart, QString::fromUtf8(s.said)), s.said);
    }
    // A zoom says the range in view; the whole sweep comes back with Ctrl+0.
    Press(Graph(), Qt::Key_Plus);
    EXPECT_TRUE(Said(chart).startsWith(QStringLiteral("frequency from ")) ||
                QTest::qWaitFor([&] { return Said(chart).startsWith(u"frequency from "); }, 5000))
        << Said(chart).toStdString();
    EXPECT_NE(Said(chart), "frequency from 100 hertz to 10 kilohertz");
    Press(Graph(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(WaitToSay(chart, QStringLiteral("frequency from 100 hertz to 10 kilohertz")),
              "frequency from 100 hertz to 10 kilohertz");
}

// A window the user is not in says nothing: the Design window following a
// calculation made in the calculator.
TEST_F(SpokenWords, OnlyTheWindowTheUserIsInSpeaks)
{
    QTest::mouseClick(Calc(kCalcDesignButton), Qt::LeftButton);
    QWidget* design = PanelWindow(designPanel);
    Activate(design);
    auto* series = static_cast<QComboBox*>(Design(kDesignSeries));
    Press(series, Qt::Key_Down);
    // The other standard neighbours and the pairs the series gives move with it.
    const QString e24 =
        QStringLiteral("E24; Standard capacitance below 24 microfarad; 11 other results changed");
    EXPECT_EQ(WaitToSay(design, e24), e24.toStdString());
    // A tolerance typed: the resonant frequencies it moves.
    Design(kDesignLTol)->setFocus();
    QTest::keyClick(Design(kDesignLTol), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Design(kDesignLTol), QStringLiteral("20"));
    const QString tolerance =
        QStringLiteral("Lowest resonant frequency 4.48369 kilohertz; 1 other result changed");
    EXPECT_EQ(WaitToSay(design, tolerance), tolerance.toStdString());

    Activate(PanelWindow(calcPanel));
    Retype(Calc(kCalcInductance), QStringLiteral("2"));
    QTest::keyClick(Calc(kCalcInductance), Qt::Key_Return);
    (void)QTest::qWaitFor(
        [&] { return Said(PanelWindow(calcPanel)).endsWith(u"Results up to date"); }, 5000);
    EXPECT_EQ(Said(design).toStdString(), tolerance.toStdString())
        << "the Design window followed without a word";
}

// The circuit and what the parts are solved from are said as chosen, in words,
// with the first result that changed; a letter typed in them is no SI prefix.
TEST_F(SpokenWords, TheCircuitAndTheSolveChoiceAreSaidAsChosen)
{
    QTest::mouseClick(Calc(kCalcDesignButton), Qt::LeftButton);
    QWidget* design = PanelWindow(designPanel);
    Activate(design);
    auto* circuit = static_cast<QComboBox*>(Design(kDesignTopology));
    Press(circuit, Qt::Key_Down);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Said(design).startsWith(u"Parallel tank"); }, 5000))
        << Said(design).toStdString();
    auto* solve = static_cast<QComboBox*>(Design(kDesignSolveFrom));
    Press(solve, Qt::Key_Down);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Said(design).startsWith(u"F and Z₀"_s); }, 5000))
        << Said(design).toStdString();
    Press(solve, Qt::Key_M);
    EXPECT_EQ(solve->currentIndex(), 1) << "m is no milli here";

    // A pair put into the calculator, which says nothing from behind, is said used here.
    Design(kDesignCPar)->setFocus();
    Press(Design(kDesignCPar), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Said(design).startsWith(u"used "); }, 5000))
        << Said(design).toStdString();
}

} // namespace
