#include <string>

#include <QFontMetricsF>
#include <QPalette>

#include "Contrast.h"
#include "GraphTestFixture.h"
#include "RowNames.h"

namespace {

using row_names::PrintTo;

// The program's legend: its traces and bands, in English and in German, whose
// names run longer.
struct Names
{
    const char* traces[3];
    const char* bands[2];
};

const Names kEnglish = {{"Inductive", "Capacitive", "Impedance"},
                        {"Bandwidth", "Tolerance ±10 % L, ±5 % C"}};
const Names kGerman = {{"Induktiv", "Kapazitiv", "Scheinwiderstand |Z|"},
                       {"Bandbreite", "Toleranzbereich L ±10 %; C ±5 %"}};

// The graph with the program's three traces, the impedance hidden under its
// key, and both bands.
class GraphLegend : public GraphControlTest
{
  protected:
    GraphLegend() : GraphControlTest(WithKeys()) {}
    ~GraphLegend() override
    {
        QApplication::setFont(font_);
        QApplication::setPalette(QPalette());
    }

    static GraphKind WithKeys()
    {
        GraphKind kind = axes();
        kind.bandsKey = QStringLiteral("B");
        return kind;
    }

    void drawWith(const Names& names)
    {
        const auto [xl, xc] = plotSweep(exampleSweep());
        const Sweep s = exampleSweep();
        std::vector<double> z;
        for (int i = 0; i < kPoints; ++i) {
            z.push_back(std::abs(s.xl[i] - s.xc[i]) + 1);
        }
        z_ = z;
        const int zs = graph_.plot(s.f.data(), z_.data(), kPoints, 0xB000B0);
        graph_.setPlotKey(zs, QStringLiteral("Z"));
        const int handles[] = {xl, xc, zs};
        for (int t = 0; t < 3; ++t) {
            graph_.setPlotLabel(handles[t], QString::fromUtf8(names.traces[t]));
        }
        graph_.setBand(1, 4900, 5200, QString::fromUtf8(names.bands[0]));
        graph_.setBand(2, 4700, 5400, QString::fromUtf8(names.bands[1]));
        settle();
    }

    QStringList allNames(const Names& names) const
    {
        QStringList all;
        for (const char* n : names.traces) {
            all << QString::fromUtf8(n);
        }
        for (const char* n : names.bands) {
            all << QString::fromUtf8(n);
        }
        return all;
    }

    std::vector<double> z_;
    QFont font_ = QApplication::font();
};

struct WholeCase
{
    const char* name;
    int width;     // of the graph; 0 for its smallest
    int pointSize; // of the application's font; 0 for as it is
    const Names* names;
};

// As wide as the chart beside the calculator on a 1366 × 768 screen, as with
// a desktop's larger font, at its smallest with a font as a scale of 2 or 3
// gives its lines, and in German.
const WholeCase kWholeCases[] = {
    {"BesideTheCalculatorAt1366", 499, 0, &kEnglish},
    {"WithALargerDesktopFont", 635, 14, &kEnglish},
    {"SmallestWithALargeFont", 0, 20, &kEnglish},
    {"GermanBesideTheCalculator", 499, 0, &kGerman},
    {"GermanSmallestWithALargeFont", 0, 20, &kGerman},
    {"Wide", 1600, 0, &kGerman},
};

class GraphLegendNames : public GraphLegend, public ::testing::WithParamInterface<WholeCase>
{
};

TEST_P(GraphLegendNames, AreNeverCutAndNeverOverlap)
{
    const WholeCase& c = GetParam();
    if (c.pointSize > 0) {
        QFont font = QApplication::font();
        font.setPointSize(c.pointSize);
        QApplication::setFont(font);
    }
    drawWith(*c.names);
    graph_.resize(c.width > 0 ? c.width : graph_.minimumSizeHint().width(), 600);
    settle();

    EXPECT_EQ(legendLabels(), allNames(*c.names));
    const QFontMetricsF metrics(graph_.chart()->font());
    const std::vector<QRectF> boxes = inspect().legendEntryRects();
    ASSERT_EQ(boxes.size(), 5u);
    const QRectF chart(QPointF(0, 0), graph_.chart()->size());
    const QRectF plot = graph_.chart()->plotArea();
    double widest = 0;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const QString name = legendLabels()[static_cast<qsizetype>(k)];
        SCOPED_TRACE(name.toStdString());
        // The name's whole width, beside its swatch.
        EXPECT_GE(boxes[k].width(), metrics.horizontalAdvance(name) + metrics.height());
        EXPECT_TRUE(chart.contains(boxes[k]));
        EXPECT_LE(boxes[k].bottom(), plot.top()) << "above the plot";
        for (std::size_t j = k + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(boxes[k].intersects(boxes[j])) << "over " << j;
        }
        widest = std::max(widest, boxes[k].width());
    }
    EXPECT_GE(graph_.minimumSizeHint().width(), widest) << "the chart is never narrower";
}

