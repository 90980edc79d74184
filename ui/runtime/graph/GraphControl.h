#pragma once

#include <memory>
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
    bool setPlotKey(int handle, const QString& key) override;
    // Only cursor 1 exists; false while no trace is plotted.
    bool cursorIndex(int cursor, int& plotHandle, int& index) const override;
    // Places the cursor without reporting; false when index is not a point.
    bool setCursorPosition(int index);
    // A vertical line at x named "name = x unit"; hidden while x is not a
    // finite value inside the plotted x range.
    bool setMarker(int marker, double x, const QString& name) override;
    bool setBand(int band, double lo, double hi, const QString& name) override;
    bool setBandNote(int band, const QString& note) override;
    // Part of the title, "name = value unit"; parts stand in the order of their numbers.
    void setTitleValue(int part, const QString& name, double value, const QString& unit) override;
    QString title() const { return title_.text(); }
    // The read-outs that show the values at the cursor, marked while they are
    // left from the previous chart.
    void setCursorReadouts(std::vector<QPointer<QWidget>> readouts) override;

    // The picture and the traces as text, both on the clipboard.
    void copyToClipboard();

    // For assistive technology.
    QString cursorSummary() const override;
    int cursorPositionForAccess() const override { return cursorPosition(); }
    void moveCursorByAccess(int index) override;
    int pointCount() const override;

    QSize sizeHint() const override { return SizeInLines(fontMetrics().height()); }
    QSize minimumSizeHint() const override { return MinimumSizeInLines(fontMetrics().height()); }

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
    void arrange();
    void applyColours();
    // The markers' names and the stale hint, clear of each other and of the
    // cursor's and markers' lines, inside the plot.
    void placeLabels();
    // What the input needs of the graph now, and what it asks done.
    GraphInputState inputState();
    void perform(const GraphRequest& request);
    bool moveCursorTo(int index);
    void cursorMoved();
    QPointF chartPoint(QPointF viewportPosition) const;
    void updateNote();
    void updateDescription();
    // Shows or hides what a key or a click on a legend entry stands for.
    void toggled(GraphToggles::Target target);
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
    int snapMarker_;
    QString snapMarkerName_;
    AxisText xText_, yText_; // for the axes, when they are made
    GraphToggles toggles_;
    GraphInput input_;
    ChangeCount changes_; // of what the plot's picture shows; outlives the parts
    ChartTitle title_;
    std::vector<QPointer<QWidget>> cursorReadouts_;
    std::unique_ptr<GraphContents> contents_; // also a child of this, for what reads the graph
    TracePoints readoutsFor_;       // the traces when the program last wrote the read-outs
    bool readoutsTrue_ = false;     // readoutsFor_ holds the traces drawn now
    bool announceNewChart_ = false; // until the cursor first moves on it
    bool syncPosted_ = false;
    bool newChart_ = false; // traces were added since the last sync
};

// The graph maker that the chart module hands out, and that programs linking
// the graph in use directly.
GraphApi* MakeGraphControl(const ControlDesc& desc, const GraphKind& kind, QWidget* parent);
