#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "Calculations.h"
#include "Callbacks.h"
#include "ColourIndicator.h"
#include "LampColours.h"
#include "MessageBox.h"
#include "NumberInput.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "Readout.h"
#include "RowNames.h"
#include "RunTimeTesting.h"

namespace {

using row_names::PrintTo;

// What assistive technology reads a read-out as.
QString Spoken(QWidget* readout)
{
    // For a mantissa this includes the unit, as in "2.5 Ω", so a change to either half of a pair
    // changes what is spoken.
    return QAccessible::queryAccessibleInterface(readout)->text(QAccessible::Value);
}

// Adds an active calculator window to the shared fixture, since keyboard focus takes effect only
// in an active window.
class CalculatorReadouts : public ProgramFixture
{
  protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        QApplication::setActiveWindow(PanelWindow(calcPanel));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no focus or clipboard
        // check runs in an inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(PanelWindow(calcPanel)));
    }

    // Types the four inputs over the layout's multipliers (Ω, mH, µF, kHz) and presses Enter.
    static void Enter(const char* r, const char* l, const char* c, const char* f)
    {
        Retype(Calc(kCalcResistance), QString::fromUtf8(r));
        Retype(Calc(kCalcInductance), QString::fromUtf8(l));
        Retype(Calc(kCalcCapacitance), QString::fromUtf8(c));
        Retype(Calc(kCalcFrequency), QString::fromUtf8(f));
        // Sent after the fourth input is typed, so a single calculation takes in all the new
        // values.
        QTest::keyClick(Calc(kCalcFrequency), Qt::Key_Return);
    }

    static QString Pair(int mantissa, int index)
    {
        // The bar keeps an empty unit visible: an undefined result gives "undefined|" and not just
        // "undefined".
        return CalcText(mantissa) + u'|' + CalcText(index);
    }
};

// What a pair reads as: "number|unit".
struct NonFinite
{
    const char* name;
    // Typed as text, so that a row can tell "-0" from "0".
    const char *r, *l, *c, *f;
    // The first five are pairs with a bar; q stands alone because Q has no unit read-out.
    const char *fres, *xl, *xc, *lres, *cres, *q;
};

void PrintTo(const NonFinite& c, std::ostream* os)
{
    *os << c.name;
}

class NonFiniteResults : public CalculatorReadouts, public ::testing::WithParamInterface<NonFinite>
{
};

// Zero reads 0 and infinity ∞, both with the base unit; the split of a negative
// value keeps no sign and reads "undefined" without a unit, while the values the
// controls hold are those the core computed.
TEST_P(NonFiniteResults, ReadAsWhatTheNumberIs)
{
    const NonFinite& c = GetParam();
    Enter(c.r, c.l, c.c, c.f);
    EXPECT_EQ(Pair(kCalcResonantFreq, kCalcResonantFreqIndex), QString::fromUtf8(c.fres));
    EXPECT_EQ(Pair(kCalcXL, kCalcXLIndex), QString::fromUtf8(c.xl));
    EXPECT_EQ(Pair(kCalcXC, kCalcXCIndex), QString::fromUtf8(c.xc));
    EXPECT_EQ(Pair(kCalcLRes, kCalcLResIndex), QString::fromUtf8(c.lres));
    EXPECT_EQ(Pair(kCalcCRes, kCalcCResIndex), QString::fromUtf8(c.cres));
    EXPECT_EQ(CalcText(kCalcQ), QString::fromUtf8(c.q));

    // Kept in the same order as the pairs below, as one index runs through both arrays.
    const double results[] = {FRes, XL, XC, LRes, CRes};
    const std::pair<int, int> pairs[] = {{kCalcResonantFreq, kCalcResonantFreqIndex},
                                         {kCalcXL, kCalcXLIndex},
                                         {kCalcXC, kCalcXCIndex},
                                         {kCalcLRes, kCalcLResIndex},
                                         {kCalcCRes, kCalcCResIndex}};
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        // Splits the result again into the globals NumVal and PowIndex, which each turn
        // overwrites, to get the numbers the two controls should hold.
        CalcPowIndex(results[i]);
        const double mantissa = CalcValue(pairs[i].first), index = CalcValue(pairs[i].second);
        // NaN never equals itself, so a plain comparison would reject a correct NaN. Infinities
        // compare equal and need no special case.
        EXPECT_TRUE(mantissa == NumVal || (std::isnan(mantissa) && std::isnan(NumVal)))
            << "control " << pairs[i].first;
        EXPECT_TRUE(index == PowIndex || (std::isnan(index) && std::isnan(PowIndex)))
            << "control " << pairs[i].second;
        // The shown text decides what the hints must say: both controls of an undefined pair
        // explain it, and those of a zero, infinite or ordinary pair must not.
        const bool undefined = CalcText(pairs[i].first) == "undefined";
        for (int id : {pairs[i].first, pairs[i].second}) {
            EXPECT_EQ(Calc(id)->toolTip().contains("no defined value"), undefined) << id;
            EXPECT_EQ(Calc(id)->accessibleDescription().contains("no defined value"), undefined)
                << id;
        }
    }
    // Q is not split, so it is compared directly with the program's variable, again allowing for
    // NaN.
    const double q = CalcValue(kCalcQ);
    EXPECT_TRUE(q == Q || (std::isnan(q) && std::isnan(Q)));
}

