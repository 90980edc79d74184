#pragma once

#include <utility>
#include <vector>

#include <QColor>
#include <QGraphicsRectItem>
#include <QRectF>

// A label's box over the plot: of the plot's colour, so that no grid line runs
// through its letters, and showing the shaded bands it lies on as they are,
// so that it cuts no notch out of them.
class LabelBox : public QGraphicsRectItem
{
  public:
    explicit LabelBox(QGraphicsItem* parent) : QGraphicsRectItem(parent) {}

    // The bands' rectangles, in the parent's coordinates, with their fills.
    void setUnderlay(std::vector<std::pair<QRectF, QColor>> underlay);
    const std::vector<std::pair<QRectF, QColor>>& underlay() const { return underlay_; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    std::vector<std::pair<QRectF, QColor>> underlay_;
};

// Where a box placed at `box` goes on whole pixels, so that its edges blend
// with nothing under them, still inside `area` where it was.
QPointF WholePixelsInside(const QRectF& box, const QRectF& area);
// A box's size in whole pixels, rounded up.
QSizeF WholePixels(const QSizeF& size);
