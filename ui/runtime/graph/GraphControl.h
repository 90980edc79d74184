#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QChartView>
#include <QPointer>
#include <QString>

#include "AxisFrame.h"
#include "ChangeCount.h"
#include "ChartTitle.h"
#include "GraphApi.h"
#include "GraphInput.h"
#include "GraphKind.h"
#include "GraphToggles.h"
#include "LayoutDescription.h"
#include "TracePoints.h"

struct GraphWords;
struct LegendClick;

class GraphContents;

// Traces of y against x on logarithmic axes, with one cursor that snaps to the
// sweep points, labelled markers and bands, traces shown on request, zoom and
// pan, and copy to the clipboard. Changes to the traces reach the chart in one
// step at the next event pass, ahead of the repaint they cause. The chart's
// parts are made when the graph is first shown or first given something to
// draw, so a panel loaded hidden costs little until then.
//
// A graph whose layout binds a span callback is free: its view goes anywhere
// in x, and each change of the x span is reported there once per event pass,
// for the program to draw its traces anew over it. Traces replaced while that
// callback runs are the same chart seen anew: the cursor keeps its frequency,
// and read-outs that were the chart's stay so, written again for the point.
class GraphControl : public QChartView, public GraphApi
{
  public:
    GraphControl(const ControlDesc& desc, const GraphKind& kind, QWidget* parent);
    ~GraphControl() override;

    QWidget* widget() override { return this; }

    // Draws y against x in colour 0xRRGGBB; returns the trace's handle, never
    // 0 and never reused, or 0 when the arrays are missing or empty.
    int plot(const double* x, const double* y, int count, int colour) override;
    bool deletePlot(int handle) override;
    bool setPlotLabel(int handle, const QString& label) override;
    bool setPlotColumn(int handle, const QString& column) override;
    bool setPlotQuantity(int handle, const QString& quantity) override;
    bool setPlotKey(int handle, const QString& key) override;
    bool setPlotSide(int handle, bool side) override;
    // Only cursor 1 exists; false while no trace is plotted.
    bool cursorIndex(int cursor, int& plotHandle, int& index) const override;
    std::optional<Span> span() const override;
    // Places the cursor without reporting; false when index is not a point.
    bool setCursorPosition(int index);
    // A vertical line at x named "name = x unit"; hidden while x is not a
    // finite value inside the plotted x range.
    bool setMarker(int marker, double x, const QString& name) override;
    bool setBand(int band, double lo, double hi, const QString& name) override;
    bool setBandValue(int band, int part, double value, const QString& unit) override;
    bool setBandNote(int band, const QString& note) override;
    // Part of the title, "name = value unit"; parts stand in the order of their numbers.
    void setTitleValue(int part, const QString& name, double value, const QString& unit) override;
    QString title() const { return title_.text(); }
    // The read-outs that show the values at the cursor, marked while they are
    // left from the previous chart.
    void setCursorReadouts(std::vector<QPointer<QWidget>> readouts) override;
    void setTraceReadouts(const QString& key, std::vector<QPointer<QWidget>> controls) override;

    // The picture and the traces as text, both on the clipboard.
    void copyToClipboard();

    // For assistive technology.
    std::vector<KeyHelp> keyHelp() const override;
    QString cursorSummary() const override;
    QString valueAxisTitle() const override;
    int cursorPositionForAccess() const override { return cursorPosition(); }
    void moveCursorByAccess(int index) override;
    int pointCount() const override;

    QSize sizeHint() const override { return SizeInLines(fontMetrics().height()); }
    // As the lines of text give it, or as wide as the legend's widest entry needs.
    QSize minimumSizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawItems(QPainter* painter, int count, QGraphicsItem* items[],
                   const QStyleOptionGraphicsItem options[]) override;

