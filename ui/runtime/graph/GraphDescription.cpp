#include "GraphControl.h"

#include <cmath>

#include <QAccessible>
#include <QGraphicsSimpleTextItem>

#include "GraphCursor.h"
#include "GraphMarkers.h"
#include "NumberText.h"
#include "StaleReadouts.h"

// What the graph says of itself: its title, the note when nothing can be
// drawn, and its description and announcements for assistive technology.

namespace {

QString ValueText(double value, const QString& unit, const QLocale& locale)
{
    if (Drawable(value)) {
        return ValueLabel(std::log10(value), unit, locale, 6);
    }
    return FormatNumber(value, 6) + u' ' + unit;
}

} // namespace

QString GraphControl::noteText() const
{
    if (traces_.empty() || traces_.anyDrawable()) {
        return QString();
    }
    if (!traces_.anyDrawableX()) {
        // The x values are a sweep about the snap marker: when it has no place
        // on a logarithmic axis, neither has any of them.
        const auto about = markers_->setTo(snapMarker_);
        if (about && !Drawable(*about) && !snapMarkerName_.isEmpty()) {
            return QStringLiteral("No sweep: %1 is not %2")
                .arg(snapMarkerName_,
                     std::isfinite(*about) ? QStringLiteral("positive") : QStringLiteral("finite"));
        }
        return QStringLiteral("No sweep: no %1 is finite and positive").arg(xText_.title.toLower());
    }
    return QStringLiteral("Nothing to plot: no %1 is finite and positive")
        .arg(yText_.title.toLower());
}

void GraphControl::setTitleValue(int part, const QString& name, double value, const QString& unit)
{
    QString text = name + QStringLiteral(" = ") + ValueText(value, unit, locale());
    if (titleParts_[part] == text) {
        return; // a new title lays the whole chart out again
    }
    titleParts_[part] = std::move(text);
    chart()->setTitle(title());
    updateDescription();
}

QString GraphControl::title() const
{
    QStringList parts;
    for (const auto& [part, text] : titleParts_) {
        parts << text;
    }
    return parts.join(QStringLiteral(", "));
}

void GraphControl::cursorMoved()
{
    cursor_->draw(traces_, *axes_);
    placeLabels();
    updateDescription();
    QAccessibleValueChangeEvent changed(this, cursorPosition());
    QAccessible::updateAccessibility(&changed);
}

void GraphControl::updateNote()
{
    const QString note = noteText();
    note_->setVisible(!note.isEmpty());
    if (note_->isVisible()) {
        note_->setText(note);
        const QRectF area = chart()->plotArea();
        note_->setPos(area.center() - note_->boundingRect().center());
    }
}

QString GraphControl::cursorSummary() const
{
    if (traces_.empty()) {
        return QStringLiteral("Nothing plotted");
    }
    const auto i = static_cast<std::size_t>(cursorPosition());
    const Trace& first = traces_.traces().front();
    // People count points from 1: the middle one of 1000 is "point 501 of 1000".
    QString text = QStringLiteral("Cursor at %1, point %2 of %3")
                       .arg(ValueText(first.x[i], axes_->xText().unit, locale()))
                       .arg(i + 1)
                       .arg(first.x.size());
    for (const Trace& trace : traces_.traces()) {
        if (i < trace.y.size()) {
            text += QStringLiteral("; %1 %2").arg(
                trace.label, ValueText(trace.y[i], axes_->yText().unit, locale()));
        }
    }
    return text;
}

void GraphControl::updateDescription()
{
    if (traces_.empty() || !built()) {
        setAccessibleDescription(QStringLiteral("Nothing plotted"));
        return;
    }
    QString description;
    if (const QString drawnFor = title(); !drawnFor.isEmpty()) {
        description =
            (announceNewChart_ ? QStringLiteral("New chart for ") : QStringLiteral("Chart for ")) +
            drawnFor + QStringLiteral(". ");
    }
    description += cursorSummary() + u'.';
    if (!traces_.anyDrawable()) {
        description += u' ' + noteText() + u'.';
    } else {
        const LogSpan& x = axes_->viewX();
        const LogSpan& y = axes_->viewY();
        description +=
            QStringLiteral(" %1 from %2 to %3; %4 from %5 to %6.")
                .arg(axes_->xText().title, ValueLabel(x.lo, axes_->xText().unit, locale()),
                     ValueLabel(x.hi, axes_->xText().unit, locale()), axes_->yText().title,
                     ValueLabel(y.lo, axes_->yText().unit, locale()),
                     ValueLabel(y.hi, axes_->yText().unit, locale()));
    }
    for (int id = 1; id <= GraphMarkers::kMaxId; ++id) {
        if (const QString marker = markers_->shownText(id); !marker.isEmpty()) {
            description += QStringLiteral(" Marker %1.").arg(marker);
        }
    }
    if (stale_->worthSaying()) {
        description += u' ' + StaleReadouts::Hint() + u'.';
    }
    setAccessibleDescription(description);
}
