/*
 * Draws a set of lines as one scene item: setLines and setColour pass on only real changes, and
 * paint fills upright and level lines from the kept list as thin rectangles instead of stroking
 * the path.
 */
#include "GridLines.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStyleOptionGraphicsItem>

GridLines::GridLines(QGraphicsItem* parent) : QGraphicsPathItem(parent)
{
    // colour_ starts as an invalid QColor, so gray counts as a change and the pen gets set.
    setColour(Qt::gray);
}

void GridLines::setLines(const std::vector<QLineF>& lines)
{
    if (lines == lines_) {
        return;
    }
    lines_ = lines;
    // The path gives the item its bounds, and the scene its region to repaint.
    QPainterPath path;
    for (const QLineF& line : lines) {
        path.moveTo(line.p1());
        path.lineTo(line.p2());
    }
    setPath(path);
}

void GridLines::setColour(const QColor& colour)
{
    if (colour != colour_) {
        colour_ = colour;
        QPen pen(colour, 1.0);
        pen.setCosmetic(true);
        setPen(pen);
    }
}

void GridLines::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(pen());
    for (const QLineF& line : lines_) {
        if (line.x1() == line.x2()) {
            const double top = std::min(line.y1(), line.y2());
            // A line at x 10 from y 0 to 20 fills x 9.5 to 10.5 and y -0.5 to 20.5, covering both
            // end points whichever comes first.
            painter->fillRect(QRectF(line.x1() - 0.5, top - 0.5, 1, std::abs(line.dy()) + 1),
                              colour_);
        } else if (line.y1() == line.y2()) {
            const double left = std::min(line.x1(), line.x2());
            painter->fillRect(QRectF(left - 0.5, line.y1() - 0.5, std::abs(line.dx()) + 1, 1),
                              colour_);
        } else {
            painter->drawLine(line);
        }
    }
    painter->restore();
}
