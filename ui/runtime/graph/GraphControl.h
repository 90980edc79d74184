#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QChartView>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "AxisFrame.h"
#include "GraphApi.h"
#include "GraphCursor.h"
#include "GraphKind.h"
#include "LayoutDescription.h"
#include "TracePoints.h"
#include "TraceStore.h"

struct GraphWords;
struct LegendClick;

class GraphBands;
class GraphMarkers;
class PlotPicture;
class QGraphicsSimpleTextItem;
class SeriesPool;
class StaleReadouts;

// Traces of y against x on logarithmic axes, with one cursor that snaps to the
// sweep points, labelled markers, zoom and pan, and copy to the clipboard.
// Changes to the traces reach the chart in one step at the next event pass,
// ahead of the repaint they cause. The axes, series, cursor and markers are
// built when the graph is first shown or first given something to draw, so a
// panel loaded hidden costs little until then.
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
    QString title() const;
    // The read-outs that show the values at the cursor, marked while they are
    // left from the previous chart.
    void setCursorReadouts(std::vector<QPointer<QWidget>> readouts) override;
    // Builds the chart's parts if they are not built yet.
    void ensureParts();

    // The picture and the traces as text, both on the clipboard.
    void copyToClipboard();

    // For assistive technology.
    QString cursorSummary() const override;
    int cursorPositionForAccess() const override { return cursorPosition(); }
    void moveCursorByAccess(int index) override;
    int pointCount() const override { return traces_.pointCount(); }

    QSize sizeHint() const override { return SizeInLines(fontMetrics().height()); }
    QSize minimumSizeHint() const override { return MinimumSizeInLines(fontMetrics().height()); }

  protected:
    bool event(QEvent* event) override;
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

  private:
    friend class GraphInspector; // what tests read of the parts

    void buildParts();
    bool built() const { return axes_ != nullptr; }
    void scheduleSync();
    void sync();
    void arrange();
    void applyColours();
    // The markers' names and the stale hint, clear of each other and of the
    // cursor's and markers' lines, inside the plot.
    void placeLabels();
    bool moveCursorTo(int index);
    void cursorMoved();
    // Moves the cursor to the point in view nearest chartX, as a click there does.
    void moveCursorNear(double chartX);
    QPointF chartPoint(QPointF viewportPosition) const;
    bool inPlot(QPointF chartPosition) const;
    void zoomX(double about, double factor);
    void zoomY(double about, double factor);
    // The x view given, and y fitted to what the traces show in it unless the
    // y axis was zoomed on its own.
    void setViewX(const LogSpan& x);
    void resetZoom();
    double narrowestX() const;
    void updateNote();
    void updateDescription();
    // Whether the trace at this place in the plot order is shown now: the
    // optional traces only while they are toggled on.
    bool shownAt(std::size_t position) const;
    void applyShown();
    // The optional traces or the bands, on a key or a click on a legend entry;
    // false for a key that toggles nothing.
    bool toggleByKey(int key);
    void legendClicked(const LegendClick& click);
    void toggleOptionalTraces();
    // The axes and the legend after what is shown has changed.
    void refitShown();
    // What the graph's words are made from, as it holds it now.
    GraphWords words(const QString& drawnFor) const;
    // The point the cursor is at, or -1 before anything was plotted.
    int cursorPosition() const { return built() ? cursor_->position(traces_) : -1; }

    QStringList columns_;
    double yMargin_;
    int snapKey_; // a Qt::Key; 0 when no key snaps the cursor to a marker
    int snapMarker_;
    QString snapMarkerName_;
    std::vector<int> optionalTraces_; // places in the plot order, from 1
    int optionalTracesKey_;           // a Qt::Key, or 0
    int bandsKey_;                    // a Qt::Key, or 0
    bool optionalShown_ = false;
    std::vector<QPointer<QWidget>> cursorReadouts_;
    AxisText xText_, yText_; // for the axes, when they are built
    TraceStore traces_;
    std::unique_ptr<AxisFrame> axes_;
    std::unique_ptr<SeriesPool> series_;
    std::unique_ptr<GraphCursor> cursor_;
    std::unique_ptr<GraphMarkers> markers_;
    std::unique_ptr<GraphBands> bands_;
    QGraphicsSimpleTextItem* note_ = nullptr;
    QString noteText_; // what the note says, before it is broken onto lines
    std::map<int, QString> titleParts_;
    std::unique_ptr<StaleReadouts> stale_;
    std::unique_ptr<PlotPicture> picture_;
    QRectF pictureArea_; // the plot and the view the picture was last made for
    LogSpan pictureViewX_, pictureViewY_;
    TracePoints readoutsFor_;       // the traces when the program last wrote the read-outs
    bool readoutsTrue_ = false;     // readoutsFor_ holds the traces drawn now
    bool announceNewChart_ = false; // until the cursor first moves on it
    bool syncPosted_ = false;
    bool newChart_ = false;     // traces were added since the last sync
    bool yZoomedAlone_ = false; // Ctrl+wheel set the y view; x zooms leave it
    bool dragging_ = false;
    bool panning_ = false;
    QPointF panFrom_;
    LogSpan panViewX_, panViewY_;
};

// The graph maker that the chart module hands out, and that programs linking
// the graph in use directly.
GraphApi* MakeGraphControl(const ControlDesc& desc, const GraphKind& kind, QWidget* parent);