// At zero frequency XL is 6.28318 × 0 × L = 0 and XC is 1/0 = ∞, while the resonant frequency does
// not depend on the entered frequency and stays at 5.03293 kHz. With zero resistance as well, Q is
// 0/0 and reads "undefined". A resistance of -0 turns 6.28318 / -0 into minus infinity, and the
// minus shown is the character U+2212.
INSTANTIATE_TEST_SUITE_P(
    Readouts, NonFiniteResults,
    ::testing::Values(NonFinite{"ZeroFrequency", "1", "1", "1", "0", "5.03293|kHz", "0|Ω", "∞|Ω",
                                "∞|H", "∞|F", "0"},
                      NonFinite{"ZeroInductance", "1", "0", "1", "1", "∞|Hz", "0|Ω", "159.155|Ω",
                                "25.3303|mH", "∞|F", "0"},
                      NonFinite{"ZeroCapacitance", "1", "1", "0", "1", "∞|Hz", "6.28318|Ω", "∞|Ω",
                                "∞|H", "25.3303|µF", "6.28318"},
                      NonFinite{"NegativeInductance", "1", "-1", "1", "1", "undefined|",
                                "undefined|", "159.155|Ω", "25.3303|mH", "undefined|",
                                "\u22126.28318"},
                      NonFinite{"ZeroResistanceAtZeroFrequency", "0", "1", "1", "0", "5.03293|kHz",
                                "0|Ω", "∞|Ω", "∞|H", "∞|F", "undefined"},
                      NonFinite{"ZeroResistance", "0", "1", "1", "1", "5.03293|kHz", "6.28318|Ω",
                                "159.155|Ω", "25.3303|mH", "25.3303|µF", "∞"},
                      NonFinite{"NegativeZeroResistance", "-0", "1", "1", "1", "5.03293|kHz",
                                "6.28318|Ω", "159.155|Ω", "25.3303|mH", "25.3303|µF", "\u2212∞"}),
    [](const auto& info) { return std::string(info.param.name); });

// The program writes the mantissa, then the index; once the index has arrived
// the pair reads as the new value.
TEST_F(CalculatorReadouts, APairFollowsWhicheverValueArrivesLast)
{
    SetCtrlVal(calcPanel, kCalcXL, 2.5);
    // The index counts steps of a thousand, so 2 selects mega and the pair reads 2.5 MΩ.
    SetCtrlVal(calcPanel, kCalcXLIndex, 2.0);
    EXPECT_EQ(Pair(kCalcXL, kCalcXLIndex), "2.5|MΩ");
    SetCtrlVal(calcPanel, kCalcXL, NAN);
    // With NaN as the mantissa the index alone decides the text: minus infinity reads as 0 here,
    // and plus infinity reads as ∞ below.
    SetCtrlVal(calcPanel, kCalcXLIndex, -INFINITY);
    EXPECT_EQ(Pair(kCalcXL, kCalcXLIndex), "0|Ω");
    SetCtrlVal(calcPanel, kCalcXLIndex, INFINITY);
    EXPECT_EQ(Pair(kCalcXL, kCalcXLIndex), "∞|Ω");
    // Ordinary numbers must replace the special text completely, with no hint left behind from the
    // states before.
    SetCtrlVal(calcPanel, kCalcXL, 7.0);
    SetCtrlVal(calcPanel, kCalcXLIndex, -1.0);
    EXPECT_EQ(Pair(kCalcXL, kCalcXLIndex), "7|mΩ");
    EXPECT_TRUE(Calc(kCalcXL)->toolTip().isEmpty());
}

// A mantissa written without its index is shown beside the index the pair
// has once the event pass that wrote it is done, not on the way.
TEST_F(CalculatorReadouts, AMantissaWrittenAloneShowsWhenItsEventPassIsDone)
{
    // Fixes the starting pair, so that the next check can tell the old text from the new.
    ASSERT_EQ(Pair(kCalcXL, kCalcXLIndex), "6.28318|Ω");
    SetCtrlVal(calcPanel, kCalcXL, 2.5);
    // Read in the same event pass as the write, so the old number must still be there.
    EXPECT_EQ(Pair(kCalcXL, kCalcXLIndex), "6.28318|Ω");
    // Runs the event loop until the pair changes and returns as soon as it does; the 20 seconds
    // are a ceiling for slow machines.
    EXPECT_TRUE(QTest::qWaitFor([] { return Pair(kCalcXL, kCalcXLIndex) == "2.5|Ω"; }, 20000))
        << Pair(kCalcXL, kCalcXLIndex).toStdString();
    // The index was never written, so the new number keeps the base unit.
    EXPECT_EQ(Spoken(Calc(kCalcXL)), "2.5 Ω");
}

