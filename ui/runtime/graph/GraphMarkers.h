#pragma once

#include <map>
#include <optional>
#include <vector>

#include <QColor>
#include <QString>

#include "LogAxisRange.h"

class AxisFrame;
class LabelBox;
class QChart;
class QGraphicsLineItem;
class QGraphicsSimpleTextItem;

// A shown marker's name on its box, and where its line stands.
struct MarkerLabel
{
    LabelBox* box;
    double lineX;
};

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

    // The lines and the names' text and size; the names are placed by the graph
    // with its other labels.
    void draw(const AxisFrame& axes, const PositiveExtent& data);
    std::vector<MarkerLabel> shownLabels() const;
    // Each marker's line in a colour and pattern of its own, standing out from
    // ground; its name in text, on a box of the plot's colour.
    void setColours(const QColor& ground, const QColor& text, const QColor& plot);

    // The text of a shown marker, empty when it is not drawn.
    QString shownText(int id) const;

    static constexpr int kMaxId = 8;

  private:
    struct Marker
    {
        double x = 0;
        QString name;
        QGraphicsLineItem* line = nullptr;
        LabelBox* box = nullptr;                 // owned by the chart
        QGraphicsSimpleTextItem* text = nullptr; // owned by box
    };

    QChart& chart_;
    std::map<int, Marker> markers_;
    QColor ground_ = Qt::white, textColour_, plotColour_ = Qt::white;
};
