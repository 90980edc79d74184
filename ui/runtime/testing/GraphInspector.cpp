#include "GraphInspector.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>

#include "ChartScene.h"
#include "GraphContents.h"
#include "GraphControl.h"
#include "LabelBox.h"

const GraphContents* GraphInspector::contents() const
{
    for (const QObject* child : graph_.children()) {
        if (const auto* parts = dynamic_cast<const GraphContents*>(child)) {
            return parts;
        }
    }
    return nullptr;
}

const Trace* GraphInspector::trace(int handle) const
{
    return contents() ? contents()->traces.find(handle) : nullptr;
}

bool GraphInspector::partsBuilt() const
{
    return contents() != nullptr;
}

int GraphInspector::traceCount() const
{
    return contents() ? static_cast<int>(contents()->traces.traces().size()) : 0;
}

int GraphInspector::shownTraceCount() const
{
    if (!contents()) {
        return 0;
    }
    const auto& traces = contents()->traces.traces();
    return static_cast<int>(
        std::count_if(traces.begin(), traces.end(), [](const Trace& t) { return t.shown; }));
}

bool GraphInspector::traceShown(int handle) const
{
    const Trace* t = trace(handle);
    return t && t->shown;
}

QString GraphInspector::traceLabel(int handle) const
{
    const Trace* t = trace(handle);
    return t ? t->label : QString();
}

std::vector<double> GraphInspector::traceX(int handle) const
{
    const Trace* t = trace(handle);
    return t ? t->x : std::vector<double>();
}

std::vector<double> GraphInspector::traceY(int handle) const
{
    const Trace* t = trace(handle);
    return t ? t->y : std::vector<double>();
}

int GraphInspector::cursorPosition() const
{
    return graph_.cursorPositionForAccess();
}

bool GraphInspector::cursorLineShown() const
{
    return cursorLineX().has_value();
}

int GraphInspector::cursorMarkersShown() const
{
    return static_cast<int>(cursorDotColours().size());
}

QString GraphInspector::note() const
{
    const QGraphicsSimpleTextItem* note = contents() ? contents()->note : nullptr;
    return note && note->isVisible() ? contents()->noteText : QString();
}

QRectF GraphInspector::noteRect() const
{
    const QGraphicsSimpleTextItem* note = contents() ? contents()->note : nullptr;
    return note && note->isVisible() ? note->mapRectToParent(note->boundingRect()) : QRectF();
}

QString GraphInspector::staleHint() const
{
    if (!contents() || !contents()->stale.hintItem().isVisible()) {
        return QString();
    }
    for (const QGraphicsItem* child : contents()->stale.hintItem().childItems()) {
        if (const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(child)) {
            // As one sentence, however many lines it is drawn on.
            return text->text().replace(u'\n', u' ');
        }
    }
    return QString();
}

QRectF GraphInspector::staleHintRect() const
{
    if (!contents()) {
        return {};
    }
    const QGraphicsRectItem& hint = contents()->stale.hintItem();
    return hint.mapRectToParent(hint.rect());
}

LogSpan GraphInspector::wholeX() const
{
    return contents() ? contents()->axes.wholeX() : LogSpan{};
}

LogSpan GraphInspector::wholeY() const
{
    return contents() ? contents()->axes.wholeY() : LogSpan{};
}

LogSpan GraphInspector::viewX() const
{
    return contents() ? contents()->axes.viewX() : LogSpan{};
}

LogSpan GraphInspector::viewY() const
{
    return contents() ? contents()->axes.viewY() : LogSpan{};
}

QStringList GraphInspector::xLabels() const
{
    return AxisLabels(*graph_.chart(), Qt::Horizontal);
}

QStringList GraphInspector::yLabels() const
{
    return AxisLabels(*graph_.chart(), Qt::Vertical);
}

std::vector<std::pair<QString, double>> GraphInspector::sideLabels() const
{
    return SideAxisLabels(*graph_.chart());
}

QString GraphInspector::sideTitle() const
{
    return SideAxisTitle(*graph_.chart());
}

std::vector<std::pair<QColor, QPointF>> GraphInspector::cursorDots() const
{
    return CursorDots(*graph_.chart());
}

int GraphInspector::gridLines(bool minor) const
{
    return GridLineCount(*graph_.chart(), minor);
}

