#include "PlotPicture.h"

#include <utility>

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPainter>

#include "ChangedRegion.h"

namespace {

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
    view_.viewport()->update(render());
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

QRegion PlotPicture::render()
{
    takeOutNewItems();
    QWidget& viewport = *view_.viewport();
    const qreal ratio = viewport.devicePixelRatioF();
    const QSize size = viewport.size() * ratio;
    // Compared only with a picture of the same plot: after a change of
    // everything it would differ nearly everywhere.
    const bool compare = !picture_.isNull() && picture_.size() == size &&
                         picture_.devicePixelRatio() == ratio && changes_.allAt() <= madeAt_;
    std::swap(picture_, spare_);
    if (picture_.size() != size) {
        // Opaque 32-bit pixels, as the window's own, so that drawing the
        // picture on it is a copy.
        picture_ = QImage(size, QImage::Format_RGB32);
    }
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(viewport.palette().color(viewport.backgroundRole()));
    // The chart and its items under the live ones, drawn for the picture alone.
    for (QGraphicsItem* item : chart_.childItems()) {
        setDrawn(*item, item->zValue() < liveZ_);
    }
    chart_.setFlag(QGraphicsItem::ItemHasNoContents, false);
    QPainter painter(&picture_);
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
    return compare ? ChangedRegion(spare_, picture_, ratio) : QRegion(viewport.rect());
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
        // The screen holds the old picture outside this repaint.
        viewport.update(render());
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(0, 0, picture_);
    painter.restore();
    return true;
}
