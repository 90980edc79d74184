#include "GraphInspector.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>

#include "AxisFrame.h"
#include "GraphBands.h"
#include "GraphControl.h"
#include "GraphCursor.h"
#include "GraphMarkers.h"
#include "StaleReadouts.h"

bool GraphInspector::partsBuilt() const
{
    return graph_.built();
}

int GraphInspector::traceCount() const
{
    return static_cast<int>(graph_.traces_.traces().size());
}

int GraphInspector::shownTraceCount() const
{
    const auto& traces = graph_.traces_.traces();
    return static_cast<int>(
        std::count_if(traces.begin(), traces.end(), [](const Trace& t) { return t.shown; }));
}

bool GraphInspector::traceShown(int handle) const
{
    const Trace* trace = graph_.traces_.find(handle);
    return trace && trace->shown;
}

QString GraphInspector::traceLabel(int handle) const
{
    const Trace* trace = graph_.traces_.find(handle);
    return trace ? trace->label : QString();
}

std::vector<double> GraphInspector::traceY(int handle) const
{
    const Trace* trace = graph_.traces_.find(handle);
    return trace ? trace->y : std::vector<double>();
}

int GraphInspector::cursorPosition() const
{
    return graph_.cursorPosition();
}

bool GraphInspector::cursorLineShown() const
{
    return graph_.cursor_->lineShown();
}

int GraphInspector::cursorMarkersShown() const
{
    return graph_.cursor_->dotsShown();
}

QString GraphInspector::note() const
{
    return graph_.note_->isVisible() ? graph_.noteText_ : QString();
}

QRectF GraphInspector::noteRect() const
{
    const auto& note = *graph_.note_;
    return note.isVisible() ? note.mapRectToParent(note.boundingRect()) : QRectF();
}

QString GraphInspector::staleHint() const
{
    const StaleReadouts& stale = *graph_.stale_;
    // As one sentence, however many lines it is drawn on.
    return stale.hintItem().isVisible() ? stale.hintText().text().replace(u'\n', u' ') : QString();
}

QRectF GraphInspector::staleHintRect() const
{
    const QGraphicsRectItem& hint = graph_.stale_->hintItem();
    return hint.mapRectToParent(hint.rect());
}

LogSpan GraphInspector::wholeX() const
{
    return graph_.axes_->wholeX();
}

LogSpan GraphInspector::wholeY() const
{
    return graph_.axes_->wholeY();
}

LogSpan GraphInspector::viewX() const
{
    return graph_.axes_->viewX();
}

LogSpan GraphInspector::viewY() const
{
    return graph_.axes_->viewY();
}

QStringList GraphInspector::xLabels() const
{
    return graph_.axes_->xLabels();
}

QStringList GraphInspector::yLabels() const
{
    return graph_.axes_->yLabels();
}

int GraphInspector::gridLines(bool minor) const
{
    return graph_.axes_->gridLines(minor);
}

QPointF GraphInspector::chartPosition(double x, double y) const
{
    return graph_.chart()->mapToPosition(QPointF(std::log10(x), std::log10(y)));
}

QString GraphInspector::markerText(int marker) const
{
    return graph_.markers_->shownText(marker);
}

std::vector<std::pair<QString, QColor>> GraphInspector::texts() const
{
    std::vector<std::pair<QString, QColor>> out;
    auto items = graph_.axes_->textItems();
    const auto markers = graph_.markers_->textItems();
    items.insert(items.end(), markers.begin(), markers.end());
    for (const QGraphicsSimpleTextItem* item : items) {
        if (item->isVisible() && !item->text().isEmpty()) {
            out.emplace_back(item->text(), item->brush().color());
        }
    }
    if (const StaleReadouts& stale = *graph_.stale_; stale.hintItem().isVisible()) {
        out.emplace_back(staleHint(), stale.hintText().brush().color());
    }
    if (!graph_.chart()->title().isEmpty()) {
        out.emplace_back(graph_.chart()->title(), graph_.chart()->titleBrush().color());
    }
    return out;
}

QColor GraphInspector::background() const
{
    return graph_.chart()->backgroundBrush().color();
}

QColor GraphInspector::plotBackground() const
{
    return graph_.chart()->plotAreaBackgroundBrush().color();
}

std::vector<QColor> GraphInspector::drawnTraceColours() const
{
    std::vector<QColor> colours;
    for (QAbstractSeries* series : graph_.chart()->series()) {
        const auto* line = qobject_cast<QLineSeries*>(series);
        if (line && line->count() > 0) {
            colours.push_back(line->pen().color());
        }
    }
    return colours;
}

QColor GraphInspector::cursorLineColour() const
{
    return graph_.cursor_->lineColour();
}

std::vector<QColor> GraphInspector::cursorDotColours() const
{
    return graph_.cursor_->shownDotColours();
}

QColor GraphInspector::markerLineColour() const
{
    return graph_.markers_->lineColour();
}

std::vector<std::pair<QRectF, QColor>> GraphInspector::labelBoxes() const
{
    std::vector<std::pair<QRectF, QColor>> boxes;
    for (const MarkerLabel& label : graph_.markers_->shownLabels()) {
        boxes.emplace_back(label.box->mapRectToParent(label.box->rect()),
                           label.box->brush().color());
    }
    if (const QGraphicsRectItem& hint = graph_.stale_->hintItem(); hint.isVisible()) {
        boxes.emplace_back(hint.mapRectToParent(hint.rect()), hint.brush().color());
    }
    return boxes;
}

std::vector<double> GraphInspector::markerLineXs() const
{
    std::vector<double> xs;
    for (const MarkerLabel& label : graph_.markers_->shownLabels()) {
        xs.push_back(label.lineX);
    }
    return xs;
}

std::optional<double> GraphInspector::cursorLineX() const
{
    return graph_.cursor_->lineX();
}

QRectF GraphInspector::bandRect(int band) const
{
    return graph_.bands_->drawnRect(band);
}

QColor GraphInspector::bandFill(int band) const
{
    return graph_.bands_->fill(band);
}

namespace {

QLegendMarker* LegendMarker(const QChart& chart, const QString& label)
{
    for (QLegendMarker* marker : chart.legend()->markers()) {
        if (marker->isVisible() && marker->label() == label) {
            return marker;
        }
    }
    return nullptr;
}

const QGraphicsTextItem* LabelItem(const QGraphicsItem* item, const QString& label)
{
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    if (text && text->isVisible() && text->toPlainText() == label) {
        return text;
    }
    for (const QGraphicsItem* child : item->childItems()) {
        if (const QGraphicsTextItem* found = LabelItem(child, label)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

QRectF GraphInspector::legendEntryRect(const QString& label) const
{
    if (!LegendMarker(*graph_.chart(), label)) {
        return {};
    }
    // Qt Charts offers no geometry of a legend entry; its label is a text item
    // among the legend's, found by its text.
    const QGraphicsTextItem* text = LabelItem(graph_.chart()->legend(), label);
    return text ? graph_.chart()->mapRectFromScene(text->mapRectToScene(text->boundingRect()))
                : QRectF();
}

QColor GraphInspector::legendLabelColour(const QString& label) const
{
    const QLegendMarker* marker = LegendMarker(*graph_.chart(), label);
    return marker ? marker->labelBrush().color() : QColor();
}

QColor GraphInspector::legendSwatchColour(const QString& label) const
{
    const QLegendMarker* marker = LegendMarker(*graph_.chart(), label);
    return marker ? marker->brush().color() : QColor();
}
