#pragma once

#include <functional>

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QRectF>

#include "LegendEntry.h"

// One entry of the chart's legend as drawn: its swatch and name in a box of
// the given size, the name in its colour, the swatch's line or edges in
// theirs and a band's fill; a click on it is reported.
class LegendEntryItem : public QGraphicsItem
{
  public:
    struct Look
    {
        QColor label;  // the name's colour
        QColor swatch; // what the swatch shows: a trace's line, a band's fill; none for a
                       // hidden band, whose swatch is its edges alone
        QColor edge;   // the swatch's line, or a band's edges
    };

    LegendEntryItem(QGraphicsItem* parent, std::function<void(const LegendClick&)> onClick);

    // What it shows, in a box of `size`.
    void set(const LegendEntry& entry, const Look& look, const QFont& font, const QSizeF& size);

    const LegendEntry& entry() const { return entry_; }
    const Look& look() const { return look_; }

    QRectF boundingRect() const override { return {QPointF(0, 0), size_}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

  private:
    std::function<void(const LegendClick&)> onClick_;
    LegendEntry entry_;
    Look look_;
    QFont font_;
    QSizeF size_;
};

// The width an entry reading `name` takes in `font`: its swatch, the room
// beside it and the whole name.
double LegendEntryWidth(const QString& name, const QFont& font);
