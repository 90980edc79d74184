// The least a Qt Widgets program does to start as the program does: an
// application, one small window with one widget, and a chart view created
// hidden beside it so that Qt Charts is loaded and set up too. It exits at the
// window's first paint, as the start-up probe does. Built with
// FLOOR_SHOWS_CHART, the chart view shows the program's sweep and the run ends
// once both windows have been painted; given two sizes "WxH WxH", the two
// windows take them, so that their backing stores match the program's.

#include <cstdio>

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "FirstPaintExit.h"

#ifdef FLOOR_SHOWS_CHART
#include "Calculations.h"
#include "ExampleCircuit.h"
#include "FloorChart.h"
#include "ProgramState.h"

namespace {

// "WxH", or an invalid size.
QSize ParseSize(const char* text)
{
    const QStringList parts = QString::fromLatin1(text).split(u'x');
    bool w = false, h = false;
    if (parts.size() == 2) {
        const QSize size(parts[0].toInt(&w), parts[1].toInt(&h));
        if (w && h) {
            return size;
        }
    }
    return {};
}

} // namespace

// The sweep is filled for the chart view; nothing else is drawn from it.
void PaintPlot() {}
#else
#include <QChartView>
#endif

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Resonant frequency 5.03293 kHz"), &window));

#ifdef FLOOR_SHOWS_CHART
    // The layout file's example circuit.
    EnterExampleCircuit();
    CalculateCircuit();
    CalculateChart();
    // In a window of its own, as the program's graph is: a chart view paints
    // only its viewport, so the window's paint is the one to wait for.
    QWidget chartWindow;
    auto* chartLayout = new QVBoxLayout(&chartWindow);
    auto* chart = new FloorChart;
    chartLayout->addWidget(chart);
    chart->setData(f, XLc, XCc, kSweepPoints);
    if (argc == 3) {
        const QSize calcSize = ParseSize(argv[1]);
        const QSize chartSize = ParseSize(argv[2]);
        if (!calcSize.isValid() || !chartSize.isValid()) {
            std::fprintf(stderr, "chart_floor: sizes are WxH WxH, not %s %s\n", argv[1], argv[2]);
            return -1;
        }
        window.resize(calcSize);
        chartWindow.resize(chartSize);
    }
    FirstPaintExit exitAfterPaint{&window, &chartWindow};
    window.show();
    chartWindow.show();
#else
    QChartView chart;
    FirstPaintExit exitAfterPaint{&window};
    window.show();
#endif
    return app.exec();
}
