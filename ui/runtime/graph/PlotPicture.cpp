#include "PlotPicture.h"

#include <cstring>

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

// The view repaints an item's bounds a few pixels wider, for antialiasing.
constexpr int kRepaintMargin = 3;

// The rows of pixels that differ between two pictures of one size, each from
// its first to its last differing pixel, in the pictures' logical pixels.
QRegion Changed(const QImage& before, const QImage& after, qreal ratio)
{
    QRegion changed;
    if (before.size() != after.size() || before.format() != after.format()) {
        return QRect(QPoint(0, 0), after.deviceIndependentSize().toSize());
    }
    const int width = after.width();
    const qsizetype bytes = after.bytesPerLine();
    const int depth = after.depth() / 8;
    for (int y = 0; y < after.height(); ++y) {
        const uchar* a = before.constScanLine(y);
        const uchar* b = after.constScanLine(y);
        if (std::memcmp(a, b, static_cast<std::size_t>(bytes)) == 0) {
            continue;
        }
        int first = 0, last = width - 1;
        while (first < width && std::memcmp(a + first * depth, b + first * depth, depth) == 0) {
            ++first;
        }
        while (last > first && std::memcmp(a + last * depth, b + last * depth, depth) == 0) {
            --last;
        }
        const QRectF row(first / ratio, y / ratio, (last - first + 1) / ratio, 1 / ratio);
        changed += row.toAlignedRect();
    }
    return changed;
}

} // namespace

PlotPicture::PlotPicture(QGraphicsView& view, QGraphicsItem& chart, double liveZ)
    : view_(view), chart_(chart), liveZ_(liveZ)
{
}

std::map<const QGraphicsItem*, QRect> PlotPicture::livePlaces() const
{
    std::map<const QGraphicsItem*, QRect> places;
    for (QGraphicsItem* item : chart_.childItems()) {
        if (item->zValue() >= liveZ_ && item->isVisible()) {
            const QRect r = view_.mapFromScene(item->sceneBoundingRect()).boundingRect();
            places[item] =
                r.adjusted(-kRepaintMargin, -kRepaintMargin, kRepaintMargin, kRepaintMargin);
        }
    }
    return places;
}

bool PlotPicture::paint(const QPaintEvent& event)
{
    const std::map<const QGraphicsItem*, QRect> live = livePlaces();
    // Wherever the live items have stood: the scene repaints an item's place
    // as it last knew it, which may be older than the place this last drew it.
    for (const auto& [item, place] : live) {
        livedIn_ += place;
    }
    const QRegion& around = livedIn_;
    // The scene knows where it last drew an item, not where this drew it:
    // places this left are repainted next, where this repaint misses them.
    QRegion left;
    for (const auto& [item, place] : livePainted_) {
        const auto now = live.find(item);
        if (now == live.end() || now->second != place) {
            left += place;
        }
    }
    left -= event.region();
    livePainted_ = live;
    if (!engaged_) {
        return false;
    }
    QWidget& viewport = *view_.viewport();
    const qreal ratio = viewport.devicePixelRatioF();
    const bool sameSize =
        picture_.size() == viewport.size() * ratio && picture_.devicePixelRatio() == ratio;
    if (!valid_ || !sameSize || !(event.region() - around).isEmpty()) {
        const QImage before = sameSize ? picture_.toImage() : QImage();
        render();
        // The screen holds the old picture outside this repaint, and the scene
        // knows nothing of where this drew: what the new one changed there is
        // repainted next.
        if (!before.isNull()) {
            left += Changed(before, picture_.toImage(), ratio);
        }
        left -= event.region();
    }
    QPainter painter(&viewport);
    painter.setClipRegion(event.region());
    painter.drawPixmap(0, 0, picture_);
    painter.setRenderHints(view_.renderHints());
    for (QGraphicsItem* item : chart_.childItems()) {
        const auto place = live.find(item);
        if (place != live.end() && event.region().intersects(place->second)) {
            paintLive(painter, *item);
        }
    }
    if (!left.isEmpty()) {
        viewport.update(left);
    }
    return true;
}

void PlotPicture::render()
{
    QWidget& viewport = *view_.viewport();
    const qreal ratio = viewport.devicePixelRatioF();
    picture_ = QPixmap(viewport.size() * ratio);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(viewport.palette().color(viewport.backgroundRole()));
    // Drawn without the live items; they are drawn over it at every repaint.
    setLiveShown(false);
    QPainter painter(&picture_);
    painter.setRenderHints(view_.renderHints());
    view_.render(&painter, QRectF(QPointF(0, 0), QSizeF(viewport.size())), viewport.rect());
    painter.end();
    setLiveShown(true);
    valid_ = true;
}

void PlotPicture::setLiveShown(bool shown)
{
    // As an item without contents the scene draws it not, nor its children
    // that are marked so.
    auto mark = [shown](QGraphicsItem* item, auto& self) -> void {
        item->setFlag(QGraphicsItem::ItemHasNoContents, !shown);
        for (QGraphicsItem* child : item->childItems()) {
            self(child, self);
        }
    };
    for (QGraphicsItem* item : chart_.childItems()) {
        if (item->zValue() >= liveZ_) {
            mark(item, mark);
        }
    }
}

void PlotPicture::paintLive(QPainter& painter, QGraphicsItem& item) const
{
    if (!item.isVisible()) {
        return;
    }
    painter.save();
    painter.setWorldTransform(item.deviceTransform(view_.viewportTransform()));
    QStyleOptionGraphicsItem option;
    option.state = item.isEnabled() ? QStyle::State_Enabled : QStyle::State_None;
    option.exposedRect = item.boundingRect();
    option.rect = option.exposedRect.toAlignedRect();
    item.paint(&painter, &option, view_.viewport());
    painter.restore();
    for (QGraphicsItem* child : item.childItems()) {
        paintLive(painter, *child);
    }
}
