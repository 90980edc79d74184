#include "Calculations.h"
#include "Callbacks.h"
#include "ChartTraces.h"
#include "PanelIds.h"
#include "ProgramState.h"

namespace {

// The style arguments of PlotXY's documented call (a thin solid line through
// every point, without point marks); the graph draws every trace as a solid line
// through every point and does not read them.
constexpr int kPlotThinLine = 0;
constexpr int kPointStyleNone = 0;
constexpr int kLineStyleSolid = 0;
constexpr int kEveryPoint = 1;

// The chart's markers: the sweep's resonance and the entered frequency.
constexpr int kResonanceMarker = 1;
constexpr int kFrequencyMarker = 2;

// The chart's bands: the half-power band and the resonance range of the parts' tolerances.
constexpr int kHalfPowerBand = 1;
constexpr int kToleranceBand = 2;

// The parts of the chart's title.
constexpr int kTitleInductance = 1;
constexpr int kTitleCapacitance = 2;

int DrawTrace(const double* y, int colour)
{
    return PlotXY(chartPanel, kChartGraph, f, y, kSweepPoints, kDataDouble, kDataDouble,
                  kPlotThinLine, kPointStyleNone, kLineStyleSolid, kEveryPoint, colour);
}

} // namespace

int DisplayChart(int, int, int event, void*, int, int)
{
    if (event == kEventCommit) {
        DisplayPanel(chartPanel);
        DrawChart();
    }
    return 0;
}

void DrawChart()
{
    CalculateChart();
    LabelTraces();
    ShowChartMarkers();
}

void LabelTraces()
{
    for (const ChartTrace& trace : ChartTraces()) {
        SetPlotAttribute(chartPanel, kChartGraph, *trace.handle, kAttrTraceLabel, trace.label);
        SetPlotAttribute(chartPanel, kChartGraph, *trace.handle, kAttrTraceColumn, trace.column);
        SetPlotAttribute(chartPanel, kChartGraph, *trace.handle, kAttrTraceQuantity,
                         trace.quantity);
    }
}

int SpanUpdate(int, int, int event, void*, int, int)
{
    if (event != kEventCommit) {
        return 0;
    }
    // The circuit is the last calculation's, as on the chart: a calculation
    // draws the chart again while its window is shown.
    const int view = GetGraphSpan(chartPanel, kChartGraph, &spanMin, &spanMax);
    if (view == kGraphFirstView) {
        CalculateChart();
    } else if (view == 0) {
        CalculateSpan();
    } else {
        return 0;
    }
    LabelTraces();
    return 0;
}

void FollowCalculation()
{
    int shown = 0;
    // A chart window on the screen would otherwise show the circuit before the
    // calculation beside results that are up to date; a hidden one is drawn
    // afresh when it is asked for. It is neither raised nor activated: the
    // calculator keeps the focus.
    if (GetPanelAttribute(chartPanel, kAttrVisible, &shown) == 0 && shown) {
        DrawChart();
    }
}

// The values the plotted sweep was calculated from, which an edit not yet
// calculated has not changed; the graph hides a marker that is not finite or
// lies outside the view.
void ShowChartMarkers()
{
    SetGraphTitleValue(chartPanel, kChartGraph, kTitleInductance, "L", L, "H");
    SetGraphTitleValue(chartPanel, kChartGraph, kTitleCapacitance, "C", C, "F");
    SetGraphMarker(chartPanel, kChartGraph, kResonanceMarker, FRes, "f₀");
    SetGraphMarker(chartPanel, kChartGraph, kFrequencyMarker, F, "F");
    ShowChartBands();
}

void ShowChartBands()
{
    SetGraphBand(chartPanel, kChartGraph, kHalfPowerBand, FLow, FHigh, Translatable("Bandwidth"));
    SetGraphBandNote(chartPanel, kChartGraph, kHalfPowerBand,
                     R < 0 ? Translatable("Bandwidth not drawn: with a negative resistance the "
                                          "half-power frequencies are undefined")
                           : "");
    // The tolerances the range is worked out from, in its name.
    SetGraphBand(chartPanel, kChartGraph, kToleranceBand, FResMin, FResMax,
                 Translatable("Tolerance ±%1 L, ±%2 C"));
    SetGraphBandValue(chartPanel, kChartGraph, kToleranceBand, 1, LTol, "%");
    SetGraphBandValue(chartPanel, kChartGraph, kToleranceBand, 2, CTol, "%");
}

void FollowCircuitChange()
{
    int shown = 0;
    // The chosen circuit's |Z| and phase are drawn again over the span in view.
    if (GetPanelAttribute(chartPanel, kAttrVisible, &shown) == 0 && shown) {
        SpanUpdate(chartPanel, kChartGraph, kEventCommit, nullptr, 0, 0);
    }
}

void FollowDesignChange()
{
    int shown = 0;
    // The tolerance range is the Design window's, which a tolerance changes
    // without a new calculation; a hidden chart takes it when it is drawn.
    if (GetPanelAttribute(chartPanel, kAttrVisible, &shown) == 0 && shown) {
        ShowChartBands();
    }
}

void PaintPlot()
{
    for (const ChartTrace& trace : ChartTraces()) {
        if (*trace.handle != 0) {
            DeleteGraphPlot(chartPanel, kChartGraph, *trace.handle, 1);
        }
    }
    ProcessDrawEvents();
    for (const ChartTrace& trace : ChartTraces()) {
        *trace.handle = DrawTrace(trace.y, trace.colour);
        // Hidden from the moment it is drawn until its key shows it; the graph
        // keeps the choice from chart to chart.
        if (trace.key) {
            SetPlotAttribute(chartPanel, kChartGraph, *trace.handle, kAttrTraceKey, trace.key);
        }
        if (trace.side) {
            SetPlotAttribute(chartPanel, kChartGraph, *trace.handle, kAttrTraceAxis, "side");
        }
    }
}

int CursorUpdate(int, int, int event, void*, int, int)
{
    if (event != kEventCommit) {
        return 0;
    }
    for (int id : {kChartCursorFreq, kChartCursorXL, kChartCursorXC, kChartCursorFreqIndex,
                   kChartCursorXLIndex, kChartCursorXCIndex, kChartCursorCaption}) {
        SetCtrlAttribute(chartPanel, id, kAttrVisible, 1);
    }
    int trace = 0;
    int i = -1;
    // Off the sweep (no traces yet, or a failed query) the read-outs keep their values.
    if (GetGraphCursorIndex(chartPanel, kChartGraph, 1, &trace, &i) < 0 || i < 0 ||
        i >= kSweepPoints) {
        return 0;
    }
    ShowScaled(chartPanel, f[i], kChartCursorFreq, kChartCursorFreqIndex);
    ShowScaled(chartPanel, XLc[i], kChartCursorXL, kChartCursorXLIndex);
    ShowScaled(chartPanel, XCc[i], kChartCursorXC, kChartCursorXCIndex);
    // Written whether shown or not: the graph shows it with the impedance trace.
    ShowScaled(chartPanel, ZSc[i], kChartCursorZ, kChartCursorZIndex);
    // Degrees take no prefix: the phase is written as it is, between -90 and 90.
    SetCtrlVal(chartPanel, kChartCursorPhi, PhiSc[i]);
    SetCtrlVal(chartPanel, kChartCursorPhiIndex, 0);
    return 0;
}
