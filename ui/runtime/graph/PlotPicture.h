#pragma once

#include <map>

#include <QPixmap>
#include <QRect>
#include <QRegion>

class QGraphicsItem;
class QGraphicsView;
class QPaintEvent;
class QPainter;

// A picture of the chart without what a cursor move changes, so that a move
// repaints its strips from the picture and draws only the cursor, markers,
// hint and note over it, whatever the number of points the traces have. Those
// are the chart's children from liveZ up; everything under them is in the
// picture. A repaint that reaches beyond anywhere they have been means that
// something under them changed, and the picture is made again; what changes
// under them without reaching beyond (the traces, the view, the plot's size,
// the colours) the graph says. The picture is
// first made when the cursor first moves, so a chart only looked at costs no
// memory for it.
class PlotPicture
{
  public:
    PlotPicture(QGraphicsView& view, QGraphicsItem& chart, double liveZ);

    // Paints event's region of the view from the picture; false when the view
    // should paint itself, as it does before the first cursor move.
    bool paint(const QPaintEvent& event);
    // Something under the cursor changed without repainting beyond it.
    void invalidate() { valid_ = false; }
    // The cursor moved: from now on a move is painted from the picture.
    void engage() { engaged_ = true; }
    bool holds() const { return !picture_.isNull(); }

  private:
    // Where each live item shown now is drawn, with room for antialiasing.
    std::map<const QGraphicsItem*, QRect> livePlaces() const;
    void render();
    void paintLive(QPainter& painter, QGraphicsItem& item) const;
    void setLiveShown(bool shown);

    QGraphicsView& view_;
    QGraphicsItem& chart_;
    double liveZ_;
    QPixmap picture_;
    std::map<const QGraphicsItem*, QRect> livePainted_; // at the last paint
    QRegion livedIn_;                                   // every place a live item has had
    bool valid_ = false;
    bool engaged_ = false;
};
