#pragma once

#include <vector>

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QSizeF>
#include <QString>

class LabelBox;
class QGraphicsItem;
class QGraphicsSimpleTextItem;
class QRectF;
class QWidget;

// The read-outs that show a graph's cursor values, marked as the previous
// chart's from the moment its traces are replaced until the cursor moves
// again: their text dimmed, and one hint in their tooltip and accessible
// description, over the plot and in the graph's description. Only read-outs
// on show are marked; one still hidden has no chart's values to keep.
class StaleReadouts
{
  public:
    // The hint over the plot is drawn as a child of chart; readouts, the
    // graph's own list, outlives this.
    StaleReadouts(const std::vector<QPointer<QWidget>>& readouts, QGraphicsItem& chart);

    // Marked with the hint to move the cursor, or, where the chart draws
    // nothing to move it on, with what the read-outs are alone.
    void markStale(bool cursorMoves = true);
    void markFresh();
    // Whether the read-outs are stale and any of them is shown, so that a hint
    // about them means something.
    bool worthSaying() const;

    // The hint over the plot, at the bottom of plotArea, shown while worth
    // saying about a graph that draws something.
    void placeHint(const QRectF& plotArea, bool plotted);
    void setHintColours(const QColor& plot, const QColor& text);
    const LabelBox& hintItem() const { return *hint_; }
    LabelBox& hintItem() { return *hint_; }
    // The hint's box on one to four lines, widest first, and the shape to show.
    std::vector<QSizeF> hintSizes();
    void setHintShape(int shape);

    static QString Hint();
    static QString HintWithoutCursor();

  private:
    struct Saved
    {
        QPointer<QWidget> widget;
        QPalette palette;
        QString toolTip;
        QString description;
    };

    const std::vector<QPointer<QWidget>>& readouts_;
    LabelBox* hint_;                    // owned by the chart
    QGraphicsSimpleTextItem* hintText_; // owned by hint_
    std::vector<Saved> saved_;
    std::vector<QSizeF> sizes_; // of the hint's shapes in sizesFont_
    QFont sizesFont_;
    bool stale_ = false;
    QString marked_; // the hint the read-outs are marked with
};

// Text dimmed from the palette's text colour towards its base, still readable
// on that base (a contrast of at least 4.5:1).
QColor DimmedText(const QPalette& palette);
