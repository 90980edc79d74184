#include "ChartScene.h"

#include <algorithm>
#include <cmath>

#include <QAbstractAxis>
#include <QChart>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>

#include "DashedLine.h"
#include "GridLines.h"
#include "LegendEntryItem.h"

namespace {

// The items the graph draws stand straight on the chart; Qt Charts' own stand
// on items of their own.
template <class Item> std::vector<const Item*> OnChart(const QChart& chart)
{
    std::vector<const Item*> items;
    for (const QGraphicsItem* item : chart.childItems()) {
        if (const auto* found = dynamic_cast<const Item*>(item)) {
            items.push_back(found);
        }
    }
    return items;
}

QString AxisTitle(const QChart& chart, Qt::Orientation axis)
{
    const auto axes = chart.axes(axis);
    return axes.isEmpty() ? QString() : axes.front()->titleText();
}

const QGraphicsSimpleTextItem* TextOf(const QGraphicsItem& item)
{
    for (const QGraphicsItem* child : item.childItems()) {
        if (const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(child)) {
            return text;
        }
    }
    return nullptr;
}

} // namespace

QStringList AxisLabels(const QChart& chart, Qt::Orientation axis)
{
    const QRectF area = chart.plotArea();
    const QString title = AxisTitle(chart, axis);
    std::vector<const QGraphicsSimpleTextItem*> labels;
    for (const auto* item : OnChart<QGraphicsSimpleTextItem>(chart)) {
        if (!item->isVisible() || item->rotation() != 0 || item->text() == title) {
            continue;
        }
        const QRectF box = item->mapRectToParent(item->boundingRect());
        const bool along =
            axis == Qt::Horizontal ? box.top() >= area.bottom() : box.right() <= area.left();
        if (along) {
            labels.push_back(item);
        }
    }
    std::sort(labels.begin(), labels.end(), [axis](const auto* a, const auto* b) {
        return axis == Qt::Horizontal ? a->x() < b->x() : a->y() > b->y();
    });
    QStringList texts;
    for (const auto* label : labels) {
        texts << label->text();
    }
    return texts;
}

std::vector<std::pair<QString, double>> SideAxisLabels(const QChart& chart)
{
    const QRectF area = chart.plotArea();
    std::vector<std::pair<QString, double>> labels;
    for (const auto* item : OnChart<QGraphicsSimpleTextItem>(chart)) {
        const QRectF box = item->mapRectToParent(item->boundingRect());
        if (item->isVisible() && item->rotation() == 0 && box.left() >= area.right()) {
            labels.emplace_back(item->text(), box.center().y());
        }
    }
    std::sort(labels.begin(), labels.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    return labels;
}

QString SideAxisTitle(const QChart& chart)
{
    const QRectF area = chart.plotArea();
    for (const auto* item : OnChart<QGraphicsSimpleTextItem>(chart)) {
        const QRectF box = item->mapRectToParent(item->boundingRect());
        if (item->isVisible() && item->rotation() == 90 && box.left() >= area.right()) {
            return item->text();
        }
    }
    return QString();
}

int LinesIn(const GridLines& grid)
{
    // Each line is one move and one line in the item's path.
    return grid.path().elementCount() / 2;
}

int GridLineCount(const QChart& chart, bool minor)
{
    const auto grids = OnChart<GridLines>(chart);
    if (grids.size() != 2) {
        return 0;
    }
    return LinesIn(*grids[minor ? 0 : 1]);
}

QColor CursorLineColour(const QChart& chart)
{
    for (const auto* line : OnChart<QGraphicsLineItem>(chart)) {
        if (!dynamic_cast<const DashedLine*>(line)) {
            return line->pen().color();
        }
    }
    return {};
}

std::vector<QColor> CursorDotColours(const QChart& chart)
{
    std::vector<QColor> colours;
    for (const auto* dot : OnChart<QGraphicsEllipseItem>(chart)) {
        if (dot->isVisible()) {
            colours.push_back(dot->pen().color());
        }
    }
    return colours;
}

std::vector<std::pair<QColor, QPointF>> CursorDots(const QChart& chart)
{
    std::vector<std::pair<QColor, QPointF>> dots;
    for (const auto* dot : OnChart<QGraphicsEllipseItem>(chart)) {
        if (dot->isVisible()) {
            dots.emplace_back(dot->pen().color(), dot->mapToParent(dot->rect().center()));
        }
    }
    return dots;
}

QColor MarkerLineColour(const QChart& chart)
{
    const auto lines = OnChart<DashedLine>(chart);
    return lines.empty() ? QColor() : lines.front()->pen().color();
}

QRectF ShadedRect(const QChart& chart, const QColor& fill)
{
    for (const auto* rect : OnChart<QGraphicsRectItem>(chart)) {
        if (rect->isVisible() && rect->childItems().isEmpty() && rect->brush().color() == fill) {
            return rect->mapRectToParent(rect->rect());
        }
    }
    return {};
}

std::vector<LegendShown> LegendEntries(const QChart& chart)
{
    std::vector<LegendShown> out;
    for (const auto* item : OnChart<LegendEntryItem>(chart)) {
        if (item->isVisible()) {
            const LegendEntryItem::Look& look = item->look();
            out.push_back({item->entry().name, item->mapRectToParent(item->boundingRect()),
                           look.label, look.swatch, look.edge});
        }
    }
    std::sort(out.begin(), out.end(), [](const LegendShown& a, const LegendShown& b) {
        return a.box.top() != b.box.top() ? a.box.top() < b.box.top() : a.box.left() < b.box.left();
    });
    return out;
}

std::vector<QLineF> SolidLines(const QChart& chart, const QColor& colour)
{
    std::vector<QLineF> lines;
    for (const auto* item : OnChart<QGraphicsLineItem>(chart)) {
        if (item->isVisible() && !dynamic_cast<const DashedLine*>(item) &&
            item->pen().style() == Qt::SolidLine && item->pen().color() == colour) {
            lines.emplace_back(item->mapToParent(item->line().p1()),
                               item->mapToParent(item->line().p2()));
        }
    }
    std::sort(lines.begin(), lines.end(),
              [](const QLineF& a, const QLineF& b) { return a.x1() < b.x1(); });
    return lines;
}

QPen BrokenLinePenAt(const QChart& chart, double x)
{
    for (const auto* line : OnChart<DashedLine>(chart)) {
        if (line->isVisible() && std::abs(line->mapToParent(line->line().p1()).x() - x) < 0.5) {
            return line->pen();
        }
    }
    return QPen();
}

std::vector<std::pair<QString, QColor>> ShownTexts(const QChart& chart)
{
    std::vector<std::pair<QString, QColor>> out;
    auto add = [&out](const QGraphicsSimpleTextItem& item) {
        if (item.isVisible() && !item.text().isEmpty()) {
            out.emplace_back(QString(item.text()).replace(u'\n', u' '), item.brush().color());
        }
    };
    for (const QGraphicsItem* item : chart.childItems()) {
        if (const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) {
            add(*text);
        } else if (const QGraphicsSimpleTextItem* inBox = TextOf(*item);
                   inBox && dynamic_cast<const QGraphicsRectItem*>(item)) {
            add(*inBox);
        }
    }
    if (!chart.title().isEmpty()) {
        out.emplace_back(chart.title(), chart.titleBrush().color());
    }
    return out;
}
