#include "LegendEntryItem.h"

#include <cmath>

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {

// In ems of the font: the swatch's size and the room between it and the name.
constexpr double kSwatchWidth = 1.4;
constexpr double kSwatchHeight = 0.7;
constexpr double kSwatchGap = 0.4;
constexpr double kLineOn = 3;  // pixels: a trace's swatch while it is shown
constexpr double kLineOff = 1; // and while it is hidden

} // namespace

LegendEntryItem::LegendEntryItem(QGraphicsItem* parent,
                                 std::function<void(const LegendClick&)> onClick)
    : QGraphicsItem(parent), onClick_(std::move(onClick))
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void LegendEntryItem::set(const LegendEntry& entry, const Look& look, const QFont& font,
                          const QSizeF& size)
{
    const bool sameLook = entry.name == entry_.name && entry.band == entry_.band &&
                          entry.on == entry_.on && look.label == look_.label &&
                          look.swatch == look_.swatch && look.edge == look_.edge && font == font_;
    if (size != size_) {
        prepareGeometryChange();
        size_ = size;
    } else if (sameLook) {
        entry_ = entry; // a new handle for the same thing: nothing to repaint
        return;
    }
    entry_ = entry;
    look_ = look;
    font_ = font;
    update();
}

void LegendEntryItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double em = QFontMetricsF(font_).height();
    // On whole pixels, with pens in the chart's own pixels on half pixels, so
    // that the swatch is as crisp at a scale of 2 or 3 as at 1.
    const QRectF swatch(0, std::round((size_.height() - kSwatchHeight * em) / 2),
                        std::round(kSwatchWidth * em), std::round(kSwatchHeight * em));
    if (entry_.band != 0) {
        painter->setPen(QPen(look_.edge, 1));
        painter->setBrush(look_.swatch.isValid() ? QBrush(look_.swatch) : Qt::NoBrush);
        painter->drawRect(swatch.adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        QPen pen(look_.edge, entry_.on ? kLineOn : kLineOff);
        pen.setCapStyle(Qt::FlatCap);
        painter->setPen(pen);
        const double y = std::floor(swatch.center().y()) + 0.5;
        painter->drawLine(QLineF(swatch.left(), y, swatch.right(), y));
    }
    painter->setFont(font_);
    painter->setPen(look_.label);
    const QRectF text(swatch.width() + kSwatchGap * em, 0,
                      size_.width() - swatch.width() - kSwatchGap * em, size_.height());
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, entry_.name);
}

void LegendEntryItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
}

void LegendEntryItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (boundingRect().contains(event->pos()) && onClick_) {
        onClick_(LegendClick{entry_.trace, entry_.band});
    }
}

double LegendEntryWidth(const QString& name, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const double em = metrics.height();
    return std::round(kSwatchWidth * em) + kSwatchGap * em +
           std::ceil(metrics.horizontalAdvance(name));
}
