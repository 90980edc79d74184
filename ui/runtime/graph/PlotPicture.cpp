#include "PlotPicture.h"

#include <cstring>

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>

namespace {

// The rows of pixels that differ between two pictures of one size, each from
// its first to its last differing pixel, in the pictures' logical pixels.
QRegion Changed(const QImage& before, const QImage& after, qreal ratio)
{
    if (before.size() != after.size() || before.format() != after.format()) {
        return QRect(QPoint(0, 0), after.deviceIndependentSize().toSize());
    }
    QRegion changed;
    const int width = after.width();
    const auto bytes = static_cast<std::size_t>(after.bytesPerLine());
    const int depth = after.depth() / 8;
    for (int y = 0; y < after.height(); ++y) {
        const uchar* a = before.constScanLine(y);
        const uchar* b = after.constScanLine(y);
        if (std::memcmp(a, b, bytes) == 0) {
            continue;
        }
        int first = 0, last = width - 1;
        while (first < width && std::memcmp(a + first * depth, b + first * depth, depth) == 0) {
            ++first;
        }
        while (last > first && std::memcmp(a + last * depth, b + last * depth, depth) == 0) {
            --last;
        }
        changed +=
            QRectF(first / ratio, y / ratio, (last - first + 1) / ratio, 1 / ratio).toAlignedRect();
    }
    return changed;
}

// The key of the item data that marks an item as drawn into the picture only.
constexpr int kInPictureOnly = 0x504c4f54;

} // namespace

PlotPicture::PlotPicture(QGraphicsView& view, QGraphicsItem& chart, double liveZ,
                         ChangeCount& changes)
    : view_(view), chart_(chart), liveZ_(liveZ), changes_(changes)
{
    changes_.setOnBump([this] { changed(); });
}

PlotPicture::~PlotPicture()
{
    changes_.setOnBump(nullptr);
}

bool PlotPicture::current() const
{
    return !picture_.isNull() && madeAt_ == changes_.value();
}

void PlotPicture::engage()
{
    if (!engaged_) {
        engaged_ = true;
        changed();
    }
}

void PlotPicture::changed()
{
    if (!engaged_ || refreshPosted_) {
        return;
    }
    // After what is already on its way, as the legend's layout.
    refreshPosted_ = true;
    QMetaObject::invokeMethod(
        view_.viewport(),
        [this] {
            refreshPosted_ = false;
            refresh();
        },
        Qt::QueuedConnection);
}

void PlotPicture::refresh()
{
    if (current()) {
        return;
    }
    const QImage before = picture_.toImage();
    render();
    QWidget& viewport = *view_.viewport();
    viewport.update(before.isNull()
                        ? viewport.rect()
                        : Changed(before, picture_.toImage(), picture_.devicePixelRatio()));
}

void PlotPicture::setDrawn(QGraphicsItem& item, bool drawn)
{
    // The scene neither draws an item without contents nor repaints it when it changes.
    item.setFlag(QGraphicsItem::ItemHasNoContents, !drawn);
    for (QGraphicsItem* child : item.childItems()) {
        setDrawn(*child, drawn);
    }
}

bool PlotPicture::takeOutNewItems()
{
    bool found = false;
    for (QGraphicsItem* item : chart_.childItems()) {
        if (item->zValue() < liveZ_ && !item->data(kInPictureOnly).toBool()) {
            item->setData(kInPictureOnly, true);
            setDrawn(*item, false);
            found = true;
        }
    }
    return found;
}

void PlotPicture::render()
{
    takeOutNewItems();
    QWidget& viewport = *view_.viewport();
    const qreal ratio = viewport.devicePixelRatioF();
    QPixmap picture(viewport.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(viewport.palette().color(viewport.backgroundRole()));
    // The chart and its items under the live ones, drawn for the picture alone.
    for (QGraphicsItem* item : chart_.childItems()) {
        setDrawn(*item, item->zValue() < liveZ_);
    }
    chart_.setFlag(QGraphicsItem::ItemHasNoContents, false);
    QPainter painter(&picture);
    painter.setRenderHints(view_.renderHints());
    madeAt_ = changes_.value(); // the background the view draws meanwhile is its own
    engaged_ = false;
    view_.render(&painter, QRectF(QPointF(0, 0), QSizeF(viewport.size())), viewport.rect());
    engaged_ = true;
    painter.end();
    for (QGraphicsItem* item : chart_.childItems()) {
        setDrawn(*item, item->zValue() >= liveZ_);
    }
    chart_.setFlag(QGraphicsItem::ItemHasNoContents, true);
    picture_ = picture;
}

bool PlotPicture::paintBackground(QPainter& painter)
{
    if (!engaged_) {
        return false;
    }
    QWidget& viewport = *view_.viewport();
    const qreal ratio = viewport.devicePixelRatioF();
    const bool sameSize =
        picture_.size() == viewport.size() * ratio && picture_.devicePixelRatio() == ratio;
    if (takeOutNewItems() || !current() || !sameSize) {
        const QImage before = sameSize ? picture_.toImage() : QImage();
        render();
        // The screen holds the old picture outside this repaint.
        viewport.update(before.isNull() ? viewport.rect()
                                        : Changed(before, picture_.toImage(), ratio));
    }
    painter.save();
    painter.resetTransform();
    painter.drawPixmap(0, 0, picture_);
    painter.restore();
    return true;
}