// What assistive technology and the screen are given of some read-outs while
// the recorder lives: each accessible event, with what its read-out reads as
// at that moment, and each new text. Accessibility is switched on through the
// platform's own switch, as a screen reader's arrival switches it on.
class ReadoutRecorder
{
  public:
    enum class Kind {
        Text,     // the widget's new text
        Event,    // an accessible event; what the read-out reads as then
        Inserted, // the text an accessible text update says was put in
    };
    // One observation. The value is copied when it happens, since asking the read-out afterwards
    // would give only its final state.
    struct Seen
    {
        // Tells whose observation this is; compared by address and not dereferenced.
        const QWidget* readout;
        Kind kind;
        // InvalidEvent for a plain text change, which does not come from an accessible event.
        QAccessible::Event event;
        QString value;
    };

    // The read-outs must be line edits and must outlive the recorder. Just one recorder may live
    // at a time, as the handler finds it through a single static pointer.
    explicit ReadoutRecorder(std::vector<QWidget*> readouts)
        : readouts_(std::move(readouts)),
          platform_(QGuiApplicationPrivate::platformIntegration()->accessibility())
    {
        // Set before the handler is installed, because the handler looks here for the recorder.
        current_ = this;
        // Installing returns the handler that was in force, which the destructor puts back. Until
        // then events go to this one and are not passed on.
        previous_ = QAccessible::installUpdateHandler(&ReadoutRecorder::Handle);
        // A platform may provide no accessibility support, in which case this pointer is null.
        if (platform_) {
            platform_->setActive(true);
        }
        for (QWidget* w : readouts_) {
            // The connections are kept because their lambdas capture this recorder and must be cut
            // before it goes.
            connections_.push_back(QObject::connect(
                static_cast<QLineEdit*>(w), &QLineEdit::textChanged, [this, w](const QString& t) {
                    seen_.push_back({w, Kind::Text, QAccessible::InvalidEvent, t});
                }));
        }
    }
    // Copying is ruled out because the connections and the static pointer refer to this very
    // object.
    ReadoutRecorder(const ReadoutRecorder&) = delete;
    ReadoutRecorder& operator=(const ReadoutRecorder&) = delete;

    ~ReadoutRecorder()
    {
        // Comes first, so that a text change during the rest of the clean-up cannot reach a
        // recorder that is being destroyed.
        for (const auto& c : connections_) {
            QObject::disconnect(c);
        }
        if (platform_) {
            platform_->setActive(false);
        }
        // The handler is replaced before the pointer is cleared, the reverse of the order in the
        // constructor.
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
    }

    // The reference is valid only as long as the recorder lives.
    const std::vector<Seen>& seen() const { return seen_; }

  private:
    // Static because Qt takes a plain function pointer here, which cannot carry an object with it.
    static void Handle(QAccessibleEvent* event)
    {
        ReadoutRecorder* r = current_;
        if (!r) {
            return;
        }
        // Events from other widgets, such as the inputs or the lamp, are dropped.
        const auto watched = std::find(r->readouts_.begin(), r->readouts_.end(), event->object());
        if (watched == r->readouts_.end()) {
            return;
        }
        // Asks the read-out while the event is being delivered, just as a screen reader would, so
        // a new number beside an old unit would be caught.
        r->seen_.push_back({*watched, Kind::Event, event->type(), Spoken(*watched)});
        // Events of this type carry the inserted text, and the cast below is valid for this type
        // alone.
        if (event->type() == QAccessible::TextUpdated) {
            r->seen_.push_back({*watched, Kind::Inserted, event->type(),
                                static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted()});
        }
    }

    // The link from the static handler to the live recorder; null when there is none.
    static inline ReadoutRecorder* current_ = nullptr;

    std::vector<QWidget*> readouts_;
    QPlatformAccessibility* platform_;
    QAccessible::UpdateHandler previous_ = nullptr;
    std::vector<QMetaObject::Connection> connections_;
    std::vector<Seen> seen_;
};

struct Calculation
{
    const char* name;
    const char *r, *l, *c, *f; // over the layout's multipliers: Ω, mH, µF, kHz
};

class PairsOfACalculation : public CalculatorReadouts,
                            public ::testing::WithParamInterface<Calculation>
{
};

