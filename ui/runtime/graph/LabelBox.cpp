#include "LabelBox.h"

#include <cmath>

#include <QPainter>

void LabelBox::setUnderlay(std::vector<std::pair<QRectF, QColor>> underlay)
{
    if (underlay != underlay_) {
        underlay_ = std::move(underlay);
        update();
    }
}

void LabelBox::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QGraphicsRectItem::paint(painter, option, widget);
    const QRectF box = rect();
    for (const auto& [shaded, fill] : underlay_) {
        const QRectF part = mapRectFromParent(shaded) & box;
        if (!part.isEmpty()) {
            painter->fillRect(part, fill);
        }
    }
}

QPointF WholePixelsInside(const QRectF& box, const QRectF& area)
{
    auto along = [](double at, double size, double lo, double hi) {
        const double whole = std::round(at);
        if (at >= lo && whole < lo) {
            return std::ceil(lo);
        }
        if (at + size <= hi && whole + size > hi) {
            return std::floor(hi - size);
        }
        return whole;
    };
    return {along(box.left(), box.width(), area.left(), area.right()),
            along(box.top(), box.height(), area.top(), area.bottom())};
}

QSizeF WholePixels(const QSizeF& size)
{
    return {std::ceil(size.width()), std::ceil(size.height())};
}
