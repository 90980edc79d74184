#pragma once

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineSeries>
#include <QTest>

#include "Events.h"
#include "GraphControl.h"
#include "GraphInspector.h"

// A graph shown at 800x600 with the program's kind of sweep, for the graph's tests.

inline constexpr int kPoints = 1000;
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

// The program's sweep: two decades of frequency and the reactances of 1 mH and 1 uF.
struct Sweep
{
    std::vector<double> f, xl, xc;
};

Sweep exampleSweep();

class GraphControlTest : public ::testing::Test
{
  protected:
    GraphControlTest() : GraphControlTest(axes()) {}
    explicit GraphControlTest(const GraphKind& kind) : graph_(description(), kind, nullptr)
    {
        graph_.setEventSink([this](int event) { events_.push_back(event); });
        graph_.resize(800, 600);
        graph_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&graph_));
    }

    static ControlDesc description()
    {
        ControlDesc desc;
        desc.label = QStringLiteral("Reactance against frequency");
        desc.fields = axes();
        return desc;
    }

    static GraphKind axes()
    {
        GraphKind graph;
        graph.xTitle = QStringLiteral("Frequency");
        graph.yTitle = QStringLiteral("Reactance");
        graph.xUnit = QStringLiteral("Hz");
        graph.yUnit = QStringLiteral("ohm");
        graph.xColumn = QStringLiteral("f (Hz)");
        graph.yMargin = 1.25;
        graph.snapKey = QStringLiteral("F");
        graph.snapMarker = 1;
        return graph;
    }

    // Plots the sweep's two reactances the way the program does.
    std::pair<int, int> plotSweep(const Sweep& s)
    {
        const int xl = graph_.plot(s.f.data(), s.xl.data(), kPoints, 0xFF0000);
        const int xc = graph_.plot(s.f.data(), s.xc.data(), kPoints, 0x0000FF);
        graph_.setPlotLabel(xl, QStringLiteral("XL"));
        graph_.setPlotLabel(xc, QStringLiteral("XC"));
        graph_.setPlotColumn(xl, QStringLiteral("XL (ohm)"));
        graph_.setPlotColumn(xc, QStringLiteral("XC (ohm)"));
        settle();
        return {xl, xc};
    }

    // The graph catches up with its traces in one event pass; Qt Charts lays
    // out a changed legend in the pass after.
    static void settle()
    {
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::processEvents();
        }
    }

    GraphInspector inspect() const { return GraphInspector(&graph_); }

    // Where the chart itself draws the value (x, y), in viewport coordinates.
    QPoint viewportPoint(double x, double y) const
    {
        const QPointF inChart = inspect().chartPosition(x, y);
        return graph_.mapFromScene(graph_.chart()->mapToScene(inChart));
    }

    QPoint viewportPointAtX(double x) const
    {
        const LogSpan y = inspect().viewY();
        return viewportPoint(x, std::pow(10.0, (y.lo + y.hi) / 2));
    }

    std::vector<QList<QPointF>> drawnRuns() const
    {
        std::vector<QList<QPointF>> runs;
        for (QAbstractSeries* series : graph_.chart()->series()) {
            const auto* line = qobject_cast<QLineSeries*>(series);
            if (line && line->count() > 0) {
                runs.push_back(line->points());
            }
        }
        return runs;
    }

    QStringList legendLabels() const { return inspect().legendLabels(); }

    int commits() const
    {
        return static_cast<int>(std::count(events_.begin(), events_.end(), kEventCommit));
    }

    GraphControl graph_;
    std::vector<int> events_;
};
