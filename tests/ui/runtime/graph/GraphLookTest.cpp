#include <array>
#include <cmath>
#include <string>

#include <QClipboard>
#include <QImage>
#include <QLocale>
#include <QPalette>

#include "Contrast.h"
#include "GraphColours.h"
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

// The CIE 1976 difference between two colours, in which about 2.3 is the least
// a person sees side by side and 10 and more tells two fills apart at a glance.
double DeltaE(const QColor& a, const QColor& b)
{
    auto lab = [](const QColor& c) {
        auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        const double r = linear(c.redF()), g = linear(c.greenF()), bl = linear(c.blueF());
        const double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047;
        const double y = 0.2126 * r + 0.7152 * g + 0.0722 * bl;
        const double z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
        auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

int HueDistance(const QColor& a, const QColor& b)
{
    const int d = std::abs(a.hslHue() - b.hslHue()) % 360;
    return std::min(d, 360 - d);
}

class GraphLinesOnPalette : public GraphControlTest,
                            public ::testing::WithParamInterface<PaletteCase>
{
  protected:
    GraphLinesOnPalette() : GraphControlTest(WithBandsKey()) {}
    ~GraphLinesOnPalette() override { QApplication::setPalette(QPalette()); }

    static GraphKind WithBandsKey()
    {
        GraphKind kind = axes();
        kind.bandsKey = QStringLiteral("B");
        return kind;
    }
};

// The resonance and the entered frequency, the half-power band inside the
// tolerance range, as the program shows them, measured against the plot's
// own colour.
TEST_P(GraphLinesOnPalette, BandsAndMarkersStandOutFromThePlotAndApartFromEachOther)
{
    const PaletteCase& c = GetParam();
    QApplication::setPalette(c.palette());
    plotSweep(exampleSweep());
    graph_.setMarker(1, 5032.9255, QStringLiteral("f₀"));
    graph_.setMarker(2, 1000, QStringLiteral("F"));
    graph_.setBand(1, 4900, 5200, QStringLiteral("Bandwidth"));
    graph_.setBand(2, 4700, 5400, QStringLiteral("Tolerance"));
    QTest::keyClick(&graph_, Qt::Key_B);
    settle();
    const QColor plot = inspect().plotBackground();

    std::vector<QColor> seen;
    for (int band : {1, 2}) {
        SCOPED_TRACE("band " + std::to_string(band));
        const std::vector<QLineF> edges = inspect().bandEdges(band);
        ASSERT_EQ(edges.size(), 2u) << "a line along each end";
        const QRectF shaded = inspect().bandRect(band);
        EXPECT_NEAR(edges[0].x1(), shaded.left(), 0.5);
        EXPECT_NEAR(edges[1].x1(), shaded.right(), 0.5);
        EXPECT_GE(ContrastRatio(inspect().bandEdgeColour(band), plot), 3.0);
        const QColor fill = inspect().bandFill(band);
        seen.push_back(Blend(plot, fill, fill.alphaF()));
        EXPECT_GE(DeltaE(seen.back(), plot), 12.0) << seen.back().name().toStdString();
        EXPECT_GE(ContrastRatio(seen.back(), plot), 1.15) << seen.back().name().toStdString();
    }
    EXPECT_GE(DeltaE(seen[0], seen[1]), 12.0) << "the two bands' fills";
    EXPECT_GE(HueDistance(seen[0], seen[1]), 90);

    // Where the two bands overlap, over the resonance, is where the lines
    // have the least contrast.
    const QColor overlap = Blend(seen[1], inspect().bandFill(1), inspect().bandFill(1).alphaF());
    const QPen f0 = inspect().markerPen(1), f = inspect().markerPen(2);
    EXPECT_NE(f0.style(), f.style()) << "F and f₀ differ in pattern";
    EXPECT_GE(HueDistance(f0.color(), f.color()), 60) << "and in colour";
    for (const QPen& pen : {f0, f}) {
        EXPECT_GE(ContrastRatio(pen.color(), plot), 3.0) << pen.color().name().toStdString();
        EXPECT_GE(ContrastRatio(pen.color(), overlap), 3.0) << pen.color().name().toStdString();
    }
    if (c.dark) {
        for (const QColor& trace : inspect().drawnTraceColours()) {
            EXPECT_GE(ContrastRatio(trace, overlap), 3.0) << trace.name().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, GraphLinesOnPalette,
                         ::testing::Values(PaletteCase{"Light", LightPalette, false},
                                           PaletteCase{"Dark", DarkPalette, true},
                                           PaletteCase{"KdeDark", DarkGreyPalette, true},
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