// Every pair of a calculation is shown and spoken only as its new value, never
// as a new number beside the old prefix, and one whose value changed is
// announced once.
TEST_P(PairsOfACalculation, ShowAndAnnounceOnlyTheirNewValue)
{
    const Calculation& c = GetParam();
    const std::pair<int, int> pairs[] = {{kCalcResonantFreq, kCalcResonantFreqIndex},
                                         {kCalcXL, kCalcXLIndex},
                                         {kCalcXC, kCalcXCIndex},
                                         {kCalcLRes, kCalcLResIndex},
                                         {kCalcCRes, kCalcCResIndex}};
    // Typed before the recorder exists, so that what it sees comes from the calculation and not
    // from the editing.
    Retype(Calc(kCalcResistance), QString::fromUtf8(c.r));
    Retype(Calc(kCalcInductance), QString::fromUtf8(c.l));
    Retype(Calc(kCalcCapacitance), QString::fromUtf8(c.c));
    Retype(Calc(kCalcFrequency), QString::fromUtf8(c.f));
    std::vector<QWidget*> watched;
    std::vector<QString> before;
    // Takes two widgets but one spoken value per pair, so before is indexed by pair.
    for (const auto& [mantissa, index] : pairs) {
        watched.push_back(Calc(mantissa));
        watched.push_back(Calc(index));
        before.push_back(Spoken(Calc(mantissa)));
    }

    const ReadoutRecorder recorder(watched);
    // With accessibility off no events would arrive, and the checks on them would have nothing to
    // look at.
    ASSERT_TRUE(QAccessible::isActive());
    QTest::keyClick(Calc(kCalcFrequency), Qt::Key_Return);

    int changed = 0;
    for (std::size_t p = 0; p < std::size(pairs); ++p) {
        const auto [mantissaId, indexId] = pairs[p];
        // Adds the pair's spoken value to failure messages from the loop below, which do not
        // otherwise say which pair they concern.
        SCOPED_TRACE(Spoken(Calc(mantissaId)).toStdString());
        const QWidget* mantissa = Calc(mantissaId);
        const QWidget* index = Calc(indexId);
        int announced = 0;
        for (const ReadoutRecorder::Seen& s : recorder.seen()) {
            // A unit read-out is held to its final text in all its observations, so an old or
            // passing prefix fails here.
            if (s.readout == index) {
                EXPECT_EQ(s.value.toStdString(), CalcText(indexId).toStdString())
                    << "event " << s.event;
            } else if (s.readout == mantissa) {
                // Events were recorded with the spoken form, number and unit together, but text
                // changes and inserted text hold just the number, so they need a different
                // expectation.
                const QString expected = s.kind == ReadoutRecorder::Kind::Event
                                             ? Spoken(Calc(mantissaId))
                                             : CalcText(mantissaId);
                EXPECT_EQ(s.value.toStdString(), expected.toStdString()) << "event " << s.event;
                // Counts name-change events as the announcements; the comparison adds 1 or 0.
                announced +=
                    s.kind == ReadoutRecorder::Kind::Event && s.event == QAccessible::NameChanged;
            }
        }
        // A pair that kept its value must stay silent. At zero frequency, for instance, the
        // resonant frequency remains 5.03293 kHz and may not be announced.
        const bool valueChanged = Spoken(Calc(mantissaId)) != before[p];
        changed += valueChanged ? 1 : 0;
        EXPECT_EQ(announced, valueChanged ? 1 : 0);
    }
    // Keeps the test from passing on a calculation that altered nothing.
    EXPECT_GT(changed, 0) << "a calculation that changes no pair shows nothing";
}

// With 500 mH, XL becomes 6.28318 × 1000 × 0.5 = 3141.59 Ω and moves from Ω to kΩ, while the
// resonant frequency falls to 5032.93 / √500 = 225.08 Hz and moves from kHz to Hz. The other two
// rows cover pairs that turn infinite or undefined.
INSTANTIATE_TEST_SUITE_P(Readouts, PairsOfACalculation,
                         ::testing::Values(Calculation{"NewPrefixes", "1", "500", "1", "1"},
                                           Calculation{"ZeroFrequency", "1", "1", "1", "0"},
                                           Calculation{"NegativeInductance", "1", "-1", "1", "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a widget was asked to paint of itself, all of it, since it was watched.
class PaintedRegion : public QObject
{
  public:
    explicit PaintedRegion(QWidget& w) { w.installEventFilter(this); }
    QRegion region;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            region += static_cast<QPaintEvent*>(event)->region();
        }
        return QObject::eventFilter(watched, event);
    }
};

// A calculation repaints its results as the one block they stand in, not as a
// rectangle for each read-out and each edge where a value's height meets its
// unit's: the window system takes each rectangle as a request of its own.
TEST_F(CalculatorReadouts, ACalculationRepaintsItsResultsAsOneBlock)
{
    const std::array results = {
        kCalcResonantFreq, kCalcResonantFreqIndex, kCalcXL,   kCalcXLIndex,  kCalcXC, kCalcXCIndex,
        kCalcLRes,         kCalcLResIndex,         kCalcCRes, kCalcCResIndex};
    QWidget* panel = Calc(kCalcXL)->parentWidget();
    QRect block;
    for (const int id : results) {
        ASSERT_EQ(Calc(id)->parentWidget(), panel);
        block |= Calc(id)->geometry();
    }
    PaintedRegion painted(*panel);
    Enter("1", "2", "1", "1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return (QRegion(block) - painted.region).isEmpty(); }))
        << "the block was not repainted whole";
    EXPECT_EQ((painted.region & block).rectCount(), 1);
}

TEST_F(CalculatorReadouts, CtrlCCopiesTheValueWithItsPrefixAndUnit)
{
    struct Row
    {
        const char* name;
        int id;
        const char* copied;
    };
    // A negative inductance gives all the kinds needed at once: XC stays ordinary, XL is undefined
    // and Q is negative.
    Enter("1", "-1", "1", "1");
    // Q is displayed with the minus sign U+2212 but must be copied with the ASCII hyphen, and a
    // unit read-out must copy its number too.
    const Row rows[] = {
        {"prefixed", kCalcXC, "159.155 Ω"},
        {"undefined", kCalcXL, "undefined"},
        {"negative Q, with a minus a spreadsheet reads", kCalcQ, "-6.28318"},
        {"unit read-out, for its whole pair", kCalcXCIndex, "159.155 Ω"},
    };
    for (const auto& r : rows) {
        // Cleared for each row, so that a copy that does nothing cannot pass on the text of the
        // row before.
        QGuiApplication::clipboard()->clear();
        Calc(r.id)->setFocus();
        QTest::keyClick(Calc(r.id), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(r.copied)) << r.name;
    }
    Enter("1", "1", "1", "1");
    Calc(kCalcResonantFreq)->setFocus();
    QTest::keyClick(Calc(kCalcResonantFreq), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "5.03293 kHz");
}

TEST_F(CalculatorReadouts, CopyAllTakesEveryInputAndResultFromAnywhere)
{
    // The last column is each value in its base unit, every digit; none for an infinity.
    const QString table = QString::fromUtf8("Resistance\t2\tkΩ\t2000\n"
                                            "Inductance\t1\tmH\t0.001\n"
                                            "Capacitance\t1\tµF\t1e-6\n"
                                            "Frequency\t0\tkHz\t0\n"
                                            "Resonant frequency\t5.03293\tkHz\t5032.925461578977\n"
                                            "Inductive reactance\t0\tΩ\t0\n"
                                            "Capacitive reactance\t∞\tΩ\t\n"
                                            "Inductance for resonance\t∞\tH\t\n"
                                            "Capacitance for resonance\t∞\tF\t\n"
                                            "Inductive Q\t0\t\t0\n");
    Enter("2", "1", "1", "0");
    CalcAs<QWidget>(kCalcResistanceMult)->setFocus();
    QTest::keyClick(Calc(kCalcResistanceMult), Qt::Key_Down);
    QTest::keyClick(Calc(kCalcFrequency), Qt::Key_Return);
    for (int from : {kCalcResistance, kCalcResistanceMult, kCalcCalculateButton, kCalcQ}) {
        QGuiApplication::clipboard()->clear();
        Calc(from)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), table) << "from control " << from;
    }
}

