#pragma once

#include <vector>

#include <QLocale>
#include <QRectF>
#include <QString>

#include "ChangeCount.h"
#include "GraphColours.h"
#include "LogAxisRange.h"
#include "LogAxisTicks.h"

class QChart;
class GridLines;
class QGraphicsSimpleTextItem;
class QValueAxis;

struct AxisText
{
    QString title, unit;
};

// A linear axis on the plot's right, for the traces marked for it: its title
// and unit, its ends and the step between its labels. A graph without one has
// step 0.
struct SideAxisText
{
    QString title, unit;
    double lo = 0, hi = 0, step = 0;
    bool exists() const { return step > 0 && lo < hi && (hi - lo) / step <= 100; }
};

// A value of the side axis as its labels write it: as the locale writes the
// number, with the minus sign the read-outs write ("−45").
QString SideAxisNumber(double value, const QLocale& locale, int decimals = -1);

// The chart's two logarithmic axes and what frames the plot with them: the
// mapping between decades and the plot, the labels, titles, grid lines and the
// margins they take. Qt Charts gets log10 of the data on linear axes, which
// follow any span a double can hold; the labels, titles and grid lines are
// ours, placed from the tick list, because Qt's own log axis formats with
// printf only and stops following spans near 1e-12.
class AxisFrame
{
  public:
    // What it changes of the plot's picture it counts in changes, which outlives it.
    AxisFrame(QChart& chart, const AxisText& x, const AxisText& y, ChangeCount& changes);

    QValueAxis* xAxis() const { return xAxis_; }
    QValueAxis* yAxis() const { return yAxis_; }
    // The side axis, made by setSide; null while the graph has none.
    QValueAxis* sideAxis() const { return sideAxis_; }

    // Makes the side axis, hidden until shown; once only.
    void setSide(const SideAxisText& side);
    const SideAxisText& sideText() const { return sideText_; }
    // Shown while a trace drawn against it is.
    void setSideShown(bool shown);
    bool sideShown() const { return sideShown_; }
    // Chart y of a value on the side axis, which always spans its ends.
    double chartSideY(double value) const;
    // The values of the side axis's labels, from its low end up.
    std::vector<double> sideTicks() const;

    // The spans of the data; the view returns to them.
    void setWhole(const LogSpan& x, const LogSpan& y);
    const LogSpan& wholeX() const { return wholeX_; }
    const LogSpan& wholeY() const { return wholeY_; }
    void setView(const LogSpan& x, const LogSpan& y);
    // With nothing to draw the axes carry no labels and no grid, only their titles.
    void setBlank(bool blank);
    bool blank() const { return blank_; }
    const LogSpan& viewX() const { return viewX_; }
    const LogSpan& viewY() const { return viewY_; }
    bool zoomed() const { return viewX_ != wholeX_ || viewY_ != wholeY_; }

    // Chart coordinates of decades in the view, and back.
    double chartX(double decade) const;
    double chartY(double decade) const;
    double decadeAtX(double chartX) const;
    double decadeAtY(double chartY) const;

    // Places labels, titles and grid for the current plot area and view.
    void arrange();
    void setColours(const GraphColours& colours);
    void setLocale(const QLocale& locale);
    const QLocale& locale() const { return locale_; }
    const AxisText& xText() const { return xText_; }
    const AxisText& yText() const { return yText_; }
    // The y axis's title as shown, which names what is drawn; its own until set.
    void setYTitle(const QString& title);
    QString yTitle() const;

  private:
    std::vector<QGraphicsSimpleTextItem*> textItems() const;
    // Places the side axis's labels and title right of the plot; the room they take.
    double arrangeSide(const QRectF& area);
    void applyRange();
    LogAxisLayout layoutFor(double length, bool horizontal) const;
    LogAxisTicks ticksFor(const LogSpan& span, double length, bool horizontal) const;
    QGraphicsSimpleTextItem* label(std::vector<QGraphicsSimpleTextItem*>& pool, std::size_t index);

    QChart& chart_;
    ChangeCount& changes_;
    QValueAxis* xAxis_;
    QValueAxis* yAxis_;
    AxisText xText_, yText_;
    LogSpan wholeX_, wholeY_, viewX_, viewY_;
    QLocale locale_;
    GraphColours colours_;
    QGraphicsSimpleTextItem* xTitle_;
    QGraphicsSimpleTextItem* yTitle_;
    GridLines* minorGrid_;
    GridLines* majorGrid_;
    std::vector<QGraphicsSimpleTextItem*> xLabels_, yLabels_, sideLabels_;
    QValueAxis* sideAxis_ = nullptr;
    QGraphicsSimpleTextItem* sideTitle_ = nullptr;
    SideAxisText sideText_;
    bool sideShown_ = false;
    bool marginsFollowData_ = true;
    bool blank_ = false;
    QRectF arrangedFor_; // the plot area the labels and grid were last placed in
};
