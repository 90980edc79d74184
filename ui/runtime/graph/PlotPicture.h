#pragma once

#include <QPixmap>
#include <QRectF>

class QGraphicsItem;
class QGraphicsView;
class QPainter;

// A picture of the chart without what a cursor move changes, painted as the
// view's background, so that a move repaints its strips from the picture and
// the scene draws only the cursor, markers, hint and note over it, whatever
// the number of points the traces have. Those are the chart's children from
// liveZ up; once the cursor has first moved, everything under them is drawn
// only into the picture, so that what changes there repaints nothing by
// itself: the graph says when it changed (the traces, the view, the plot's
// size, the colours, the title), and the picture is made again at once and
// what differs from the one before is repainted.
class PlotPicture
{
  public:
    PlotPicture(QGraphicsView& view, QGraphicsItem& chart, double liveZ);

    // Paints the picture under rect's part of the view; false when the view
    // should paint its background itself, as before the first cursor move.
    bool paintBackground(QPainter& painter);
    void invalidate();
    // The cursor moved: from now on the chart under the live items is a picture.
    void engage();
    bool holds() const { return !picture_.isNull(); }

  private:
    // Takes any item under the live ones out of the view's drawing; true when
    // there was one not taken out yet, which the picture lacks.
    bool takeOutNewItems();
    void setDrawn(QGraphicsItem& item, bool drawn);
    void render();
    void refresh();

    QGraphicsView& view_;
    QGraphicsItem& chart_;
    double liveZ_;
    QPixmap picture_;
    bool valid_ = false;
    bool engaged_ = false;
    bool refreshPosted_ = false;
};
