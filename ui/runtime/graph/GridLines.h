#pragma once

#include <vector>

#include <QColor>
#include <QGraphicsPathItem>
#include <QLineF>

// One family of grid lines (major or minor) as one item. The lines are
// parallel to the axes and opaque, so each is filled as a rectangle one pixel
// wide, snapped to whole pixels: sharp, and a fraction of the cost of as many
// antialiased line items (or of stroking them pixel by pixel).
class GridLines : public QGraphicsPathItem
{
  public:
    explicit GridLines(QGraphicsItem* parent);

    // Replaces the lines; the item is touched only when they change, so an
    // unchanged view repaints nothing of the grid beyond what else is dirty.
    void setLines(const std::vector<QLineF>& lines);
    void setColour(const QColor& colour);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    std::vector<QLineF> lines_;
    QColor colour_;
};