TEST_F(CalculatorReadouts, TabGoesThroughInputsThenCommandsThenResults)
{
    const int order[] = {kCalcResistance,
                         kCalcResistanceMult,
                         kCalcInductance,
                         kCalcInductanceMult,
                         kCalcCapacitance,
                         kCalcCapacitanceMult,
                         kCalcFrequency,
                         kCalcFrequencyMult,
                         kCalcCalculateButton,
                         kCalcChartButton,
                         kCalcDesignButton,
                         kCalcQuitButton,
                         kCalcResonantFreq,
                         kCalcXL,
                         kCalcXC,
                         kCalcLRes,
                         kCalcCRes,
                         kCalcQ,
                         kCalcResistance};
    Calc(kCalcResistance)->setFocus();
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), Calc(order[i]))
            << "Tab " << i << " reached "
            << QApplication::focusWidget()->objectName().toStdString();
    }
    // Back again with Shift+Tab.
    for (std::size_t i = std::size(order) - 1; i > 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), Calc(order[i - 1])) << "Shift+Tab " << i;
    }
}

TEST_F(CalculatorReadouts, MenuKeyAndShiftF10OpenTheFocusedResultsHelp)
{
    struct Key
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // The two usual keyboard ways to open a context menu; both must act on the control that has
    // the focus.
    const Key keys[] = {{"Menu", Qt::Key_Menu, Qt::NoModifier},
                        {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& k : keys) {
        for (int id : {kCalcQ, kCalcResonantFreq}) {
            popups.clear();
            Calc(id)->setFocus();
            QTest::keyClick(Calc(id), k.key, k.modifiers);
            // Fatal, because front() on an empty list is undefined.
            ASSERT_EQ(popups.size(), 1) << k.name << " on " << id;
            EXPECT_TRUE(popups.front().startsWith(id == kCalcQ ? "Inductive Q|" : "Resonant "))
                << k.name;
        }
    }
    popups.clear();
    Calc(kCalcQ)->setFocus();
    // The same key without Shift must not open the help.
    QTest::keyClick(Calc(kCalcQ), Qt::Key_F10);
    EXPECT_TRUE(popups.isEmpty()) << "F10 alone is not the menu key";
}

} // namespace

namespace {

// Both windows, shrunk as far as they go, at whatever scale factor and screen
// the environment sets (CTest runs these once per scale and screen).
class FieldWidths : public ProgramFixture
{
  protected:
    // True when every character of text can be seen at once: with the cursor at
    // the end the first character is still in view, and with it at the start the last.
    static bool ShowsWhole(QLineEdit* field, const QString& text)
    {
        // A field scrolled out of its window's view is not painted, and keeps the
        // text offset of its last paint: it is brought into view first.
        for (QWidget* w = field->parentWidget(); w; w = w->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                area->ensureWidgetVisible(field);
            }
        }
        field->setText(text);
        const int y = field->height() / 2;
        field->end(false);
        field->repaint();
        const bool start = field->cursorPositionAt(QPoint(0, y)) == 0;
        field->home(false);
        field->repaint();
        const bool end = field->cursorPositionAt(QPoint(field->width() - 1, y)) == text.size();
        return start && end;
    }

