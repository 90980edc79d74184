#pragma once

#include <vector>

#include <QChartView>
#include <QColor>
#include <QString>

#include "Control.h"
#include "LayoutDescription.h"

class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QLogValueAxis;

// Traces of y against x on logarithmic axes, with one cursor that snaps to the
// sweep points. Only finite, positive points reach the chart; the caller's
// arrays are kept whole so that cursor indices always refer to them.
class GraphControl : public QChartView, public Control {
public:
    GraphControl(const ControlDesc& desc, QWidget* parent);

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

    int traceCount() const { return static_cast<int>(traces_.size()); }
    QString traceLabel(int handle) const;
    std::vector<double> traceY(int handle) const;
    // The point the cursor is at, or -1 before anything was plotted.
    int cursorPosition() const;
    bool cursorLineShown() const;
    int cursorMarkersShown() const;
    // The note shown instead of lines, empty when there is none.
    QString note() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Trace {
        int handle = 0;
        QString label;
        QColor colour;
        std::vector<double> x, y;
        std::vector<QLineSeries*> segments; // the first one carries the legend entry
    };
    struct PooledSeries {
        QLineSeries* series = nullptr;
        bool busy = false;
    };
    struct LogRange {
        double lo = 1.0, hi = 10.0;
        double base = 10.0;
    };

    QPointF chartPoint(QPointF viewportPosition) const;
    const Trace* findTrace(int handle) const;
    QLineSeries* acquireSeries();
    void releaseSegments(Trace& trace);
    void trimPool();
    void showLegendEntry(const Trace& trace);
    void updateRanges();
    static void applyRange(QLogValueAxis& axis, const LogRange& range);
    bool moveCursorTo(int index);
    int nearestIndex(double chartX) const;
    void updateCursorGraphics();
    void updateNote();
    void updateDescription();

    QLogValueAxis* xAxis_ = nullptr;
    QLogValueAxis* yAxis_ = nullptr;
    QGraphicsLineItem* cursorLine_ = nullptr;
    std::vector<QGraphicsEllipseItem*> cursorMarkers_; // one per trace, in trace order
    QGraphicsSimpleTextItem* note_ = nullptr;
    std::vector<PooledSeries> pool_; // in the chart's series order, which the legend follows
    std::vector<Trace> traces_;      // in plot order
    LogRange xRange_, yRange_;
    int lastHandle_ = 0;
    int cursor_ = -1; // kept across replots; clamped to the first trace when read
    bool dragging_ = false;
};
