#include "DashedLine.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPen>

namespace {

// The stroker holds coordinates in 26.6 fixed point.
double FixedPoint(double v)
{
    return std::trunc(v * 64) / 64;
}

// Where the cut dashes are known to give Qt's own pixels.
bool CutsAlike(const QPen& pen, const QPainter& painter, const QTransform& t)
{
    return (pen.style() == Qt::DashLine || pen.style() == Qt::DotLine) && pen.isCosmetic() &&
           (pen.widthF() == 0 || pen.widthF() == 1) && pen.dashOffset() == 0 &&
           painter.testRenderHint(QPainter::Antialiasing) && t.type() <= QTransform::TxScale;
}

} // namespace

std::vector<QLineF> VerticalDashes(double x, double top, double bottom, double dash, double gap)
{
    std::vector<QLineF> dashes;
    // The stroke reaches half a pixel beyond both ends; the pattern starts on
    // the row the start rounds to, halves rounding up, and its first row is
    // cut only where the start lies in the upper half of it.
    const double start = FixedPoint(top - 0.5);
    const double end = FixedPoint(bottom + 0.5);
    const double firstRow = std::ceil(start - 0.5);
    const double from = std::max(start, firstRow);
    for (double row = firstRow; row < end; row += dash + gap) {
        const double a = std::max(from, row);
        const double b = std::min(row + dash, end);
        if (b > a) {
            dashes.emplace_back(x, a, x, b);
        }
    }
    return dashes;
}

void DashedLine::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QTransform through = painter->deviceTransform();
    const QLineF device = through.map(line());
    // The pattern runs from the line's start, so one drawn upwards is Qt's.
    if (!CutsAlike(pen(), *painter, through) || device.x1() != device.x2() ||
        device.y1() > device.y2()) {
        QGraphicsLineItem::paint(painter, option, widget);
        return;
    }
    if (device != cutFor_ || through != cutThrough_) {
        const QTransform back = through.inverted();
        dashes_.clear();
        // Qt's patterns at width 1: four pixels on and two off, or one and two.
        const QList<qreal> pattern = pen().dashPattern();
        for (const QLineF& dash :
             VerticalDashes(device.x1(), device.y1(), device.y2(), pattern[0], pattern[1])) {
            dashes_.push_back(back.map(dash));
        }
        cutFor_ = device;
        cutThrough_ = through;
    }
    QPen solid = pen();
    solid.setStyle(Qt::SolidLine);
    solid.setCapStyle(Qt::FlatCap);
    painter->setPen(solid);
    painter->drawLines(dashes_.data(), static_cast<int>(dashes_.size()));
}
