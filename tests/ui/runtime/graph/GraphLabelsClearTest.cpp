#include <cmath>
#include <string>

#include <QLineEdit>

#include "GraphTestFixture.h"

namespace {

// The program's sweep for an inductance and a capacitance, and its resonance.
struct Circuit
{
    Sweep sweep;
    double resonance;
};

Circuit SweepOf(double l, double c)
{
    Circuit out;
    out.resonance = std::sqrt(1.0 / (l * c)) / 6.28318;
    const double decade = std::floor(std::log10(out.resonance));
    const double lo = std::pow(10.0, decade - 1), hi = std::pow(10.0, decade + 1);
    const double k = kPoints / std::log(hi / lo);
    for (int i = 0; i < kPoints; ++i) {
        out.sweep.f.push_back(std::exp(i / k) * lo);
        const double om = 6.28318 * out.sweep.f.back();
        out.sweep.xl.push_back(om * l);
        out.sweep.xc.push_back(1 / (om * c));
    }
    return out;
}

struct ClearCase
{
    const char* name;
    double inductance, capacitance, frequency;
    bool smallest; // the window at its smallest, else 800×600
};

const ClearCase kClearCases[] = {
    // F = 1 kHz where the blue trace ran through its name.
    {"TraceThroughF", 1e-3, 100e-9, 1e3, false},
    // F = 100 MHz, whose name the f₀ line at 159 MHz crossed.
    {"ResonanceLineThroughF", 100e-9, 10e-12, 100e6, false},
    {"SmallestWindow", 1e-3, 1e-6, 1e3, true},
    {"SmallestWindowMarkersClose", 100e-9, 10e-12, 100e6, true},
};

class GraphLabelsClear : public GraphControlTest, public ::testing::WithParamInterface<ClearCase>
{
  protected:
    // Whether a trace as Qt Charts draws it, its pen's width included, runs
    // through the box: each segment followed in steps of a fraction of a pixel.
    bool coversATrace(const QRectF& box) const
    {
        const QRectF reach = box.adjusted(-0.75, -0.75, 0.75, 0.75);
        for (QAbstractSeries* series : graph_.chart()->series()) {
            const auto* line = qobject_cast<QLineSeries*>(series);
            if (!line || line->count() == 0) {
                continue;
            }
            const QList<QPointF> points = line->points();
            QPointF before = graph_.chart()->mapToPosition(points.front(), series);
            for (qsizetype i = 1; i < points.size(); ++i) {
                const QPointF at = graph_.chart()->mapToPosition(points[i], series);
                const int steps = 1 + static_cast<int>(4 * QLineF(before, at).length());
                for (int k = 0; k <= steps; ++k) {
                    if (reach.contains(before + (at - before) * (double(k) / steps))) {
                        return true;
                    }
                }
                before = at;
            }
        }
        return false;
    }
};

TEST_P(GraphLabelsClear, StayInsideThePlotOnThePlotsColourClearOfEachOtherTheLinesAndTheTraces)
{
    const ClearCase& c = GetParam();
    // A shown read-out, so that a second chart brings up the stale hint.
    QLineEdit readout;
    readout.show();
    graph_.setCursorReadouts({&readout});
    const Circuit circuit = SweepOf(c.inductance, c.capacitance);
    const auto [xl, xc] = plotSweep(circuit.sweep);
    graph_.deletePlot(xl);
    graph_.deletePlot(xc);
    plotSweep(circuit.sweep);
    graph_.setMarker(1, circuit.resonance, QStringLiteral("f₀"));
    graph_.setMarker(2, c.frequency, QStringLiteral("F"));
    if (c.smallest) {
        graph_.resize(graph_.minimumSizeHint());
    }
    settle();
    ASSERT_FALSE(inspect().markerText(2).isEmpty());
    ASSERT_FALSE(inspect().staleHint().isEmpty());

    const QRectF area = graph_.chart()->plotArea();
    const QColor plot = inspect().plotBackground();
    // The cursor everywhere, placed without reporting so the hint stays.
    for (int at = 0; at < kPoints; at += 3) {
        ASSERT_TRUE(graph_.setCursorPosition(at));
        const auto boxes = inspect().labelBoxes();
        ASSERT_EQ(boxes.size(), 3u) << "two markers' names and the hint";
        std::vector<double> lines = inspect().markerLineXs();
        const auto cursor = inspect().cursorLineX();
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const auto& [box, fill] = boxes[k];
            SCOPED_TRACE("label " + std::to_string(k) + ", cursor at point " + std::to_string(at));
            EXPECT_EQ(fill, plot);
            EXPECT_TRUE(area.contains(box))
                << "outside the plot: " << box.left() << "," << box.top() << " " << box.width()
                << "x" << box.height() << " in " << area.left() << "," << area.top() << " "
                << area.width() << "x" << area.height();
            for (std::size_t j = k + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(box.intersects(boxes[j].first)) << "over label " << j;
            }
            if (cursor) {
                EXPECT_FALSE(box.left() <= *cursor && *cursor <= box.right())
                    << "crossed by the cursor at " << *cursor << ": " << box.left() << ".."
                    << box.right();
            }
            // Nor does a trace, where the plot has room for the name elsewhere.
            if (!c.smallest && k < lines.size()) {
                EXPECT_FALSE(coversATrace(box)) << "over a trace";
            }
            // A marker's own line runs beside its name, never through it. At
            // 800 px there is room clear of the other marker's line too; the
            // smallest window has none, and the hint, wider than the room
            // between the lines, may cross a marker's.
            for (std::size_t j = 0; j < lines.size() && k < lines.size(); ++j) {
                if (j == k || !c.smallest) {
                    EXPECT_FALSE(box.left() < lines[j] && lines[j] < box.right())
                        << "crossed by marker line " << j;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Charts, GraphLabelsClear, ::testing::ValuesIn(kClearCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
