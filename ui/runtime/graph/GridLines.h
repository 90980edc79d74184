#pragma once

#include <vector>

#include <QColor>
#include <QGraphicsPathItem>
#include <QLineF>

// One family of grid lines (major or minor) as a single path, drawn with a
// one-pixel cosmetic pen and without antialiasing: the lines are parallel to
// the axes, so snapping them to whole pixels keeps them sharp, and one
// aliased path costs a fraction of as many antialiased line items.
class GridLines : public QGraphicsPathItem
{
  public:
    explicit GridLines(QGraphicsItem* parent);

    // Replaces the lines; the item is touched only when they change, so an
    // unchanged view repaints nothing of the grid beyond what else is dirty.
    void setLines(const std::vector<QLineF>& lines);
    void setColour(const QColor& colour);
    int count() const { return count_; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    int count_ = 0;
};