    static QString Name(const QWidget* w)
    {
        return w->objectName().isEmpty() ? w->parentWidget()->objectName() : w->objectName();
    }

    // typed: the longest number a user types, which must be one the inputs accept, as a
    // refused one gives room to the sign saying so.
    static void ExpectNothingCut(QWidget* window, const QString& typed = QString(12, u'8'))
    {
        // The layer's widgets have no meta-object of their own, so a widget's
        // class is told by dynamic_cast, not by findChildren's qobject_cast.
        const QList<QLineEdit*> fields = window->findChildren<QLineEdit*>();
        // Counted so that the end of the checks can tell whether any line edit was missed.
        int inputs = 0, readouts = 0;
        for (QLineEdit* field : fields) {
            auto* input = dynamic_cast<NumberInput*>(field);
            if (!input) {
                continue;
            }
            ++inputs;
            EXPECT_TRUE(ShowsWhole(input, typed)) << Name(input).toStdString();
            // Also twelve characters, but with both signs, the point and the exponent that a small
            // negative number needs.
            EXPECT_TRUE(ShowsWhole(input, QStringLiteral("-1.23456e-10")))
                << Name(input).toStdString();
        }
        for (QLineEdit* field : fields) {
            auto* readout = dynamic_cast<Readout*>(field);
            if (!readout) {
                continue;
            }
            ++readouts;
            // The read-out itself names the widest texts it can show, so the check is not limited
            // to the results on display.
            for (const QString& text : readout->widestTexts()) {
                EXPECT_TRUE(ShowsWhole(readout, text))
                    << Name(readout).toStdString() << ": " << text.toStdString();
            }
        }
        // Fails when a window holds a line edit that is neither an input nor a read-out, since
        // nothing above would have measured it.
        EXPECT_EQ(inputs + readouts, fields.size());
        // Guards against a window in which the casts find nothing and the loops pass without
        // checking.
        EXPECT_GT(readouts, 0);
        for (auto* label : window->findChildren<QLabel*>()) {
            // An ampersand marks the shortcut letter and is not drawn, so it must not count
            // towards the width.
            const QString text = QString(label->text()).remove(u'&');
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(text))
                << Name(label).toStdString() << ": " << text.toStdString();
        }
        for (auto* button : window->findChildren<QPushButton*>()) {
            const QString text = QString(button->text()).remove(u'&');
            // Strictly wider, unlike a label, because a button also draws a frame around its text.
            EXPECT_GT(button->width(), button->fontMetrics().horizontalAdvance(text))
                << Name(button).toStdString();
        }
        for (auto* box : window->findChildren<QComboBox*>()) {
            // Measures all the items, as one that is not selected now could be cut once it is
            // chosen.
            for (int i = 0; i < box->count(); ++i) {
                EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(box->itemText(i)))
                    << Name(box).toStdString() << ": " << box->itemText(i).toStdString();
            }
        }
    }

    static void Shrink(QWidget* window)
    {
        // A window cannot be made smaller than its minimum size, so asking for one pixel brings it
        // down to that minimum.
        window->resize(1, 1);
        // Lets the layout place the fields at the new size before anything is measured.
        QApplication::processEvents();
    }

    // Opened at its preferred size, or the screen's where that is smaller, but
    // never below the size its text needs.
    static void ExpectOpenedAtPreferredSize(QWidget* window)
    {
        const QSize screen = window->screen()->availableGeometry().size();
        const QSize minimum = window->minimumSize();
        const QSize preferred = window->sizeHint();
        EXPECT_GE(window->width(), minimum.width());
        EXPECT_GE(window->height(), minimum.height());
        // Preferred size, capped by the screen, then raised to the minimum. With a minimum of 600
        // and a preferred width of 900, a screen 800 wide gives 800 and one 500 wide gives 600.
        EXPECT_EQ(window->width(),
                  std::max(minimum.width(), std::min(preferred.width(), screen.width())));
        EXPECT_EQ(window->height(),
                  std::max(minimum.height(), std::min(preferred.height(), screen.height())));
    }
};

TEST_F(FieldWidths, CalculatorOpensAtItsPreferredSizeAndCutsNoTextWhenShrunk)
{
    QWidget* window = PanelWindow(calcPanel);
    // Must come before the shrinking, which would destroy the opening size.
    ExpectOpenedAtPreferredSize(window);
    Shrink(window);
    ExpectNothingCut(window);
}

