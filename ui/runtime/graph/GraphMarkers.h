#pragma once

#include <map>
#include <optional>

#include <QColor>
#include <QString>

#include "LogAxisRange.h"

class AxisFrame;
class QChart;
class QGraphicsLineItem;
class QGraphicsSimpleTextItem;

// Labelled vertical lines at given x values ("f₀ = 5.03293 kHz"). A marker is
// drawn only for a finite positive value on the x axis, its ends included, and
// in the view, while there is data.
class GraphMarkers
{
  public:
    explicit GraphMarkers(QChart& chart);

    // False for an identifier out of range.
    bool set(int id, double x, const QString& name);
    // The value of a marker that is set to a drawable value.
    std::optional<double> value(int id) const;
    // The value a marker was set to, drawable or not; nothing for one never set.
    std::optional<double> setTo(int id) const;

    void draw(const AxisFrame& axes, const PositiveExtent& data);
    void setColours(const QColor& line, const QColor& text);

    // The text of a shown marker, empty when it is not drawn.
    QString shownText(int id) const;
    std::vector<QGraphicsSimpleTextItem*> textItems() const;
    QColor lineColour() const { return lineColour_; }

    static constexpr int kMaxId = 8;

  private:
    struct Marker
    {
        double x = 0;
        QString name;
        QGraphicsLineItem* line = nullptr;
        QGraphicsSimpleTextItem* text = nullptr;
    };

    QChart& chart_;
    std::map<int, Marker> markers_;
    QColor lineColour_, textColour_;
};