  private:
    // The traces and what the chart is drawn with, made on the first call.
    GraphContents& contents();
    bool built() const { return contents_ != nullptr; }
    void scheduleSync();
    void sync();
    // The traces' series and the legend's entries for what is shown now.
    void showTraces();
    void fitLegend();
    void arrange();
    void applyColours();
    // The markers' names and the stale hint, clear of each other and of the
    // cursor's and markers' lines, inside the plot.
    void placeLabels();
    // What the input needs of the graph now, and what it asks done.
    GraphInputState inputState();
    // Does what the user asked for, and says it.
    void perform(const GraphRequest& request);
    void act(const GraphRequest& request);
    // The user's move; a point the cursor is at already is a move only after
    // its sweep was drawn anew.
    bool moveCursorTo(int index, bool sweepChanged = false);
    void cursorMoved();
    // The program writes the read-outs for the cursor's point.
    void writeReadouts();
    // The traces are a chart drawn again: with remap, as a sweep drawn anew,
    // the cursor to the point nearest the frequency it was at; read-outs
    // that were the chart's are then written for the cursor's point.
    void followCursor(bool remap);
    // What the traces being replaced were, taken before the first goes.
    void noteReplacement();
    // The x extent markers and bands are drawn against: the view's for a free
    // graph, the traces' otherwise; and for the legend, where a free graph's
    // view can reach.
    PositiveExtent reach() const;
    PositiveExtent legendReach() const;
    // The x span in view changed: the span callback hears of it at the next pass.
    void spanChanged();
    // Before a change of view: true when the program will draw the new span
    // anew, the series then emptied and the arranging left to that drawing.
    bool awaitNewSweep();
    void arrangeUnlessAnew(bool anew);
    // Tells the span callback now, and takes what it plotted.
    void reportSpan();
    void snapToMarker();
    void frameMarker();
    QPointF chartPoint(QPointF viewportPosition) const;
    void updateNote();
    // The trace read-outs shown or hidden with their traces and the cursor read-outs.
    void showTraceReadouts();
    void updateDescription();
    // Shows or hides what a key or a click on a legend entry stands for.
    void toggled(GraphToggles::Target target);
    // Says what a toggle showed or hid, from which traces were shown before it.
    void speakShown(GraphToggles::Target target, const std::vector<bool>& shownBefore);
    void legendClicked(const LegendClick& click);
    // The axes and the legend after what is shown has changed.
    void refitShown();
    // What the graph's words are made from, as it holds it now, for a chart
    // drawn for drawnFor, its title.
    GraphWords words(const QString& drawnFor) const;
    // The point the cursor is at, or -1 before anything was plotted.
    int cursorPosition() const;

    QString xColumn_;
    double yMargin_;
    bool free_;
    int snapMarker_;
    int frameBand_;
    QString snapMarkerName_;
    AxisText xText_, yText_; // for the axes, when they are made
    SideAxisText sideText_;
    GraphToggles toggles_;
    GraphInput input_;
    ChangeCount changes_; // of what the plot's picture shows; outlives the parts
    ChartTitle title_;
    std::vector<QPointer<QWidget>> cursorReadouts_;
    // Under each trace key, the controls of the cursor read-out shown with its traces.
    std::vector<std::pair<int, std::vector<QPointer<QWidget>>>> traceReadouts_;
    std::unique_ptr<GraphContents> contents_; // also a child of this, for what reads the graph
    // The first sweep of the chart the program last wrote the read-outs on,
    // and the x of the point it wrote them for.
    TracePoints readoutsFor_;
    double readoutsX_ = 0;
    bool readoutsTrue_ = false;     // readoutsFor_ is the chart drawn now
    TracePoints chartFirst_;        // the chart's first sweep, which its later sweeps share
    bool sweepIsFirst_ = true;      // the traces are a chart's first sweep, not drawn anew
    bool announceNewChart_ = false; // until the cursor first moves on it
    bool syncPosted_ = false;
    int legendNeed_ = 0;    // the width the legend's widest entry takes
    bool newChart_ = false; // traces were added since the last sync
    struct Replaced
    {
        std::optional<double> cursorX; // where the cursor was on them
        bool firstSweep;
    };
    std::optional<Replaced> replaced_; // since the last sync
    bool spanPosted_ = false;
    bool resampling_ = false;         // inside the span callback
    bool firstViewAsked_ = true;      // the view is the chart's first, as drawn or asked for again
    std::vector<KeyHelp> layoutKeys_; // what the layout's own keys do
};

// The graph maker that the chart module hands out, and that programs linking
// the graph in use directly.
GraphApi* MakeGraphControl(const ControlDesc& desc, const GraphKind& kind, QWidget* parent);