// On a screen too small for the calculator's text (a large scale factor on a
// small screen) the window fits the screen, and Tab brings every stop into view.
TEST_F(FieldWidths, EveryTabStopCanBeSeenOnTheScreen)
{
    QWidget* window = PanelWindow(calcPanel);
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_LE(window->width(), screen.width());
    EXPECT_LE(window->height(), screen.height());
    Calc(kCalcResistance)->setFocus();
    // The walk starts and ends at this widget, so it is taken from the application as the later
    // stops are.
    QWidget* first = QApplication::focusWidget();
    ASSERT_TRUE(first);
    // Also bounds the loop at 100 moves, in case the Tab order never returns to its start.
    int stops = 0;
    do {
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w);
        // The stop's rectangle in window coordinates, so that one scrolled out of view lies
        // outside the window's own rectangle.
        const QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
        EXPECT_TRUE(window->rect().contains(shown))
            << Name(w).toStdString() << " at " << shown.x() << "," << shown.y() << " in "
            << window->width() << "x" << window->height();
        QTest::keyClick(w, Qt::Key_Tab);
        // Gives the window a chance to scroll to the new stop before the next turn measures it.
        QApplication::processEvents();
    } while (QApplication::focusWidget() != first && ++stops < 100);
    // Catches a walk that closes too early. The calculator's 18 stops give 17 here, as the step
    // back to the first is not counted.
    EXPECT_GT(stops, 10);
}

// The chart may open smaller than it would like, to fit beside the calculator,
// but never below its minimum nor above its preferred size or the screen.
TEST_F(FieldWidths, ChartOpensWithinItsSizesAndCutsNoTextWhenShrunk)
{
    DisplayPanel(chartPanel);
    QWidget* window = PanelWindow(chartPanel);
    // The size is not final until the window has reached the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QSize screen = window->screen()->availableGeometry().size();
    // A window scrolled for want of room takes what the screen has.
    const bool scrolled = window->findChild<QScrollArea*>() != nullptr;
    // The preferred size is cut to the screen, then raised to the minimum: 1000 preferred, 800 of
    // screen and a minimum of 850 allow up to 850.
    const QSize largest =
        scrolled ? screen : window->sizeHint().boundedTo(screen).expandedTo(window->minimumSize());
    EXPECT_GE(window->width(), window->minimumSize().width());
    EXPECT_GE(window->height(), window->minimumSize().height());
    EXPECT_LE(window->width(), largest.width());
    EXPECT_LE(window->height(), largest.height());
    // These controls are made visible before shrinking so that the layout has to make room for
    // them and their texts are measured at real widths.
    for (int id : {kChartCursorFreq, kChartCursorXL, kChartCursorXC, kChartCursorFreqIndex,
                   kChartCursorXLIndex, kChartCursorXCIndex, kChartCursorCaption}) {
        SetCtrlAttribute(chartPanel, id, kAttrVisible, 1);
    }
    Shrink(window);
    ExpectNothingCut(window);
}

// The Design window likewise, at every scale factor the field-width checks run at.
TEST_F(FieldWidths, DesignOpensWithinItsSizesAndCutsNoTextWhenShrunk)
{
    DisplayDesign(calcPanel, kCalcDesignButton, kEventCommit, nullptr, 0, 0);
    ASSERT_GT(designPanel, 0);
    QWidget* window = PanelWindow(designPanel);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QSize screen = window->screen()->availableGeometry().size();
    EXPECT_LE(window->width(), screen.width());
    EXPECT_LE(window->height(), screen.height());
    EXPECT_GE(window->width(), std::min(window->minimumSize().width(), screen.width()));
    Shrink(window);
    // Twelve characters, as in the calculator, that a tolerance accepts.
    ExpectNothingCut(window, QStringLiteral("99.888888888"));
}

// Extra width goes to the number and read-out columns; extra height below the
// rows of fields, so each input stays beside its heading.
TEST_F(FieldWidths, AnEnlargedCalculatorGivesTheSpaceToTheFields)
{
    QWidget* window = PanelWindow(calcPanel);
    // Gives a known starting point, the smallest layout, so that all the growth measured below
    // comes from the resize.
    Shrink(window);
    const int inputWidth = Calc(kCalcResistance)->width();
    const int readoutWidth = Calc(kCalcXL)->width();
    const int unitWidth = Calc(kCalcResistanceMult)->width();
    // The vertical distance to the input, which extra height must not stretch.
    const int headingToInput = Calc(kCalcResistance)->y() - Calc(100)->y();
    window->resize(window->width() + 400, window->height() + 300);
    QApplication::processEvents();
    // The 400 extra pixels are shared between columns, so each of these two must gain more than
    // 100.
    EXPECT_GT(Calc(kCalcResistance)->width(), inputWidth + 100);
    EXPECT_GT(Calc(kCalcXL)->width(), readoutWidth + 100);
    // The unit column takes none of the extra width.
    EXPECT_EQ(Calc(kCalcResistanceMult)->width(), unitWidth);
    EXPECT_EQ(Calc(kCalcResistance)->y() - Calc(100)->y(), headingToInput);
}

} // namespace

namespace {

// The message alone can be narrower than the title, as in the first row, so the box has to be
// sized by both.
TEST(MessageBoxWidth, IsAtLeastAsWideAsItsTitle)
{
    struct Row
    {
        const char* name;
        const char* title;
        const char* message;
    };
    const Row rows[] = {
        {"long title, short message", "Resistance in Series with Inductor",
         "Inductor series resistance."},
        {"short title", "Inductive Q",
         "Inductive Q calculated from inductive reactance and entered resistance."},
    };
    for (const auto& r : rows) {
        const auto box =
            MakeMessageBox(QString::fromUtf8(r.title), QString::fromUtf8(r.message), nullptr);
        box->show();
        // Waits until the window is on the screen, so that the width is the one a user gets.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get())) << r.name;
        // Asks for the application's font for this kind of title bar and makes it bold, so that
        // the text is measured at its wider form.
        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        const QFontMetrics metrics(titleFont);
        // Room for the title and, beside it, the bar's icon and three buttons.
        EXPECT_GE(box->width(),
                  metrics.horizontalAdvance(QString::fromUtf8(r.title)) + 4 * metrics.height())
            << r.name;
        box->hide();
    }
}

} // namespace

