#include <cmath>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include "GraphTestFixture.h"
#include "RowNames.h"

namespace {

using row_names::PrintTo;

// What the screen shows of the graph: what its repaints, however partial,
// have left there.
QImage OnScreen(QWidget& w)
{
    return QGuiApplication::primaryScreen()->grabWindow(w.winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
}

QImage Grabbed(QWidget& w)
{
    // grab() makes the widget render itself into a new pixmap, whereas OnScreen reads what is
    // already displayed. Both convert to one format so that the images can be compared directly.
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct PictureCase
{
    const char* name;
    // What happens to the graph once its cursor has moved, on the graph
    // under test and on one whose cursor was only placed.
    void (*change)(GraphControl& graph, const Sweep& other);
    // What the graph has before its cursor first moves, when more than its sweep.
    void (*before)(GraphControl& graph) = nullptr;
    // The change leaves the plot where it was, so nothing but the change
    // itself can tell the picture it is stale.
    bool keepsThePlotArea = false;
};

void Nothing(GraphControl&, const Sweep&) {}

void AnotherSweep(GraphControl& graph, const Sweep& other)
{
    // Handles 1 and 2 belong to the two traces that Draw plotted.
    graph.deletePlot(1);
    graph.deletePlot(2);
    graph.plot(other.f.data(), other.xl.data(), kPoints, 0xFF0000);
    graph.plot(other.f.data(), other.xc.data(), kPoints, 0x0000FF);
}

// The same sweep with its traces' colours swapped: the axes stay as they are.
void SwapColours(GraphControl& graph, const Sweep&)
{
    const Sweep same = exampleSweep();
    graph.deletePlot(1);
    graph.deletePlot(2);
    graph.plot(same.f.data(), same.xl.data(), kPoints, 0x0000FF);
    graph.plot(same.f.data(), same.xc.data(), kPoints, 0xFF0000);
}

// The graph paints what it was asked to before the next change.
void Painted()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::processEvents();
    }
}

void ZoomIn(GraphControl& graph, const Sweep&)
{
    QTest::keyClick(&graph, Qt::Key_Plus);
}

void Resize(GraphControl& graph, const Sweep&)
{
    graph.resize(760, 580);
}

void Recolour(GraphControl& graph, const Sweep&)
{
    // Starts from the current palette, so roles that are not set here keep their colours.
    QPalette p = graph.palette();
    p.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::WindowText, Qt::white);
    graph.setPalette(p);
}

void MoveAMarker(GraphControl& graph, const Sweep&)
{
    // Draw put this marker at 1000, so a picture kept from before would show it in the old place.
    graph.setMarker(2, 2000, QStringLiteral("F"));
}

void Relabel(GraphControl& graph, const Sweep&)
{
    graph.setPlotLabel(1, QStringLiteral("Inductive"));
}

void Retitle(GraphControl& graph, const Sweep&)
{
    graph.setTitleValue(1, QStringLiteral("L"), 2e-3, QStringLiteral("H"));
}

void FirstTitle(GraphControl& graph)
{
    graph.setTitleValue(1, QStringLiteral("L"), 1e-3, QStringLiteral("H"));
}

void German(GraphControl& graph, const Sweep&)
{
    graph.setLocale(QLocale(QLocale::German, QLocale::Germany));
}

void ShowBands(GraphControl& graph, const Sweep&)
{
    graph.setBand(1, 2000, 3000, QStringLiteral("Band"));
    QTest::keyClick(&graph, Qt::Key_B);
}

// The band is painted where it was before it moves; no key moves the cursor
// here, which would make the graph whose cursor is only placed paint from a
// picture too.
void MoveAShownBand(GraphControl& graph, const Sweep& other)
{
    ShowBands(graph, other);
    Painted();
    graph.setBand(1, 4000, 6000, QStringLiteral("Band"));
}

