#include <cmath>
#include <map>
#include <string>

#include "GraphTestFixture.h"

namespace {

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

class GraphAxisManners : public GraphControlTest
{
  protected:
    void chartFrom(int first, int width)
    {
        for (int handle : handles_) {
            graph_.deletePlot(handle);
        }
        sweep_ = SweepFrom(first);
        const auto [xl, xc] = plotSweep(sweep_);
        handles_ = {xl, xc};
        graph_.resize(width, 600);
        settle();
    }

    Sweep sweep_;
    std::vector<int> handles_;
};

// The same room per decade gets the same labels, whatever the decade and its
// prefix: the 2 and 5 steps where they fit, at mHz as at kHz and GHz.
TEST_F(GraphAxisManners, EveryDecadeIsLabelledTheSameWayAtTheSameWidth)
{
    const int firstDecades[] = {-14, -2, 2, 5, 8};
    bool someWidthHasSteps = false, someWidthLacksThem = false;
    for (int width : {420, 520, 640, 800, 1000, 1400}) {
        std::map<int, QStringList> labels;
        for (int first : firstDecades) {
            chartFrom(first, width);
            labels[first] = inspect().xLabels();
        }
        const qsizetype count = labels[2].size();
        for (int first : firstDecades) {
            EXPECT_EQ(labels[first].size(), count)
                << "at " << width << " px: " << labels[first].join(u'|').toStdString()
                << " against " << labels[2].join(u'|').toStdString();
        }
        const bool steps = labels[2].contains(QStringLiteral("200 Hz"));
        EXPECT_EQ(labels[-2].contains(QStringLiteral("20 mHz")), steps) << "at " << width << " px";
        EXPECT_EQ(labels[8].contains(QStringLiteral("2 GHz")), steps) << "at " << width << " px";
        (steps ? someWidthHasSteps : someWidthLacksThem) = true;
    }
    EXPECT_TRUE(someWidthHasSteps) << "no width had room for the 2 and 5 steps";
    EXPECT_TRUE(someWidthLacksThem) << "every width had room: the table tests nothing";
}

struct EndCase
{
    const char* name;
    int firstDecade;
    double at;
    const char* text; // empty when the marker must not be drawn
};

class GraphMarkerAtEnds : public GraphAxisManners, public ::testing::WithParamInterface<EndCase>
{
};

TEST_P(GraphMarkerAtEnds, AMarkerOnTheAxisIsDrawnItsEndsIncluded)
{
    const EndCase& c = GetParam();
    chartFrom(c.firstDecade, 800);
    ASSERT_TRUE(graph_.setMarker(2, c.at, QStringLiteral("F")));
    settle();
    EXPECT_EQ(inspect().markerText(2), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Markers, GraphMarkerAtEnds,
    ::testing::Values(EndCase{"OneHertzAtTheTopEnd", -2, 1.0, "F = 1 Hz"},
                      EndCase{"TenMillihertzAtTheBottomEnd", -2, 0.01, "F = 10 mHz"},
                      EndCase{"TenKilohertzAtTheTopEnd", 2, 10000.0, "F = 10 kHz"},
                      EndCase{"JustBeyondTheTop", -2, 1.001, ""},
                      EndCase{"JustBelowTheBottom", 2, 99.9, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