namespace {

class CalculatorAccessibility : public ProgramFixture
{
  protected:
    // The interface belongs to Qt's accessibility cache, so callers must not delete it.
    static QAccessibleInterface* Of(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
};

TEST_F(CalculatorAccessibility, WindowsAreFramesNamedByTheirTitles)
{
    for (int panel : {calcPanel, chartPanel}) {
        QAccessibleInterface* window = Of(PanelWindow(panel));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->role(), QAccessible::Window);
        // The name is compared with the current title, so a renamed window must be announced under
        // its new one.
        EXPECT_EQ(window->text(QAccessible::Name), PanelWindow(panel)->windowTitle());
    }
}

TEST_F(CalculatorAccessibility, AResultReadsWithItsUnitAndIsNotEditable)
{
    struct Row
    {
        const char* name;
        int id;
        const char* label;
        const char* value;
    };
    // Yields an ordinary XC, an undefined XL and a negative Q from a single calculation.
    Retype(Calc(kCalcInductance), "-1");
    QTest::keyClick(Calc(kCalcInductance), Qt::Key_Return);
    const Row rows[] = {
        {"prefixed", kCalcXC, "Capacitive reactance", "159.155 Ω"},
        {"undefined", kCalcXL, "Inductive reactance", "undefined"},
        {"plain", kCalcQ, "Inductive Q", "\u22126.28318"},
    };
    for (const auto& r : rows) {
        QAccessibleInterface* readout = Of(Calc(r.id));
        ASSERT_TRUE(readout) << r.name;
        EXPECT_EQ(readout->text(QAccessible::Name), QString::fromUtf8(r.label)) << r.name;
        EXPECT_EQ(readout->text(QAccessible::Value), QString::fromUtf8(r.value)) << r.name;
        QAccessibleTextInterface* text = readout->textInterface();
        ASSERT_TRUE(text) << r.name;
        // The text interface must give the whole value with its unit, although the field itself
        // shows just the number.
        EXPECT_EQ(text->text(0, text->characterCount()), QString::fromUtf8(r.value)) << r.name;
        // Both flags are checked because a screen reader may look at either to decide whether to
        // offer typing.
        EXPECT_TRUE(readout->state().readOnly) << r.name;
        EXPECT_FALSE(readout->state().editable) << r.name;
    }
    // The word "undefined" does not explain itself, so the description has to give the reason.
    EXPECT_TRUE(Of(Calc(kCalcXL))->text(QAccessible::Description).contains("no defined value"));
}

TEST_F(CalculatorAccessibility, AMultiplierIsNamedByItsLabelAndItsItemsCanBeChosen)
{
    QAccessibleInterface* unit = Of(Calc(kCalcCapacitanceMult));
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->text(QAccessible::Name), "Capacitance unit");
    EXPECT_EQ(unit->text(QAccessible::Value), "µF");
    const auto* factors = Layout()
                              .panel(kCalcPanelResource)
                              ->control(kCalcCapacitanceMult)
                              ->as<MultiplierSelectorKind>();
    ASSERT_TRUE(factors);
    ASSERT_EQ(unit->childCount(), static_cast<int>(factors->factors.size()));
    QAccessibleInterface* nano = unit->child(1);
    ASSERT_TRUE(nano);
    EXPECT_EQ(nano->text(QAccessible::Name), "nF");
    EXPECT_EQ(unit->indexOfChild(nano), 1);
    EXPECT_EQ(nano->parent(), unit);
    EXPECT_FALSE(nano->state().selected);
    ASSERT_TRUE(nano->actionInterface());
    nano->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(CalcValue(kCalcCapacitanceMult), 1e-9);
    EXPECT_TRUE(nano->state().selected);
    EXPECT_EQ(unit->text(QAccessible::Value), "nF");
    EXPECT_EQ(CalcAs<ColourIndicator>(kCalcStatus)->colour(), kLampRed) << "a choice is an edit";
}

TEST_F(CalculatorAccessibility, TheRefusedInputSignSaysWhy)
{
    Retype(Calc(kCalcFrequency), "1x");
    QAccessibleInterface* sign = nullptr;
    for (auto* button : Calc(kCalcFrequency)->findChildren<QToolButton*>()) {
        // A field can hold hidden tool buttons as well; the sign is the one visible while the
        // input is refused.
        if (button->isVisible()) {
            sign = Of(button);
        }
    }
    // Fails when no sign is showing, before the null pointer could be used.
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->text(QAccessible::Name), "Refused input");
    EXPECT_FALSE(sign->text(QAccessible::Description).isEmpty());
}

} // namespace