INSTANTIATE_TEST_SUITE_P(Widths, GraphLegendNames, ::testing::ValuesIn(kWholeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphLegend, MoreRowsTakeTheirRoomFromThePlot)
{
    drawWith(kGerman);
    graph_.resize(1600, 600);
    settle();
    const QRectF wide = graph_.chart()->plotArea();
    const double oneRow = inspect().legendEntryRects().back().top();
    graph_.resize(graph_.minimumSizeHint().width(), 600);
    settle();
    const std::vector<QRectF> boxes = inspect().legendEntryRects();
    EXPECT_GT(boxes.back().top(), oneRow) << "wrapped to a row below";
    EXPECT_GT(graph_.chart()->plotArea().top(), wide.top());
    EXPECT_LE(boxes.back().bottom(), graph_.chart()->plotArea().top());
}

// The real dark palette a KDE desktop gives (tests/e2e/dark-desktop/kdeglobals),
// a light one and a black one.
QPalette KdeDark()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(66, 66, 66));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(61, 61, 61));
    p.setColor(QPalette::Text, Qt::white);
    return p;
}

QPalette Light()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    return p;
}

QPalette Black()
{
    QPalette p;
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    return p;
}

struct PaletteCase
{
    const char* name;
    QPalette (*palette)();
};

class GraphLegendDimmed : public GraphLegend, public ::testing::WithParamInterface<PaletteCase>
{
};

TEST_P(GraphLegendDimmed, HiddenEntriesReadAtThreeToOneAndApartFromShownOnes)
{
    QApplication::setPalette(GetParam().palette());
    drawWith(kEnglish);
    const QColor plot = inspect().plotBackground();
    const QColor around = inspect().background();
    const QColor shownText = inspect().legendLabelColour(QStringLiteral("Inductive"));
    for (const char* hidden : {"Impedance", "Bandwidth", "Tolerance ±10 % L, ±5 % C"}) {
        const QString name = QString::fromUtf8(hidden);
        SCOPED_TRACE(name.toStdString());
        for (const QColor& c :
             {inspect().legendLabelColour(name), inspect().legendEdgeColour(name)}) {
            EXPECT_GE(ContrastRatio(c, plot), 3.0) << c.name().toStdString();
            EXPECT_GE(ContrastRatio(c, around), 3.0) << c.name().toStdString();
        }
        EXPECT_NE(inspect().legendLabelColour(name), shownText) << "dimmed";
    }
    // Shown, the bands' swatches show their fills, the impedance its line.
    QTest::keyClick(&graph_, Qt::Key_B);
    QTest::keyClick(&graph_, Qt::Key_Z);
    settle();
    EXPECT_EQ(inspect().legendLabelColour(QStringLiteral("Impedance")), shownText);
    EXPECT_EQ(inspect().legendSwatchColour(QStringLiteral("Impedance")),
              inspect().drawnTraceColours().back());
    EXPECT_TRUE(inspect().legendSwatchColour(QStringLiteral("Bandwidth")).isValid());
}

INSTANTIATE_TEST_SUITE_P(Palettes, GraphLegendDimmed,
                         ::testing::Values(PaletteCase{"Light", Light},
                                           PaletteCase{"KdeDark", KdeDark},
                                           PaletteCase{"Black", Black}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
