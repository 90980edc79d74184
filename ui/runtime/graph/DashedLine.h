#pragma once

#include <vector>

#include <QGraphicsLineItem>
#include <QLineF>
#include <QTransform>

// A vertical line, drawn downwards with a thin cosmetic dashed or dotted pen,
// drawn as its dashes cut in advance and stroked solid: the same pixels as
// Qt's dashed stroke, which costs far more and grows faster than the line's
// length. Any other line, pen or transform is drawn by Qt as usual.
class DashedLine : public QGraphicsLineItem
{
  public:
    explicit DashedLine(QGraphicsItem* parent) : QGraphicsLineItem(parent) {}

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    QLineF cutFor_;         // the line in device pixels the dashes were cut for
    QTransform cutThrough_; // and the transform that took it there
    std::vector<QLineF> dashes_;
};

// The dashes, in device pixels, that Qt's cosmetic antialiased stroke of the
// pattern `dash` pixels on, `gap` off draws of a vertical line from top to
// bottom: rows of whole pixels, cut short only where the line ends.
std::vector<QLineF> VerticalDashes(double x, double top, double bottom, double dash, double gap);
