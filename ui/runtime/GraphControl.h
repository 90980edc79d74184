#pragma once

#include <vector>

#include <QChartView>
#include <QColor>
#include <QString>

#include "Control.h"
#include "LayoutDescription.h"
#include "controls/GraphKind.h"

class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QLogValueAxis;

// Traces of y against x on logarithmic axes, with one cursor that snaps to the
// sweep points. Only finite, positive points reach the chart; the caller's
// arrays are kept whole so that cursor indices always refer to them. Changes to
// the traces reach the chart in one step at the next event pass, ahead of the
// repaint they cause.
class GraphControl : public QChartView, public Control
{
  public:
    GraphControl(const ControlDesc& desc, const GraphKind& kind, QWidget* parent);

    QWidget* widget() override { return this; }

    // Draws y against x in colour 0xRRGGBB; returns the trace's handle, never
    // 0 and never reused, or 0 when the arrays are missing or empty.
    int plot(const double* x, const double* y, int count, int colour);
    bool deletePlot(int handle);
    bool setPlotLabel(int handle, const QString& label);
    // Only cursor 1 exists; false while no trace is plotted.
    bool cursorIndex(int cursor, int& plotHandle, int& index) const;
    // Places the cursor without reporting; false when index is not a point.
    bool setCursorPosition(int index);

    // Sized in lines of text, so the chart opens readable at any screen scale.
    QSize sizeHint() const override
    {
        const int line = fontMetrics().height();
        return {52 * line, 30 * line};
    }
    QSize minimumSizeHint() const override
    {
        const int line = fontMetrics().height();
        return {24 * line, 14 * line};
    }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    friend class GraphInspector; // what tests read of the traces and the cursor

    struct Trace
    {
        int handle = 0;
        QString label;
        QColor colour;
        std::vector<double> x, y;
        int drawablePoints = 0;
    };
    // A series of the chart and what it shows: run `run` of the trace `handle`,
    // or nothing when handle is 0. A trace's data never changes, so equal
    // (handle, run) means equal points.
    struct Slot
    {
        QLineSeries* series = nullptr;
        int handle = 0;
        int run = -1;
        QColor colour;
        QString name;
        bool inLegend = false;
    };
    struct LogRange
    {
        double lo = 1.0, hi = 10.0;
        double base = 10.0;
        bool operator==(const LogRange&) const = default;
    };

    void scheduleSync();
    void sync();
    Slot& slot(std::size_t index);
    void computeRanges(LogRange& x, LogRange& y) const;
    static void applyRange(QLogValueAxis& axis, const LogRange& range);
    bool moveCursorTo(int index);
    QPointF chartPoint(QPointF viewportPosition) const;
    int nearestIndex(double chartX) const;
    void updateCursorGraphics();
    void updateNote();
    void updateDescription();
    bool anythingDrawable() const;
    // The point the cursor is at, or -1 before anything was plotted.
    int cursorPosition() const;

    QLogValueAxis* xAxis_ = nullptr;
    QLogValueAxis* yAxis_ = nullptr;
    QGraphicsLineItem* cursorLine_ = nullptr;
    std::vector<QGraphicsEllipseItem*> cursorMarkers_; // one per trace, in trace order
    QGraphicsSimpleTextItem* note_ = nullptr;
    std::vector<Slot> slots_;   // in the chart's series order, which the legend follows
    std::vector<Trace> traces_; // in plot order
    LogRange xRange_, yRange_;  // as the axes show them
    int lastHandle_ = 0;
    int cursor_ = -1; // kept across replots; clamped to the first trace when read
    bool syncPosted_ = false;
    bool dragging_ = false;
};
