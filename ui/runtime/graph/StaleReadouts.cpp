#include "StaleReadouts.h"

#include <algorithm>

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <QWidget>

#include "LabelBox.h"
#include "RepaintJoin.h"
#include "StaleMarks.h"

namespace {

constexpr double kHintZ = 1000;
constexpr double kHintPadding = 3;

QRectF BoxAround(const QGraphicsSimpleTextItem& text)
{
    return {
        QPointF(0, 0),
        WholePixels(text.boundingRect().adjusted(0, 0, 2 * kHintPadding, 2 * kHintPadding).size())};
}

} // namespace

QColor DimmedText(const QPalette& palette)
{
    return DimmedOn(palette.color(QPalette::Text), palette.color(QPalette::Base));
}

StaleReadouts::StaleReadouts(const std::vector<QPointer<QWidget>>& readouts, QGraphicsItem& chart)
    : readouts_(readouts), hint_(new LabelBox(&chart)),
      hintText_(new QGraphicsSimpleTextItem(Hint(), hint_))
{
    hint_->setZValue(kHintZ);
    hint_->setPen(Qt::NoPen);
    hintText_->setPos(kHintPadding, kHintPadding);
    hint_->hide();
}

QString StaleReadouts::Hint()
{
    return QCoreApplication::translate(
        "Chart", "Cursor read-outs are from the previous chart: move the cursor");
}

QString StaleReadouts::HintWithoutCursor()
{
    return QCoreApplication::translate("Chart", "Cursor read-outs are from the previous chart");
}

namespace {

// The hint as drawn: the whole sentence, or broken where it reads well.
QString HintShape(int shape)
{
    const QString shapes[] = {
        StaleReadouts::Hint(),
        QCoreApplication::translate(
            "Chart", "Cursor read-outs are from the previous chart:\nmove the cursor"),
        QCoreApplication::translate(
            "Chart", "Cursor read-outs are from\nthe previous chart:\nmove the cursor"),
        QCoreApplication::translate(
            "Chart", "Cursor read-outs\nare from the\nprevious chart:\nmove the cursor"),
    };
    return shapes[std::clamp(shape, 0, 3)];
}

constexpr int kHintShapes = 4;

} // namespace

std::vector<QSizeF> StaleReadouts::hintSizes()
{
    // Measured on an item outside the scene, which repaints nothing, and once
    // for each font.
    if (sizes_.empty() || sizesFont_ != hintText_->font()) {
        QGraphicsSimpleTextItem probe;
        probe.setFont(hintText_->font());
        sizes_.clear();
        for (int shape = 0; shape < kHintShapes; ++shape) {
            probe.setText(HintShape(shape));
            sizes_.push_back(WholePixels(
                probe.boundingRect().adjusted(0, 0, 2 * kHintPadding, 2 * kHintPadding).size()));
        }
        sizesFont_ = hintText_->font();
    }
    return sizes_;
}

void StaleReadouts::setHintShape(int shape)
{
    hintText_->setText(HintShape(shape));
    hint_->setRect(BoxAround(*hintText_));
}

bool StaleReadouts::worthSaying() const
{
    if (!stale_) {
        return false;
    }
    for (const QWidget* w : readouts_) {
        if (w && !w->isHidden()) {
            return true;
        }
    }
    return false;
}

void StaleReadouts::placeHint(const QRectF& plotArea, bool plotted)
{
    hint_->setVisible(plotted && worthSaying());
    if (hint_->isVisible()) {
        // Sized here, after any change of font.
        hint_->setRect(BoxAround(*hintText_));
        // Bottom centre, away from the legend and the markers' names, until the
        // graph places it clear of the cursor and the other labels.
        const QRectF box = hint_->rect();
        hint_->setPos(plotArea.center().x() - box.width() / 2,
                      plotArea.bottom() - box.height() - 1);
    }
}

void StaleReadouts::setHintColours(const QColor& plot, const QColor& text)
{
    hint_->setBrush(plot);
    hintText_->setBrush(text);
}

void StaleReadouts::markStale(bool cursorMoves)
{
    const QString hint = cursorMoves ? Hint() : HintWithoutCursor();
    if (stale_) {
        for (const Saved& s : saved_) {
            if (s.widget && s.widget->toolTip() == marked_) {
                s.widget->setToolTip(hint);
            }
            if (s.widget && s.widget->accessibleDescription() == marked_) {
                s.widget->setAccessibleDescription(hint);
            }
        }
        marked_ = hint;
        return;
    }
    marked_ = hint;
    saved_.clear();
    for (QWidget* w : readouts_) {
        // A read-out not yet shown holds no value of any chart, so it cannot be
        // the previous chart's: before the first cursor move none is marked.
        if (!w || w->isHidden()) {
            continue;
        }
        stale_ = true;
        saved_.push_back({w, w->palette(), w->toolTip(), w->accessibleDescription()});
        QPalette dim = w->palette();
        dim.setColor(QPalette::Text, DimmedText(dim));
        w->setPalette(dim);
        JoinRepaint(*w);
        w->setToolTip(hint);
        w->setAccessibleDescription(hint);
    }
}

void StaleReadouts::markFresh()
{
    if (!stale_) {
        return;
    }
    stale_ = false;
    for (const Saved& s : saved_) {
        if (!s.widget) {
            continue;
        }
        s.widget->setPalette(s.palette);
        JoinRepaint(*s.widget);
        // What the read-out said of itself meanwhile is newer than what was kept.
        if (s.widget->toolTip() == marked_) {
            s.widget->setToolTip(s.toolTip);
        }
        if (s.widget->accessibleDescription() == marked_) {
            s.widget->setAccessibleDescription(s.description);
        }
    }
    saved_.clear();
}