// A phase trace on the side axis, shown by its key: the axis's labels and
// title come with it, and the plot narrows for them.
void ShowASideTrace(GraphControl& graph, const Sweep& other)
{
    std::vector<double> phase(other.f.size());
    for (std::size_t i = 0; i < phase.size(); ++i) {
        phase[i] = std::atan2(other.xl[i] - other.xc[i], 1.0) * 57.29578;
    }
    const int handle = graph.plot(other.f.data(), phase.data(), kPoints, 0xC06000);
    graph.setPlotKey(handle, QStringLiteral("P"));
    graph.setPlotSide(handle, true);
    Painted();
    QTest::keyClick(&graph, Qt::Key_P);
}

class PlotPicture : public GraphControlTest, public ::testing::WithParamInterface<PictureCase>
{
  protected:
    // Both graphs need the same description, kind and size, since their images are compared whole.
    PlotPicture() : GraphControlTest(WithBands()), placed_(description(), WithBands(), nullptr)
    {
        placed_.resize(800, 600);
        placed_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&placed_));
    }

    static void Draw(GraphControl& graph, const Sweep& s)
    {
        graph.plot(s.f.data(), s.xl.data(), kPoints, 0xFF0000);
        graph.plot(s.f.data(), s.xc.data(), kPoints, 0x0000FF);
        graph.setMarker(1, 5032.9255, QStringLiteral("f₀"));
        graph.setMarker(2, 1000, QStringLiteral("F"));
        settle();
    }

    static GraphKind WithBands()
    {
        GraphKind kind = axes();
        kind.bandsKey = QStringLiteral("B");
        kind.sideTitle = QStringLiteral("Phase");
        kind.sideUnit = QStringLiteral("°");
        kind.sideLow = -90;
        kind.sideHigh = 90;
        kind.sideStep = 45;
        return kind;
    }

    GraphControl placed_; // its cursor only placed, so it paints itself as Qt does
};

// The graph whose moves are painted from its picture shows, on the screen
// and when grabbed, exactly what one painted as Qt paints it shows.
TEST_P(PlotPicture, MovesShowWhatAWholeRepaintShows)
{
    const PictureCase& c = GetParam();
    const Sweep first = exampleSweep();
    Sweep second = exampleSweep();
    for (double& xl : second.xl) {
        xl *= 3;
    }
    if (c.before) {
        c.before(graph_);
        c.before(placed_);
    }
    Draw(graph_, first);
    Draw(placed_, first);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}) {
        QTest::keyClick(&graph_, key);
        settle();
    }
    ASSERT_TRUE(placed_.setCursorPosition(inspect().cursorPosition()));
    const QRectF plotBefore = graph_.chart()->plotArea();
    c.change(graph_, second);
    c.change(placed_, second);
    settle();
    if (c.keepsThePlotArea) {
        ASSERT_EQ(graph_.chart()->plotArea(), plotBefore);
    }
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_PageUp}) {
        QTest::keyClick(&graph_, key);
        settle();
    }
    ASSERT_TRUE(placed_.setCursorPosition(inspect().cursorPosition()));
    settle();
    const QImage reference = Grabbed(placed_);
    EXPECT_EQ(OnScreen(graph_), reference);
    EXPECT_EQ(Grabbed(graph_), reference) << "the copied picture";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PlotPicture,
    ::testing::Values(PictureCase{"None", Nothing}, PictureCase{"AnotherSweep", AnotherSweep},
                      PictureCase{"SwapColours", SwapColours, nullptr, true},
                      PictureCase{"ZoomIn", ZoomIn}, PictureCase{"Resize", Resize},
                      PictureCase{"Recolour", Recolour}, PictureCase{"MoveAMarker", MoveAMarker},
                      PictureCase{"Relabel", Relabel}, PictureCase{"Retitle", Retitle},
                      PictureCase{"RetitleAtTheSameHeight", Retitle, FirstTitle, true},
                      PictureCase{"German", German}, PictureCase{"ShowBands", ShowBands},
                      PictureCase{"MoveAShownBand", MoveAShownBand},
                      PictureCase{"ShowASideTrace", ShowASideTrace}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
