#pragma once

#include <optional>
#include <vector>

#include <QPointer>
#include <QSize>
#include <QString>

#include "Control.h"

struct ControlDesc;
struct GraphKind;

// What the rest of the run-time asks of a graph control. The graph itself
// lives in the chart module, which is loaded only when a graph is first
// needed, so everything outside it reaches the graph through these calls.
class GraphApi : public Control
{
  public:
    // Draws y against x in colour 0xRRGGBB; returns the trace's handle, never
    // 0 and never reused, or 0 when the arrays are missing or empty.
    virtual int plot(const double* x, const double* y, int count, int colour) = 0;
    virtual bool deletePlot(int handle) = 0;
    virtual bool setPlotLabel(int handle, const QString& label) = 0;
    // The trace's heading in the copied table; its label heads it until then.
    virtual bool setPlotColumn(int handle, const QString& column) = 0;
    // What the trace's values are, as the y axis names them; while any shown
    // trace has one, the axis names those of the traces shown instead of its
    // own title.
    virtual bool setPlotQuantity(int handle, const QString& quantity) = 0;
    // Makes the trace one shown on request: hidden until `key`, one letter or
    // digit, or a click on its legend entry shows it; a trace plotted later
    // under the same key takes the choice. False for a key that is not one
    // letter or digit, or that the graph has for something else.
    virtual bool setPlotKey(int handle, const QString& key) = 0;
    // Draws the trace against the graph's side axis (true), linearly, or the
    // value axis (false, as every trace is drawn until then). False for a graph
    // without a side axis.
    virtual bool setPlotSide(int handle, bool side) = 0;
    // Only cursor 1 exists; false while no trace is plotted.
    virtual bool cursorIndex(int cursor, int& plotHandle, int& index) const = 0;
    // The x span in view, from lo to hi; `first` when the user asked for the
    // chart's first view again, which the program draws as it drew the chart.
    struct Span
    {
        double lo, hi;
        bool first;
    };
    // Nothing while no trace is plotted.
    virtual std::optional<Span> span() const = 0;
    // A vertical line at x named "name = x unit"; hidden while x is not a
    // finite value inside the plotted x range, or the view of a graph whose
    // program draws its traces for every span.
    virtual bool setMarker(int marker, double x, const QString& name) = 0;
    // A shaded span of x from lo to hi, hidden until shown by its legend entry
    // or the bands' key; not drawn while it is not finite or lies outside the
    // plotted x range (the view, as for a marker), and cut at that range's ends.
    virtual bool setBand(int band, double lo, double hi, const QString& name) = 0;
    // What the placeholder %part of the band's name stands for: the value as
    // the number inputs write it, then its unit ("Tolerance ±%1 L" with 10 and
    // "%" reads "Tolerance ±10 % L").
    virtual bool setBandValue(int band, int part, double value, const QString& unit) = 0;
    // Why band `band` is not drawn, said over the plot and in the description while
    // the band is asked for and cannot be drawn; an empty note says nothing.
    virtual bool setBandNote(int band, const QString& note) = 0;
    // Part of the title, "name = value unit"; parts stand in the order of their numbers.
    virtual void setTitleValue(int part, const QString& name, double value,
                               const QString& unit) = 0;
    // The read-outs that show the values at the cursor, marked while they are
    // left from the previous chart.
    virtual void setCursorReadouts(std::vector<QPointer<QWidget>> readouts) = 0;
    // Controls of the cursor read-out for the traces under `key` (one letter
    // or digit): shown while those traces are, once the cursor read-outs are.
    // Each key has its own; a second call for a key replaces its controls.
    virtual void setTraceReadouts(const QString& key, std::vector<QPointer<QWidget>> controls) = 0;

    // A key of this graph beyond the run-time's fixed ones, and what it does.
    struct KeyHelp
    {
        QString key;
        QString what;
    };
    // The layout's keys, then each plotted trace's key with its label, once each.
    virtual std::vector<KeyHelp> keyHelp() const = 0;

    // For assistive technology.
    virtual QString cursorSummary() const = 0;
    // The title of the axis the values rise on, "Reactance", which the graph
    // draws beside its plot and which labels it.
    virtual QString valueAxisTitle() const = 0;
    virtual int cursorPositionForAccess() const = 0;
    virtual void moveCursorByAccess(int index) = 0;
    virtual int pointCount() const = 0;

    // Sized in lines of text, so the chart opens readable at any screen scale;
    // the smallest leaves the plot itself some twenty lines by fifteen. The
    // graph's place in its panel has these sizes before the graph is made.
    static QSize SizeInLines(int line) { return {52 * line, 30 * line}; }
    static QSize MinimumSizeInLines(int line) { return {30 * line, 24 * line}; }
};

// Makes a graph control's widget as a child of parent; what the chart module offers.
using GraphMaker = GraphApi* (*)(const ControlDesc& desc, const GraphKind& kind, QWidget* parent);
