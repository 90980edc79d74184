#include <cmath>
#include <string>

#include <QClipboard>
#include <QImage>
#include <QLocale>
#include <QPalette>

#include "Contrast.h"
#include "GraphMarkers.h"
#include "GraphTestFixture.h"
#include "RowNames.h"

namespace {

using row_names::PrintTo;

// A sweep of two decades from 10^first, as the program makes it.
Sweep SweepFrom(int first)
{
    Sweep s;
    const double lo = std::pow(10.0, first), hi = std::pow(10.0, first + 2);
    const double k = kPoints / std::log(hi / lo);
    for (int i = 0; i < kPoints; ++i) {
        s.f.push_back(std::exp(i / k) * lo);
        s.xl.push_back(6.28318 * s.f.back() * 1e-3);
        s.xc.push_back(1 / (6.28318 * s.f.back() * 1e-6));
    }
    return s;
}

struct LabelCase
{
    const char* name;
    int firstDecade;
    const char* first;
    const char* middle;
    const char* last;
};

class GraphLabels : public GraphControlTest, public ::testing::WithParamInterface<LabelCase>
{
};

TEST_P(GraphLabels, NameBothEndsAndTheDecadeBetweenInEngineeringNotation)
{
    const LabelCase& c = GetParam();
    plotSweep(SweepFrom(c.firstDecade));
    const QStringList x = inspect().xLabels();
    ASSERT_GE(x.size(), 3) << x.join(u'|').toStdString();
    EXPECT_EQ(x.front(), QString::fromUtf8(c.first));
    EXPECT_TRUE(x.contains(QString::fromUtf8(c.middle))) << x.join(u'|').toStdString();
    EXPECT_EQ(x.back(), QString::fromUtf8(c.last));
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, GraphLabels,
    ::testing::Values(LabelCase{"CentiToOneHertz", -2, "10 mHz", "100 mHz", "1 Hz"},
                      LabelCase{"HundredHertzToTenKilo", 2, "100 Hz", "1 kHz", "10 kHz"},
                      LabelCase{"HundredKiloToTenMega", 5, "100 kHz", "1 MHz", "10 MHz"},
                      LabelCase{"Femto", -14, "10 fHz", "100 fHz", "1 pHz"},
                      LabelCase{"BeyondThePrefixes", 40, "10×10³⁹ Hz", "100×10³⁹ Hz", "1×10⁴² Hz"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphControlTest, MarkersNameTheirValueWithUnitAndHideWhenNotInTheSweep)
{
    plotSweep(exampleSweep());
    ASSERT_TRUE(graph_.setMarker(1, 5032.9255, QStringLiteral("f₀")));
    ASSERT_TRUE(graph_.setMarker(2, 1000, QStringLiteral("F")));
    EXPECT_EQ(inspect().markerText(1), QStringLiteral("f₀ = 5.03293 kHz"));
    EXPECT_EQ(inspect().markerText(2), QStringLiteral("F = 1 kHz"));
    EXPECT_TRUE(graph_.accessibleDescription().contains(QStringLiteral("f₀ = 5.03293 kHz")));

    for (double hidden : {kNaN, kInf, -kInf, 0.0, -1000.0, 50.0, 1e6}) {
        graph_.setMarker(2, hidden, QStringLiteral("F"));
        EXPECT_TRUE(inspect().markerText(2).isEmpty()) << hidden;
    }
    EXPECT_FALSE(graph_.setMarker(0, 1000, QStringLiteral("none")));
    EXPECT_FALSE(graph_.setMarker(GraphMarkers::kMaxId + 1, 1000, QStringLiteral("none")));

    // A marker zoomed out of view is not drawn.
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(&graph_, Qt::Key_Home);
        QTest::keyClick(&graph_, Qt::Key_Plus);
    }
    EXPECT_TRUE(inspect().markerText(1).isEmpty());
    QTest::keyClick(&graph_, Qt::Key_0, Qt::ControlModifier);
    EXPECT_FALSE(inspect().markerText(1).isEmpty());
}

struct MarkerPlace
{
    const char* name;
    double x;
    bool inView, drawn;
};

// A sweep from 150 Hz to 14.9 kHz, on an axis of whole decades from 100 Hz to
// 100 kHz: a marker in view but outside the sweep marks nothing drawn.
const MarkerPlace kMarkerPlaces[] = {
    {"InsideTheSweep", 1000, true, true},      {"OnTheFirstPoint", 150, true, true},
    {"InViewBelowTheSweep", 120, true, false}, {"InViewAboveTheSweep", 20000, true, false},
    {"OutOfView", 1e6, false, false},
};

class GraphMarkerPlaces : public GraphControlTest, public ::testing::WithParamInterface<MarkerPlace>
{
};

TEST_P(GraphMarkerPlaces, AreDrawnOnlyInsideTheSweep)
{
    const MarkerPlace& c = GetParam();
    Sweep s = exampleSweep();
    for (double& f : s.f) {
        f *= 1.5;
    }
    plotSweep(s);
    ASSERT_EQ(s.f.front(), 150.0);
    ASSERT_EQ(inspect().viewX(), (LogSpan{2, 5}));
    EXPECT_EQ(inspect().viewX().contains(std::log10(c.x)), c.inView);
    ASSERT_TRUE(graph_.setMarker(1, c.x, QStringLiteral("m")));
    EXPECT_EQ(!inspect().markerText(1).isEmpty(), c.drawn) << inspect().markerText(1).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Places, GraphMarkerPlaces, ::testing::ValuesIn(kMarkerPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphControlTest, LabelsUseTheLocalesDecimalSeparator)
{
    plotSweep(exampleSweep());
    graph_.setMarker(1, 5032.9255, QStringLiteral("f₀"));
    graph_.setLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(inspect().markerText(1), QStringLiteral("f₀ = 5,03293 kHz"));
}

QPalette DarkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2B));
    p.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    p.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, QColor(0xE0, 0xE0, 0xE0));
    return p;
}

