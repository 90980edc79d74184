#include "PlotPicture.h"

#include <utility>

#include <QCoreApplication>

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTimer>

#include "ChangedRegion.h"

namespace {

// The key of the item data that says how the picture takes an item.
constexpr int kPictureTake = 0x504c4f54;
// Drawn into the picture only, or, having no contents of its own, not drawn at all.
enum Take {
    kDrawnInPicture = 1,
    kNothingToDraw = 2,
};

// Paints one item as the scene would in a view of transform `view`: clipped by
// each ancestor that clips its children, in its own place and opacity.
void PaintItem(QPainter& painter, QGraphicsItem& item, const QStyleOptionGraphicsItem& option,
               const QTransform& view, QWidget* widget)
{
    const qreal opacity = item.effectiveOpacity();
    if (qFuzzyIsNull(opacity)) {
        return;
    }
    painter.save();
    for (QGraphicsItem* a = item.parentItem(); a; a = a->parentItem()) {
        if (a->flags() & QGraphicsItem::ItemClipsChildrenToShape) {
            painter.setWorldTransform(a->deviceTransform(view));
            painter.setClipPath(a->shape(), Qt::IntersectClip);
        }
    }
    painter.setWorldTransform(item.deviceTransform(view));
    if (item.flags() & QGraphicsItem::ItemClipsToShape) {
        painter.setClipPath(item.shape(), Qt::IntersectClip);
    }
    painter.setOpacity(opacity);
    item.paint(&painter, &option, widget);
    painter.restore();
}

QEvent::Type RefreshEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

bool PlotPicture::Refresher::event(QEvent* event)
{
    if (event->type() != RefreshEvent()) {
        return QObject::event(event);
    }
    picture_.refresh();
    return true;
}

PlotPicture::PlotPicture(QGraphicsView& view, QGraphicsItem& chart, double liveZ,
                         ChangeCount& changes)
    : view_(view), chart_(chart), liveZ_(liveZ), changes_(changes), refresher_(*this)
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
    if (!engaged_ || refreshPosted_ || refreshing_) {
        return;
    }
    // After what is already on its way, but ahead of the repaint that the
    // scene asks for at once when it passes on its items' changes, so that the
    // picture and the items over it reach the screen in one repaint.
    refreshPosted_ = true;
    QCoreApplication::postEvent(&refresher_, new QEvent(RefreshEvent()), Qt::HighEventPriority);
}

void PlotPicture::refresh()
{
    refreshPosted_ = false;
    // The legend and the chart lay themselves out later; what they change of
    // the plot goes into this picture rather than into a second one.
    refreshing_ = true;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    refreshing_ = false;
    if (current()) {
        return;
    }
    QWidget& viewport = *view_.viewport();
    if (changes_.allAt() > madeAt_) {
        // Everything changes: the view is painted straight, and the picture
        // made once that is on the screen, when the user is not waiting for it.
        straight_ = true;
        straightPainted_ = false;
        viewport.update();
        return;
    }
    straight_ = false;
    viewport.update(render());
}

void PlotPicture::catchUp()
{
    if (straight_ && !current()) {
        render();
    }
    straight_ = false;
}

bool PlotPicture::takeOut(QGraphicsItem& item)
{
    bool found = false;
    if (!item.data(kPictureTake).isValid()) {
        item.setData(kPictureTake, item.flags() & QGraphicsItem::ItemHasNoContents
                                       ? kNothingToDraw
                                       : kDrawnInPicture);
        // The scene neither draws an item without contents nor repaints it
        // when it changes; the picture draws it itself.
        item.setFlag(QGraphicsItem::ItemHasNoContents, true);
        found = true;
    }
    for (QGraphicsItem* child : item.childItems()) {
        found = takeOut(*child) || found;
    }
    return found;
}

bool PlotPicture::takeOutNewItems()
{
    // The chart's own painting, and not its live children, is the picture's.
    bool found = false;
    if (!chart_.data(kPictureTake).isValid()) {
        chart_.setData(kPictureTake, chart_.flags() & QGraphicsItem::ItemHasNoContents
                                         ? kNothingToDraw
                                         : kDrawnInPicture);
        chart_.setFlag(QGraphicsItem::ItemHasNoContents, true);
        found = true;
    }
    for (QGraphicsItem* item : chart_.childItems()) {
        if (item->zValue() < liveZ_) {
            found = takeOut(*item) || found;
        }
    }
    return found;
}

bool PlotPicture::drawItems(QPainter& painter, int count, QGraphicsItem* const items[],
                            const QStyleOptionGraphicsItem options[], QWidget* widget) const
{
    if (!rendering_) {
        return false;
    }
    const QTransform view = painter.worldTransform();
    for (int k = 0; k < count; ++k) {
        QGraphicsItem& item = *items[k];
        if (item.data(kPictureTake).toInt() == kDrawnInPicture && item.isVisible()) {
            PaintItem(painter, item, options[k], view, widget);
        }
    }
    return true;
}

void PlotPicture::renderOn(QPainter& painter)
{
    QWidget& viewport = *view_.viewport();
    // The view draws its own background meanwhile, and the items under the
    // live ones through drawItems, which flags no item: a flag changed and
    // changed back would have the scene repaint every live item.
    rendering_ = true;
    view_.render(&painter, QRectF(QPointF(0, 0), QSizeF(viewport.size())), viewport.rect());
    rendering_ = false;
}

QRegion PlotPicture::render()
{
    const bool newItems = takeOutNewItems();
    QWidget& viewport = *view_.viewport();
    const qreal ratio = viewport.devicePixelRatioF();
    const QSize size = viewport.size() * ratio;
    const QColor background = viewport.palette().color(viewport.backgroundRole());
    const QRegion areas = view_.mapFromScene(QRectF(changes_.takeAreas().boundingRect()))
                              .boundingRect()
                              .intersected(viewport.rect());
    const bool samePlot = !picture_.isNull() && picture_.size() == size &&
                          picture_.devicePixelRatio() == ratio && changes_.allAt() <= madeAt_;
    if (samePlot && changes_.unknownAt() <= madeAt_ && !newItems) {
        // Every change since knew its area: the picture is made again there.
        QPainter painter(&picture_);
        painter.setRenderHints(view_.renderHints());
        painter.setClipRegion(areas);
        painter.fillRect(areas.boundingRect(), background);
        madeAt_ = changes_.value();
        renderOn(painter);
        return areas;
    }
    std::swap(picture_, spare_);
    if (picture_.size() != size) {
        // Opaque 32-bit pixels, as the window's own, so that drawing the
        // picture on it is a copy.
        picture_ = QImage(size, QImage::Format_RGB32);
    }
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(background);
    QPainter painter(&picture_);
    painter.setRenderHints(view_.renderHints());
    madeAt_ = changes_.value();
    renderOn(painter);
    painter.end();
    // Compared only with a picture of the same plot: after a change of
    // everything it would differ nearly everywhere.
    return samePlot ? ChangedRegion(spare_, picture_, ratio) : QRegion(viewport.rect());
}

bool PlotPicture::paintBackground(QPainter& painter)
{
    if (!engaged_ || rendering_) {
        return false;
    }
    if (straight_ && !straightPainted_) {
        // What the picture would hold, drawn on the screen as it is drawn into
        // the picture, which is made after it.
        straightPainted_ = true;
        takeOutNewItems();
        painter.save();
        painter.resetTransform();
        renderOn(painter);
        painter.restore();
        QTimer::singleShot(0, &refresher_, [this] { catchUp(); });
        return true;
    }
    straight_ = false;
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