QPointF GraphInspector::chartPosition(double x, double y) const
{
    return graph_.chart()->mapToPosition(QPointF(std::log10(x), std::log10(y)));
}

QString GraphInspector::markerText(int marker) const
{
    return contents() ? contents()->markers.shownText(marker) : QString();
}

std::vector<std::pair<QString, QColor>> GraphInspector::texts() const
{
    return ShownTexts(*graph_.chart());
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
    return CursorLineColour(*graph_.chart());
}

std::vector<QColor> GraphInspector::cursorDotColours() const
{
    return CursorDotColours(*graph_.chart());
}

QColor GraphInspector::markerLineColour() const
{
    return MarkerLineColour(*graph_.chart());
}

std::vector<std::pair<QRectF, QColor>> GraphInspector::labelBoxes() const
{
    std::vector<std::pair<QRectF, QColor>> boxes;
    if (!contents()) {
        return boxes;
    }
    for (const MarkerLabel& label : contents()->markers.shownLabels()) {
        boxes.emplace_back(label.box->mapRectToParent(label.box->rect()),
                           label.box->brush().color());
    }
    if (const QGraphicsRectItem& hint = contents()->stale.hintItem(); hint.isVisible()) {
        boxes.emplace_back(hint.mapRectToParent(hint.rect()), hint.brush().color());
    }
    return boxes;
}

std::vector<double> GraphInspector::markerLineXs() const
{
    std::vector<double> xs;
    if (contents()) {
        for (const MarkerLabel& label : contents()->markers.shownLabels()) {
            xs.push_back(label.lineX);
        }
    }
    return xs;
}

std::optional<double> GraphInspector::cursorLineX() const
{
    return contents() ? contents()->cursor.lineX() : std::nullopt;
}

QRectF GraphInspector::bandRect(int band) const
{
    return contents() ? ShadedRect(*graph_.chart(), contents()->bands.fill(band)) : QRectF();
}

QColor GraphInspector::bandFill(int band) const
{
    return contents() ? contents()->bands.fill(band) : QColor();
}

std::vector<QLineF> GraphInspector::bandEdges(int band) const
{
    return contents() ? SolidLines(*graph_.chart(), contents()->bands.edgeColour(band))
                      : std::vector<QLineF>();
}

QColor GraphInspector::bandEdgeColour(int band) const
{
    return contents() ? contents()->bands.edgeColour(band) : QColor();
}

QPen GraphInspector::markerPen(int marker) const
{
    if (!contents()) {
        return QPen();
    }
    const auto x = contents()->markers.value(marker);
    return x ? BrokenLinePenAt(*graph_.chart(), chartPosition(*x, 1).x()) : QPen();
}

namespace {

std::optional<LegendShown> LegendEntryNamed(const QChart& chart, const QString& label)
{
    for (const LegendShown& entry : LegendEntries(chart)) {
        if (entry.name == label) {
            return entry;
        }
    }
    return std::nullopt;
}

} // namespace

QStringList GraphInspector::legendLabels() const
{
    QStringList labels;
    for (const LegendShown& entry : LegendEntries(*graph_.chart())) {
        labels << entry.name;
    }
    return labels;
}

std::vector<QRectF> GraphInspector::legendEntryRects() const
{
    std::vector<QRectF> rects;
    for (const LegendShown& entry : LegendEntries(*graph_.chart())) {
        rects.push_back(entry.box);
    }
    return rects;
}

QRectF GraphInspector::legendEntryRect(const QString& label) const
{
    const auto entry = LegendEntryNamed(*graph_.chart(), label);
    return entry ? entry->box : QRectF();
}

QColor GraphInspector::legendLabelColour(const QString& label) const
{
    const auto entry = LegendEntryNamed(*graph_.chart(), label);
    return entry ? entry->label : QColor();
}

QColor GraphInspector::legendSwatchColour(const QString& label) const
{
    const auto entry = LegendEntryNamed(*graph_.chart(), label);
    return entry ? entry->swatch : QColor();
}

QColor GraphInspector::legendEdgeColour(const QString& label) const
{
    const auto entry = LegendEntryNamed(*graph_.chart(), label);
    return entry ? entry->edge : QColor();
}
