#pragma once

#include <cstdint>

#include <QImage>
#include <QObject>
#include <QRegion>

#include "ChangeCount.h"

class QGraphicsItem;
class QGraphicsView;
class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;

// A picture of the chart without what a cursor move changes, painted as the
// view's background, so that a move repaints its strips from the picture and
// the scene draws only the cursor, markers, hint and note over it, whatever
// the number of points the traces have. Those are the chart's children from
// liveZ up; once the cursor has first moved, everything under them is drawn
// only into the picture, so that what changes there repaints nothing by
// itself. Every change that can alter the picture (the traces, the view, the
// plot's size, the colours, the title, the bands) bumps the graph's change
// count; the picture is made again when the count differs from the one it
// was made at, at once after the change and at the latest when it is painted,
// and what differs from the picture before is repainted. After a change of
// everything what the picture would hold is drawn straight on the screen
// instead, and the picture made when that is there, which spares the user
// both its making and its copy on the way. Two pictures are kept and made in
// turn, so that making one again takes no new memory.
class PlotPicture
{
  public:
    // The view, the chart and the count outlive the picture.
    PlotPicture(QGraphicsView& view, QGraphicsItem& chart, double liveZ, ChangeCount& changes);
    ~PlotPicture();
    PlotPicture(const PlotPicture&) = delete;
    PlotPicture& operator=(const PlotPicture&) = delete;

    // Paints the picture under rect's part of the view; false when the view
    // should paint its background itself, as before the first cursor move.
    bool paintBackground(QPainter& painter);
    // The cursor moved: from now on the chart under the live items is a picture.
    void engage();
    // The view's drawing of items, which while what the picture holds is
    // drawn draws those under the live ones and no other; false when the view
    // should draw them itself.
    bool drawItems(QPainter& painter, int count, QGraphicsItem* const items[],
                   const QStyleOptionGraphicsItem options[], QWidget* widget) const;

  private:
    // Takes the picture's posted events: the picture is no object of Qt's, so
    // that it can stand among the graph's parts as they are.
    class Refresher : public QObject
    {
      public:
        explicit Refresher(PlotPicture& picture) : picture_(picture) {}

      protected:
        bool event(QEvent* event) override;

      private:
        PlotPicture& picture_;
    };

    // Whether the picture shows the chart as the count says it stands.
    bool current() const;
    // After a change: the picture is made again once what is on its way is done.
    void changed();
    // Takes any item under the live ones out of the view's drawing; true when
    // there was one not taken out yet, which the picture lacks.
    bool takeOutNewItems();
    // The item and its children, those not taken out yet.
    bool takeOut(QGraphicsItem& item);
    // Draws what the picture holds with painter, on the viewport's coordinates.
    void renderOn(QPainter& painter);
    // Makes the picture again; returns where it differs from the one before,
    // in the viewport's coordinates.
    QRegion render();
    void refresh();
    // After the view was painted straight: the picture, made for what it shows.
    void catchUp();

    QGraphicsView& view_;
    QGraphicsItem& chart_;
    double liveZ_;
    ChangeCount& changes_;
    QImage picture_;
    QImage spare_;             // the picture before, whose memory the next one takes
    std::uint64_t madeAt_ = 0; // the count the picture was made at
    bool engaged_ = false;
    bool rendering_ = false;
    // Everything changed: the next paint draws what the picture would hold
    // straight on the screen, and the picture is made after it, or by the
    // paint after it at the latest.
    bool straight_ = false;
    bool straightPainted_ = false;
    bool refreshPosted_ = false;
    bool refreshing_ = false; // laying out what is pending, before the picture is made
    Refresher refresher_;
};
