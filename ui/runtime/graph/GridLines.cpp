#include "GridLines.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStyleOptionGraphicsItem>

GridLines::GridLines(QGraphicsItem* parent) : QGraphicsPathItem(parent)
{
    setColour(Qt::gray);
}

void GridLines::setLines(const std::vector<QLineF>& lines)
{
    QPainterPath path;
    for (const QLineF& line : lines) {
        path.moveTo(line.p1());
        path.lineTo(line.p2());
    }
    count_ = static_cast<int>(lines.size());
    if (path != this->path()) {
        setPath(path);
    }
}

void GridLines::setColour(const QColor& colour)
{
    QPen pen(colour, 1.0);
    pen.setCosmetic(true);
    if (pen != this->pen()) {
        setPen(pen);
    }
}

void GridLines::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Without the selection frame the base class would add; grid lines are never selected.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(pen());
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path());
    painter->restore();
}
