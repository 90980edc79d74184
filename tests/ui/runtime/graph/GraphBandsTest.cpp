#include <string>

#include <QGraphicsRectItem>

#include "GraphTestFixture.h"
#include "RowNames.h"

namespace {

using row_names::PrintTo;

// The program's kind of graph, whose bands wait for B, and whose traces wait
// for the keys the program gives them.
class GraphExtras : public GraphControlTest
{
  protected:
    GraphExtras() : GraphControlTest(withExtras()) {}

    static GraphKind withExtras()
    {
        GraphKind kind = axes();
        kind.bandsKey = QStringLiteral("B");
        return kind;
    }

    // A trace of the sweep's frequencies shown on request, under key.
    int plotOptional(const std::vector<double>& f, const std::vector<double>& y, const char* key)
    {
        const int handle = graph_.plot(f.data(), y.data(), kPoints, 0xB000B0);
        graph_.setPlotLabel(handle, QString::fromLatin1(key));
        EXPECT_TRUE(graph_.setPlotKey(handle, QString::fromLatin1(key))) << key;
        settle();
        return handle;
    }
};

// The example sweep runs from 100 Hz to just short of 10 kHz.
struct BandCase
{
    const char* name;
    double lo, hi;
    bool drawn;
    double drawnLo, drawnHi; // where it is drawn, cut at the sweep's ends
};

const double kFirst = 100.0;

const BandCase kBandCases[] = {
    {"Inside", 1000, 2000, true, 1000, 2000},
    {"AcrossTheStart", 50, 200, true, kFirst, 200},
    {"BelowZeroToInside", -1e3, 300, true, kFirst, 300},
    {"AcrossTheEnd", 5000, 1e6, true, 5000, 0},
    {"NoWidth", 5000, 5000, true, 5000, 5000},
    {"WhollyBelow", 10, 90, false, 0, 0},
    {"WhollyAbove", 2e4, 3e4, false, 0, 0},
    {"LowerAboveUpper", 2000, 1000, false, 0, 0},
    {"LowerNotANumber", kNaN, 2000, false, 0, 0},
    {"UpperInfinite", 1000, kInf, false, 0, 0},
    {"BothInfinite", -kInf, kInf, false, 0, 0},
};

class GraphBandPlaces : public GraphExtras, public ::testing::WithParamInterface<BandCase>
{
};

TEST_P(GraphBandPlaces, AreDrawnOnlyWhereFiniteAndInTheSweepAndCutToIt)
{
    const BandCase& c = GetParam();
    const Sweep s = exampleSweep();
    plotSweep(s);
    ASSERT_TRUE(graph_.setBand(1, c.lo, c.hi, QStringLiteral("Band")));
    settle();
    EXPECT_TRUE(inspect().bandRect(1).isEmpty()) << "hidden until asked for";
    EXPECT_EQ(legendLabels().contains(QStringLiteral("Band")), c.drawn)
        << "only a band that can be drawn is offered";

    QTest::keyClick(&graph_, Qt::Key_B);
    const QRectF rect = inspect().bandRect(1);
    const QRectF area = graph_.chart()->plotArea();
    EXPECT_EQ(!rect.isEmpty(), c.drawn);
    EXPECT_EQ(graph_.accessibleDescription().contains(QStringLiteral(" Band: ")), c.drawn)
        << graph_.accessibleDescription().toStdString();
    if (!c.drawn) {
        return;
    }
    const double hi = c.drawnHi > 0 ? c.drawnHi : s.f.back();
    EXPECT_NEAR(rect.left(), inspect().chartPosition(c.drawnLo, 1).x(), 0.5);
    EXPECT_NEAR(rect.right(), inspect().chartPosition(hi, 1).x(), 1.0);
    EXPECT_GE(rect.width(), 1.0) << "a band of no width still shows";
    EXPECT_EQ(rect.top(), area.top());
    EXPECT_EQ(rect.bottom(), area.bottom());
}

INSTANTIATE_TEST_SUITE_P(Places, GraphBandPlaces, ::testing::ValuesIn(kBandCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A band's note says why it is not drawn, while it is asked for and cannot be; the
// note that nothing can be drawn stays the only one on a chart without a sweep.
TEST_F(GraphExtras, ABandsNoteIsSaidWhileItIsAskedForAndCannotBeDrawn)
{
    const QString why = QStringLiteral("Band not drawn: its ends are undefined");
    EXPECT_FALSE(graph_.setBandNote(3, why)) << "no band 3 yet";
    plotSweep(exampleSweep());
    ASSERT_TRUE(graph_.setBand(1, kNaN, kNaN, QStringLiteral("Band")));
    ASSERT_TRUE(graph_.setBand(2, 1000, 2000, QStringLiteral("Other")));
    ASSERT_TRUE(graph_.setBandNote(1, why));
    ASSERT_TRUE(graph_.setBandNote(2, QStringLiteral("Never said: this band is drawn")));
    settle();
    EXPECT_TRUE(inspect().note().isEmpty()) << "the bands are not asked for";
    EXPECT_FALSE(graph_.accessibleDescription().contains(why));

    QTest::keyClick(&graph_, Qt::Key_B);
    EXPECT_EQ(inspect().note(), why);
    EXPECT_TRUE(graph_.chart()->plotArea().contains(inspect().noteRect()));
    EXPECT_TRUE(graph_.accessibleDescription().contains(u' ' + why + u'.'))
        << graph_.accessibleDescription().toStdString();
    EXPECT_TRUE(graph_.accessibleDescription().contains(QStringLiteral(" Other: ")));

    // Drawable again, it is drawn and nothing more is said.
    ASSERT_TRUE(graph_.setBand(1, 3000, 4000, QStringLiteral("Band")));
    settle();
    EXPECT_FALSE(inspect().bandRect(1).isEmpty());
    EXPECT_TRUE(inspect().note().isEmpty());
    EXPECT_FALSE(graph_.accessibleDescription().contains(why));

    // Undrawable with its note cleared, it is left out without a word, as before.
    ASSERT_TRUE(graph_.setBand(1, kNaN, kNaN, QStringLiteral("Band")));
    ASSERT_TRUE(graph_.setBandNote(1, QString()));
    settle();
    EXPECT_TRUE(inspect().note().isEmpty());
}

TEST_F(GraphExtras, BandsKeepToTheViewAndStayBehindTheTraces)
{
    plotSweep(exampleSweep());
    graph_.setBand(1, 1000, 2000, QStringLiteral("One"));
    graph_.setBand(2, 1500, 8000, QStringLiteral("Two"));
    settle();
    QTest::keyClick(&graph_, Qt::Key_B);
    const QRectF whole = inspect().bandRect(2);
    ASSERT_FALSE(whole.isEmpty());
    EXPECT_FALSE(inspect().bandRect(1).isEmpty()) << "B shows every band";
    EXPECT_NE(inspect().bandFill(1).rgb(), inspect().bandFill(2).rgb()) << "overlaps show both";
    EXPECT_LT(inspect().bandFill(1).alphaF(), 0.5) << "what is behind shows through";

    // Zoomed about 1 kHz, band two starts in view and runs past its right edge.
    graph_.setCursorPosition(500);
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(&graph_, Qt::Key_Plus);
    }
    const QRectF area = graph_.chart()->plotArea();
    const QRectF zoomed = inspect().bandRect(2);
    ASSERT_FALSE(zoomed.isEmpty());
    EXPECT_EQ(zoomed.right(), area.right());
    EXPECT_GE(zoomed.left(), area.left());

    // Under the grid and the traces, over the plot's background.
    int found = 0;
    for (QGraphicsItem* item : graph_.chart()->childItems()) {
        if (const auto* rect = dynamic_cast<QGraphicsRectItem*>(item);
            rect && rect->isVisible() && rect->rect() == zoomed) {
            ++found;
            EXPECT_GT(rect->zValue(), 0.0);
            EXPECT_LT(rect->zValue(), 1.5);
        }
    }
    EXPECT_EQ(found, 1);

    QTest::keyClick(&graph_, Qt::Key_B);
    EXPECT_TRUE(inspect().bandRect(1).isEmpty());
    EXPECT_TRUE(inspect().bandRect(2).isEmpty());
}

// The values a band's name holds are written as the number inputs write them,
// in the graph's language.
TEST_F(GraphExtras, ABandsNameGivesTheValuesItHolds)
{
    plotSweep(exampleSweep());
    const QString name = QStringLiteral("Tolerance ±%1 L, ±%2 C");
    ASSERT_TRUE(graph_.setBand(2, 1000, 2000, name));
    EXPECT_FALSE(graph_.setBandValue(1, 1, 10, QStringLiteral("%"))) << "no band 1";
    for (int part : {0, 10}) {
        EXPECT_FALSE(graph_.setBandValue(2, part, 10, QStringLiteral("%"))) << part;
    }
    ASSERT_TRUE(graph_.setBandValue(2, 1, 10, QStringLiteral("%")));
    ASSERT_TRUE(graph_.setBandValue(2, 2, 0.5, QStringLiteral("%")));
    settle();
    EXPECT_EQ(legendLabels().back(), QStringLiteral("Tolerance ±10 % L, ±0.5 % C"));
    QTest::keyClick(&graph_, Qt::Key_B);
    EXPECT_TRUE(graph_.accessibleDescription().contains(
        QStringLiteral(" Tolerance ±10 % L, ±0.5 % C: 1 kHz to 2 kHz.")))
        << graph_.accessibleDescription().toStdString();

    graph_.setLocale(QLocale(QLocale::German, QLocale::Germany));
    settle();
    EXPECT_EQ(legendLabels().back(), QStringLiteral("Tolerance ±10 % L, ±0,5 % C"));
    ASSERT_TRUE(graph_.setBandValue(2, 1, 2.25, QString()));
    settle();
    EXPECT_EQ(legendLabels().back(), QStringLiteral("Tolerance ±2,25 L, ±0,5 % C"))
        << "a value without a unit stands alone";
}

struct QuantitiesCase
{
    const char* name;
    const char* xl;
    const char* xc;
    const char* z; // the trace under Z
    bool zShown;
    const char* title;
};

// The axis's own title while no trace names what it is; each quantity once,
// in the traces' order, the later ones as inside a sentence.
const QuantitiesCase kQuantities[] = {
    {"NoneNamed", "", "", "", true, "Reactance"},
    {"TheReactances", "Reactance", "Reactance", "Impedance", false, "Reactance"},
    {"WithTheImpedance", "Reactance", "Reactance", "Impedance", true, "Reactance, impedance"},
    {"InTheTracesOrder", "Impedance", "Reactance", "Reactance", true, "Impedance, reactance"},
    {"OneUnnamed", "", "Reactance", "Impedance", true, "Reactance, impedance"},
};

class YAxisQuantities : public GraphExtras, public ::testing::WithParamInterface<QuantitiesCase>
{
};

TEST_P(YAxisQuantities, NameWhatIsDrawn)
{
    const QuantitiesCase& c = GetParam();
    const Sweep s = exampleSweep();
    const auto [xl, xc] = plotSweep(s);
    const int z = plotOptional(s.f, s.xl, "Z");
    graph_.setPlotQuantity(xl, QString::fromUtf8(c.xl));
    graph_.setPlotQuantity(xc, QString::fromUtf8(c.xc));
    graph_.setPlotQuantity(z, QString::fromUtf8(c.z));
    if (c.zShown) {
        QTest::keyClick(&graph_, Qt::Key_Z);
    }
    settle();
    QStringList texts;
    for (const auto& [text, colour] : inspect().texts()) {
        texts << text;
    }
    EXPECT_TRUE(texts.contains(QString::fromUtf8(c.title))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(graph_.accessibleDescription().contains(
        QStringLiteral("; ") + QString::fromUtf8(c.title) + QStringLiteral(" from ")))
        << graph_.accessibleDescription().toStdString();
    EXPECT_FALSE(graph_.setPlotQuantity(z + 100, QStringLiteral("None"))) << "no such trace";
}

INSTANTIATE_TEST_SUITE_P(Traces, YAxisQuantities, ::testing::ValuesIn(kQuantities),
                         [](const auto& info) { return std::string(info.param.name); });

// A read-out for a trace shown on request appears with the trace, once the
// cursor read-outs have appeared, and goes with it.
TEST_F(GraphExtras, TraceReadoutsFollowTheirTraceOnceTheCursorReadoutsShow)
{
    QWidget panel;
    auto* cursor = new QWidget(&panel);
    auto* readout = new QWidget(&panel);
    auto* unit = new QWidget(&panel);
    cursor->hide();
    readout->hide();
    unit->hide();
    panel.show();
    graph_.setCursorReadouts({cursor});
    graph_.setTraceReadouts(QStringLiteral("Z"), {readout, unit});
    const Sweep s = exampleSweep();
    plotSweep(s);
    plotOptional(s.f, s.xl, "Z");
    // As the program shows its read-outs when the cursor moves.
    graph_.setEventSink([cursor](int event) {
        if (event == kEventCommit) {
            cursor->show();
        }
    });

    QTest::keyClick(&graph_, Qt::Key_Z);
    EXPECT_TRUE(readout->isHidden()) << "no cursor read-out yet";
    QTest::keyClick(&graph_, Qt::Key_Right);
    ASSERT_FALSE(cursor->isHidden());
    EXPECT_FALSE(readout->isHidden());
    EXPECT_FALSE(unit->isHidden());
    QTest::keyClick(&graph_, Qt::Key_Z);
    EXPECT_TRUE(readout->isHidden());
    EXPECT_TRUE(unit->isHidden());
    EXPECT_FALSE(cursor->isHidden()) << "the cursor's own stay";
    QTest::keyClick(&graph_, Qt::Key_Z);
    EXPECT_FALSE(readout->isHidden());
}

TEST_F(GraphExtras, ShowingAThirdTraceFitsTheAxesToItAndHidingItRestoresThem)
{
    Sweep s = exampleSweep();
    // A dip far below both reactances, as a series circuit's impedance has.
    std::vector<double> dip(s.f.size());
    for (std::size_t i = 0; i < dip.size(); ++i) {
        dip[i] = std::abs(s.xl[i] - s.xc[i]) + 1e-3;
    }
    const int xlHandle = plotSweep(s).first;
    const int z = plotOptional(s.f, dip, "Z");
    const LogSpan before = inspect().wholeY();
    const QString description = graph_.accessibleDescription();
    EXPECT_FALSE(inspect().traceShown(z));
    EXPECT_EQ(inspect().cursorMarkersShown(), 2);

    QTest::keyClick(&graph_, Qt::Key_Z);
    EXPECT_TRUE(inspect().traceShown(z));
    EXPECT_LT(inspect().wholeY().lo, before.lo - 1) << "the dip is in view";
    EXPECT_EQ(inspect().wholeY().hi, before.hi);
    EXPECT_EQ(drawnRuns().size(), 3u);
    EXPECT_TRUE(graph_.accessibleDescription().contains(QStringLiteral("; Z ")))
        << graph_.accessibleDescription().toStdString();

    QTest::keyClick(&graph_, Qt::Key_Z);
    EXPECT_EQ(inspect().wholeY(), before);
    EXPECT_EQ(graph_.accessibleDescription(), description);
    EXPECT_EQ(drawnRuns().size(), 2u);

    // Waiting for its key is the trace's own, not its place in the plot order:
    // it keeps waiting when a trace before it goes, and one plotted after it
    // without a key is shown.
    graph_.deletePlot(xlHandle);
    settle();
    EXPECT_FALSE(inspect().traceShown(z));
    const int again = graph_.plot(s.f.data(), s.xl.data(), kPoints, 0xFF0000);
    settle();
    EXPECT_TRUE(inspect().traceShown(again));
}

TEST_F(GraphExtras, TracesUnderTwoKeysAreShownAndHiddenEachOnItsOwn)
{
    const Sweep s = exampleSweep();
    plotSweep(s);
    std::vector<double> low(s.f.size()), high(s.f.size());
    for (std::size_t i = 0; i < low.size(); ++i) {
        low[i] = s.xl[i] / 10;
        high[i] = s.xc[i] * 10;
    }
    const int z = plotOptional(s.f, low, "Z");
    const int y = plotOptional(s.f, high, "Y");
    ASSERT_FALSE(inspect().traceShown(z));
    ASSERT_FALSE(inspect().traceShown(y));

    struct Step
    {
        Qt::Key key;
        bool zShown, yShown;
    };
    for (const Step step : {Step{Qt::Key_Z, true, false}, Step{Qt::Key_Y, true, true},
                            Step{Qt::Key_Z, false, true}, Step{Qt::Key_Y, false, false}}) {
        QTest::keyClick(&graph_, step.key);
        settle();
        EXPECT_EQ(inspect().traceShown(z), step.zShown) << "after " << step.key;
        EXPECT_EQ(inspect().traceShown(y), step.yShown) << "after " << step.key;
        EXPECT_EQ(drawnRuns().size(), 2u + step.zShown + step.yShown) << "after " << step.key;
    }

    // A trace plotted again under a key takes that key's choice; the other
    // key's trace keeps its own.
    QTest::keyClick(&graph_, Qt::Key_Y);
    graph_.deletePlot(z);
    const int zAgain = plotOptional(s.f, low, "Z");
    EXPECT_FALSE(inspect().traceShown(zAgain));
    EXPECT_TRUE(inspect().traceShown(y));
}

// A key shows a trace only when it is one letter or digit and no other key of
// the graph's own.
struct TraceKeyCase
{
    const char* name;
    const char* key;
    bool taken;
};

class TraceKeys : public GraphExtras, public ::testing::WithParamInterface<TraceKeyCase>
{
};

TEST_P(TraceKeys, AreTakenOnlyWhenTheyAreFreeLettersOrDigits)
{
    const TraceKeyCase& c = GetParam();
    const Sweep s = exampleSweep();
    const int xl = plotSweep(s).first;
    EXPECT_EQ(graph_.setPlotKey(xl, QString::fromUtf8(c.key)), c.taken);
    settle();
    EXPECT_EQ(inspect().traceShown(xl), !c.taken);
    EXPECT_FALSE(graph_.setPlotKey(xl + 100, QStringLiteral("Z"))) << "no such trace";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TraceKeys,
    ::testing::Values(TraceKeyCase{"Letter", "Z", true}, TraceKeyCase{"LowerCase", "z", true},
                      TraceKeyCase{"Digit", "3", true}, TraceKeyCase{"TheBandsKey", "B", false},
                      TraceKeyCase{"TheSnapKey", "f", false}, TraceKeyCase{"Empty", "", false},
                      TraceKeyCase{"TwoLetters", "ZZ", false},
                      TraceKeyCase{"NotALetter", "%", false}, TraceKeyCase{"NotAscii", "Ä", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
