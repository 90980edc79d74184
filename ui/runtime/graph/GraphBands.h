#pragma once

#include <map>
#include <vector>

#include <QColor>
#include <QLocale>
#include <QRectF>
#include <QString>

#include "ChangeCount.h"
#include "LegendEntry.h"
#include "LogAxisRange.h"

class AxisFrame;
class QChart;
class QGraphicsLineItem;
class QGraphicsRectItem;

// A band as it stands against the data: its own ends, and the part of it that
// lies inside the data, where it is drawn.
struct BandSpan
{
    int id;
    QString name;
    double lo, hi;
    double drawnLo, drawnHi;

    bool operator==(const BandSpan&) const = default;
};

// Light shaded spans of x behind the traces (a frequency band, a range), each
// shown or hidden on its own and hidden until asked for, with a line along
// each of its ends. A band is drawn only when both its ends are finite, the
// lower is not above the upper, and it overlaps the data's x extent; a band
// partly outside is cut at the data's ends, where it has no edge line.
class GraphBands
{
  public:
    // What it changes of the plot's picture it counts in changes, which outlives it.
    GraphBands(QChart& chart, ChangeCount& changes);

    // False for an identifier out of range.
    bool set(int id, double lo, double hi, const QString& name);
    // What the name's placeholder %part stands for: value, written as the
    // number inputs write it, and its unit ("10 %"); false for a band not set
    // or a part not from 1 to 9.
    bool setValue(int id, int part, double value, const QString& unit);
    void setLocale(const QLocale& locale) { locale_ = locale; }
    // Why the band is not drawn when it cannot be; false for a band not yet set.
    bool setNote(int id, const QString& note);
    bool setShown(int id, bool shown);
    bool shown(int id) const;
    // Shows every band, or hides them all when any is shown.
    void toggleAll();

    // The bands that can be drawn against the data, in the order of their identifiers.
    std::vector<BandSpan> drawable(const PositiveExtent& data) const;
    // Those among them that are shown.
    std::vector<BandSpan> shownSpans(const PositiveExtent& data) const;
    // The notes of the bands shown that cannot be drawn, in the order of their identifiers.
    std::vector<QString> shownNotes(const PositiveExtent& data) const;
    // One entry per drawable band, shown or not, so that a click can show it.
    std::vector<LegendEntry> legendEntries(const PositiveExtent& data) const;

    void draw(const AxisFrame& axes, const PositiveExtent& data);
    // The bands as drawn: their rectangles in the chart's coordinates, with their fills.
    std::vector<std::pair<QRectF, QColor>> shaded() const;
    void setColours(const QColor& plot);
    // A band's fill as drawn over the plot, translucent, and its edges' colour.
    QColor fill(int id) const;
    QColor edgeColour(int id) const;

    static constexpr int kMaxId = 4;

  private:
    struct Band
    {
        double lo = 0, hi = 0;
        QString name;
        std::map<int, std::pair<double, QString>> values; // by part
        QString note;
        bool shown = false;
        QGraphicsRectItem* rect = nullptr;                // owned by the chart
        QGraphicsLineItem* edges[2] = {nullptr, nullptr}; // lower and upper, owned by the chart
    };

    QChart& chart_;
    ChangeCount& changes_;
    std::map<int, Band> bands_;
    QColor plot_ = Qt::white;
    QLocale locale_;

    QString named(const Band& b) const;
};
