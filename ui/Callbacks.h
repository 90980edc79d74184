#pragma once

#include <span>

#include "RunTime.h"

// The program's panel callbacks and the steps they share.

void CalculateVals();

// Shows a value in engineering notation: its mantissa in one read-out, its
// power-of-1000 index in the other, and the value itself for the panel's copy.
void ShowScaled(int panel, double value, int mantissaId, int indexId);

int Calculate(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int Change(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int ResonateMsg(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
int LReactMsg(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int CReactMsg(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int LResMsg(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int CResMsg(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int QMsg(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);

int DisplayChart(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
// The sweep of the last calculation on the chart, its traces labelled and marked.
void DrawChart();
// The traces' labels and headings, for traces just plotted.
void LabelTraces();
// Redraws the chart after a calculation while its window is shown.
void FollowCalculation();
// Names the circuit the plotted sweep was calculated for in the chart's title,
// and marks its resonance, entered frequency and bands.
void ShowChartMarkers();
// The half-power band and the tolerance range of the last design on the chart.
void ShowChartBands();
// Puts a changed design's bands on a chart that is shown.
void FollowDesignChange();
// Draws the chart's traces again for a changed circuit of the Design window (its
// topology, losses or load) while the chart is shown.
void FollowCircuitChange();
int CursorUpdate(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
// Draws the traces anew over the span the chart's graph has in view.
int SpanUpdate(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);

int DisplayDesign(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int DesignChange(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
// Reads the window's inputs into the state, computes the design and shows it.
void DrawDesign();
// Shows the design of a new calculation while its window is shown.
void FollowDesign();
// The Design window's lamp as the calculator's, once the window is built: its
// read-outs are of the last calculation, out of date with the calculator's.
void FollowLamp(int colour);
int DesignMsg(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
// Puts the parts found into the calculator's L and C, as edits Ctrl+Z there takes
// back, and calculates.
int UseParts(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
// Puts the standard value or pair asked for into the calculator's L or C, as an
// edit Ctrl+Z there takes back, and calculates.
int UseStandard(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);

int QuitCallback(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);

// Every callback the layout file may bind, by name.
std::span<const CallbackEntry> ProgramCallbacks();
