#pragma once

#include <span>

#include "CallbackTypes.h"
#include "Events.h"
#include "PanelNeeds.h"

// The operations the program takes from its user-interface run-time. Handles
// and identifiers are 32-bit integers, control values doubles; a negative
// result is a failure.

// Marks a text the program hands over to be shown, so that the build collects
// it for the translators; every text the run-time is handed is shown in the
// user's language where a translation has it, marked or not.
constexpr const char* Translatable(const char* text)
{
    return text;
}

// The callbacks a layout file may name; a name not in the table fails the load.
void RegisterCallbacks(std::span<const CallbackEntry> table);

// What every layout loaded after it must hold for the program; see PanelNeeds.h.
void RegisterPanelNeeds(const PanelNeeds& needs);

int InitRunTime(int reserved, char** argv, int reserved2);
int LoadPanel(int parent, const char* fileName, int resource);
int DisplayPanel(int panel);
int RunUserInterface();
int QuitUserInterface(int code);
int DiscardPanel(int panel);
// kAttrVisible: 1 while the panel's window is shown (minimised or not), 0 while it is hidden.
int GetPanelAttribute(int panel, int attribute, int* value);

int GetCtrlVal(int panel, int control, double* value);
int SetCtrlVal(int panel, int control, double value);
int SetCtrlAttribute(int panel, int control, int attribute, int value);
// kAttrVisible of any control, kAttrIndicatorColour of an indicator.
int GetCtrlAttribute(int panel, int control, int attribute, int* value);
// A read-out with no value to show reads "none", with why as its explanation, until
// its value is next set; either read-out of a mantissa and index pair names the pair.
int SetCtrlNoValue(int panel, int control, const char* why);
// Takes a control out of use, disabled and dimmed with its caption, with why as its
// tooltip and its description to a screen reader; an empty why puts it back in use.
int SetCtrlUnused(int panel, int control, const char* why);
// Puts a value in its base unit into an input as an edit its user could have typed:
// the multiplier that puts the number from 1 to below 1000, where the input's list
// allows; its change is reported, and Ctrl+Z in the input takes it back. Fails, with
// nothing changed, for a value the input refuses or an input out of use.
int ApplyCtrlVal(int panel, int control, double value);
// The value in its base unit that a mantissa and index pair was just split from,
// which a copy of the panel gives beside what the pair shows, every digit, so that
// a spreadsheet reads it exactly; until either read-out is next written. Either
// read-out names the pair.
int SetCtrlExactValue(int panel, int control, double value);
// Part `part` of a caption's text after its label, "name = value unit" in
// engineering notation; the parts stand in the order of their numbers, separated
// by commas, and a copy of the panel gives each as a row named `name`.
int SetCaptionValue(int panel, int control, int part, const char* name, double value,
                    const char* unit);
int MessagePopup(const char* title, const char* message);

// Data type of PlotXY's arrays: 4 is double, the only one the graph takes.
inline constexpr int kDataDouble = 4;

// A trace of y against x, drawn as a solid line through every point in the colour
// 0xRRGGBB, as wide as the graph draws its traces; plotStyle, pointStyle,
// lineStyle and pointFrequency are not read.
int PlotXY(int panel, int control, const double* x, const double* y, int count, int xType,
           int yType, int plotStyle, int pointStyle, int lineStyle, int pointFrequency, int colour);
int DeleteGraphPlot(int panel, int control, int plot, int refresh);
int ProcessDrawEvents();
int SetPlotAttribute(int panel, int control, int plot, int attribute, const char* value);
int GetGraphCursorIndex(int panel, int control, int cursor, int* plot, int* index);
// The frequency span in view on a graph whose layout binds a "spanCallback",
// from lo to hi, as that callback is told it changed: kGraphFirstView when the
// user asked for the chart's first view again (Ctrl+0), which the program then
// draws as it drew the chart, 0 for any other span; negative while nothing is
// plotted. The program draws its traces anew over the span, and the graph
// keeps the view as the user set it while they are replaced.
inline constexpr int kGraphFirstView = 1;
int GetGraphSpan(int panel, int control, double* lo, double* hi);
// A labelled vertical line on a graph at x, named "name = x unit"; not drawn
// while x is not finite or lies outside the plotted x range.
int SetGraphMarker(int panel, int control, int marker, double x, const char* name);
// Band `band` of a graph: a shaded span of x from lo to hi, named `name` in its
// legend entry; hidden until the user shows it, and not drawn while lo or hi
// is not finite, lo is above hi, or the span lies outside the plotted x range.
int SetGraphBand(int panel, int control, int band, double lo, double hi, const char* name);
// Why band `band` of a graph is not drawn, said over the plot and in the graph's
// description while the band is asked for and cannot be drawn; "" says nothing.
int SetGraphBandNote(int panel, int control, int band, const char* note);
// What the placeholder %part (1 to 9) of band `band`'s name stands for: value,
// written as the number inputs write it, then unit ("Tolerance ±%1 L" with 10
// and "%" reads "Tolerance ±10 % L").
int SetGraphBandValue(int panel, int control, int band, int part, double value, const char* unit);
// Part `part` of a graph's title, "name = value unit" in engineering notation;
// the parts stand in the order of their numbers, separated by commas.
int SetGraphTitleValue(int panel, int control, int part, const char* name, double value,
                       const char* unit);
