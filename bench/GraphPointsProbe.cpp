// The graph alone, offscreen at 800×600, given two traces of as many points
// as the command line says, as the program's sweep would have with that many:
// it moves the cursor a number of times, each to its repaint, inside
// MeasuredMoves, which callgrind counts on its own (--toggle-collect), so that
// a move's cost can be set against the number of points.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QTest>

#include "GraphControl.h"

namespace {

constexpr int kMaxRounds = 100;

// Counts the paints of one widget.
class Paints : public QObject
{
  public:
    explicit Paints(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Event rounds until something was painted and a further round paints nothing.
bool Flush(Paints& paints)
{
    paints.count = 0;
    int before = -1;
    for (int round = 0; round < kMaxRounds; ++round) {
        QCoreApplication::processEvents();
        if (paints.count > 0 && paints.count == before) {
            return true;
        }
        before = paints.count;
    }
    return false;
}

__attribute__((noinline)) bool MeasuredMoves(GraphControl& graph, Paints& paints, int moves)
{
    for (int i = 0; i < moves; ++i) {
        QTest::keyClick(&graph, i % 2 ? Qt::Key_Left : Qt::Key_Right);
        if (!Flush(paints)) {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: graph_points_probe POINTS MOVES\n", stderr);
        return 2;
    }
    const int points = std::atoi(argv[1]);
    const int moves = std::atoi(argv[2]);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    GraphKind kind;
    kind.xTitle = QStringLiteral("Frequency");
    kind.yTitle = QStringLiteral("Reactance");
    kind.xUnit = QStringLiteral("Hz");
    kind.yUnit = QStringLiteral("Ω");
    kind.yMargin = 1.25;
    ControlDesc desc;
    desc.label = QStringLiteral("Reactance against frequency");
    GraphControl graph(desc, kind, nullptr);
    graph.resize(800, 600);
    graph.show();
    if (!QTest::qWaitForWindowExposed(&graph)) {
        return 1;
    }
    // The program's sweep of 1 mH and 1 µF over 100 Hz to 10 kHz, at this many points.
    std::vector<double> f, xl, xc;
    for (int i = 0; i < points; ++i) {
        f.push_back(100 * std::exp(i * std::log(100.0) / points));
        xl.push_back(6.28318 * f.back() * 1e-3);
        xc.push_back(1 / (6.28318 * f.back() * 1e-6));
    }
    graph.plot(f.data(), xl.data(), points, 0xFF0000);
    graph.plot(f.data(), xc.data(), points, 0x0000FF);
    graph.setMarker(1, 5032.93, QStringLiteral("f₀"));
    graph.setMarker(2, 1000, QStringLiteral("F"));
    graph.setFocus();
    Paints paints(graph.viewport());
    Flush(paints);
    QTest::keyClick(&graph, Qt::Key_Right); // the first move, not counted
    Flush(paints);
    if (!MeasuredMoves(graph, paints, moves)) {
        std::fputs("graph_points_probe: a move was not painted\n", stderr);
        return 1;
    }
    return 0;
}