QPalette LightPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
    p.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    return p;
}

// Fusion's palette under a "darker" desktop scheme: the plot area a mid-dark
// grey on which pure blue reads 1.26:1 and pure red 2.7:1.
QPalette DarkGreyPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x42, 0x42, 0x42));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x3D, 0x3D, 0x3D));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(0x42, 0x42, 0x42));
    p.setColor(QPalette::ButtonText, Qt::white);
    return p;
}

// A black plot area, where pure blue still reads only 2.4:1.
QPalette BlackPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    return p;
}

// A palette whose own text would be too faint: the chart must not take it as it is.
QPalette FaintPalette()
{
    QPalette p = LightPalette();
    p.setColor(QPalette::WindowText, QColor(0xA0, 0xA0, 0xA0));
    return p;
}

struct PaletteCase
{
    const char* name;
    QPalette (*palette)();
    bool dark;
};

class GraphPalette : public GraphControlTest, public ::testing::WithParamInterface<PaletteCase>
{
  protected:
    ~GraphPalette() override { QApplication::setPalette(QPalette()); }

    std::vector<QColor> legendColours() const
    {
        std::vector<QColor> colours;
        for (const QString& label : inspect().legendLabels()) {
            colours.push_back(inspect().legendSwatchColour(label));
        }
        return colours;
    }
};

TEST_P(GraphPalette, FollowsTheApplicationWithReadableTextAndFixedTraceColours)
{
    const PaletteCase& c = GetParam();
    QApplication::setPalette(c.palette());
    plotSweep(exampleSweep());
    graph_.setMarker(1, 5032.9255, QStringLiteral("f₀"));
    settle();

    EXPECT_EQ(RelativeLuminance(inspect().background()) < 0.18, c.dark);
    EXPECT_EQ(RelativeLuminance(inspect().plotBackground()) < 0.18, c.dark);
    const auto texts = inspect().texts();
    ASSERT_GE(texts.size(), 8u);
    for (const auto& [text, colour] : texts) {
        EXPECT_GE(ContrastRatio(colour, inspect().background()), 4.5) << text.toStdString();
        EXPECT_GE(ContrastRatio(colour, inspect().plotBackground()), 4.5) << text.toStdString();
    }
    const QColor plot = inspect().plotBackground();
    const std::vector<QColor> given{QColor(0xFF0000), QColor(0x0000FF)};
    const std::vector<QColor> traces = inspect().drawnTraceColours();
    ASSERT_EQ(traces.size(), 2u);
    if (!c.dark) {
        // The program's own colours, exactly, in the legend too.
        EXPECT_EQ(traces, given);
        EXPECT_EQ(legendColours(), given);
    }
    // Lines and symbols stand out from the plot by 3:1 at least; the traces
    // keep the hue they were given, and the legend shows them as drawn.
    for (std::size_t t = 0; t < traces.size(); ++t) {
        EXPECT_GE(ContrastRatio(traces[t], plot), 3.0) << "trace " << t;
        EXPECT_EQ(traces[t].hslHue(), given[t].hslHue()) << "trace " << t;
    }
    EXPECT_EQ(legendColours(), traces);
    EXPECT_GE(ContrastRatio(inspect().cursorLineColour(), plot), 3.0);
    EXPECT_GE(ContrastRatio(inspect().markerLineColour(), plot), 3.0);
    EXPECT_EQ(inspect().markerLineColour().hslHue(), 120) << "the markers stay green";
    const std::vector<QColor> dots = inspect().cursorDotColours();
    EXPECT_EQ(dots, traces) << "each of the cursor's dots is ringed in its trace's colour";

    // The copied picture is drawn as the chart is: its traces' colours are in it.
    graph_.copyToClipboard();
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(copied.isNull());
    for (const QColor& trace : traces) {
        int near = 0;
        for (int y = 0; y < copied.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(copied.constScanLine(y));
            for (int x = 0; x < copied.width(); ++x) {
                const QColor pixel(row[x]);
                near += std::abs(pixel.red() - trace.red()) +
                                    std::abs(pixel.green() - trace.green()) +
                                    std::abs(pixel.blue() - trace.blue()) <
                                30
                            ? 1
                            : 0;
            }
        }
        EXPECT_GT(near, 200) << "pixels of " << trace.name().toStdString() << " in the copy";
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, GraphPalette,
                         ::testing::Values(PaletteCase{"Light", LightPalette, false},
                                           PaletteCase{"Dark", DarkPalette, true},
                                           PaletteCase{"DarkGrey", DarkGreyPalette, true},
                                           PaletteCase{"Black", BlackPalette, true},
                                           PaletteCase{"FaintText", FaintPalette, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ContrastCase
{
    const char* name;
    QColor a, b;
    double ratio;
};

class Contrast : public ::testing::TestWithParam<ContrastCase>
{
};

TEST_P(Contrast, MatchesTheGuidelinesFormula)
{
    const ContrastCase& c = GetParam();
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
    EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Pairs, Contrast,
                         ::testing::Values(ContrastCase{"BlackOnWhite", Qt::black, Qt::white, 21},
                                           ContrastCase{"Same", Qt::red, Qt::red, 1},
                                           ContrastCase{"GreyOnWhite", QColor(0x76, 0x76, 0x76),
                                                        Qt::white, 4.54},
                                           ContrastCase{"BlueOnBlack", Qt::blue, Qt::black, 2.44}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
