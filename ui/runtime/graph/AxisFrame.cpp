#include "AxisFrame.h"

#include <algorithm>
#include <cmath>

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QValueAxis>

#include "GridLines.h"
#include "NumberText.h"
#include "RoundSteps.h"

namespace {

// Qt Charts draws its plot-area background, shades, grid, axes and series at
// z 0 to 4; our grid goes between the background and the series.
constexpr double kGridZ = 1.5;
constexpr double kLabelZ = 10;
constexpr double kGap = 4;          // pixels between the axis, its labels and its title
constexpr double kLabelSpace = 2;   // ems between neighbouring labels along x
constexpr int kMostRoundSteps = 6;  // grid lines across a view zoomed in beyond the 1-9 steps
constexpr double kSameLinePx = 0.5; // a round value this close to a grid line is that line
constexpr int kLowestPrefix = -8;   // yocto, as powers of 1000
constexpr int kHighestPrefix = 8;   // yotta

} // namespace

QString SideAxisNumber(double value, const QLocale& locale, int decimals)
{
    QString text = decimals < 0 ? locale.toString(value) : locale.toString(value, 'f', decimals);
    if (text.startsWith(locale.negativeSign())) {
        text.replace(0, locale.negativeSign().size(), kMinus);
    }
    return text;
}

AxisFrame::AxisFrame(QChart& chart, const AxisText& x, const AxisText& y, ChangeCount& changes)
    : chart_(chart), changes_(changes), xAxis_(new QValueAxis(&chart)),
      yAxis_(new QValueAxis(&chart)), xText_(x), yText_(y),
      xTitle_(new QGraphicsSimpleTextItem(x.title, &chart)),
      yTitle_(new QGraphicsSimpleTextItem(y.title, &chart)), minorGrid_(new GridLines(&chart)),
      majorGrid_(new GridLines(&chart))
{
    for (QValueAxis* axis : {xAxis_, yAxis_}) {
        axis->setLabelsVisible(false);
        axis->setGridLineVisible(false);
        axis->setMinorGridLineVisible(false);
        axis->setTitleVisible(false);
        axis->setTickCount(2);
    }
    xAxis_->setTitleText(x.title);
    yAxis_->setTitleText(y.title);
    chart.addAxis(xAxis_, Qt::AlignBottom);
    chart.addAxis(yAxis_, Qt::AlignLeft);
    yTitle_->setRotation(-90);
    for (auto* title : {xTitle_, yTitle_}) {
        title->setZValue(kLabelZ);
    }
    for (GridLines* grid : {minorGrid_, majorGrid_}) {
        grid->setZValue(kGridZ);
    }
    applyRange();
}

void AxisFrame::setSide(const SideAxisText& side)
{
    if (sideAxis_ || !side.exists()) {
        return;
    }
    sideText_ = side;
    sideAxis_ = new QValueAxis(&chart_);
    sideAxis_->setLabelsVisible(false);
    sideAxis_->setGridLineVisible(false);
    sideAxis_->setMinorGridLineVisible(false);
    sideAxis_->setTitleVisible(false);
    sideAxis_->setTickCount(2);
    sideAxis_->setRange(side.lo, side.hi);
    sideAxis_->setLinePenColor(colours_.axis);
    // Hidden, it takes no room: the chart without its traces is drawn as before.
    sideAxis_->setVisible(false);
    chart_.addAxis(sideAxis_, Qt::AlignRight);
    sideTitle_ = new QGraphicsSimpleTextItem(side.title, &chart_);
    sideTitle_->setRotation(90);
    sideTitle_->setZValue(kLabelZ);
    sideTitle_->setBrush(colours_.text);
    sideTitle_->hide();
}

void AxisFrame::setSideShown(bool shown)
{
    shown = shown && sideAxis_;
    if (shown == sideShown_) {
        return;
    }
    sideShown_ = shown;
    sideAxis_->setVisible(shown);
    sideTitle_->setVisible(shown);
    // The right margin follows the side axis both ways.
    marginsFollowData_ = true;
    changes_.bump();
}

double AxisFrame::chartSideY(double value) const
{
    const QRectF area = chart_.plotArea();
    return area.bottom() - (value - sideText_.lo) / (sideText_.hi - sideText_.lo) * area.height();
}

std::vector<double> AxisFrame::sideTicks() const
{
    std::vector<double> ticks;
    if (!sideText_.exists()) {
        return ticks;
    }
    // Counted in whole steps, so that no sum of steps drifts off a round value.
    const auto steps =
        static_cast<int>(std::floor((sideText_.hi - sideText_.lo) / sideText_.step + 1e-9));
    for (int k = 0; k <= steps; ++k) {
        ticks.push_back(sideText_.lo + k * sideText_.step);
    }
    return ticks;
}

double AxisFrame::arrangeSide(const QRectF& area)
{
    const std::vector<double> ticks = sideShown_ && !blank_ ? sideTicks() : std::vector<double>{};
    double widest = 0;
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        QGraphicsSimpleTextItem* item = label(sideLabels_, k);
        item->setText(SideAxisNumber(ticks[k], locale_) + sideText_.unit);
        const QRectF box = item->boundingRect();
        widest = std::max(widest, box.width());
        item->setPos(area.right() + kGap, chartSideY(ticks[k]) - box.height() / 2);
        item->show();
    }
    for (std::size_t k = ticks.size(); k < sideLabels_.size(); ++k) {
        sideLabels_[k]->hide();
    }
    if (!sideShown_) {
        return 0;
    }
    const double line = QFontMetricsF(chart_.font()).height();
    sideTitle_->setPos(area.right() + 2 * kGap + widest + line + kGap,
                       area.center().y() - sideTitle_->boundingRect().width() / 2);
    return 3 * kGap + widest + line + kGap;
}

void AxisFrame::setWhole(const LogSpan& x, const LogSpan& y)
{
    wholeX_ = x;
    wholeY_ = y;
    marginsFollowData_ = true;
    setView(x, y);
}

void AxisFrame::setView(const LogSpan& x, const LogSpan& y)
{
    if (x == viewX_ && y == viewY_) {
        return;
    }
    viewX_ = x;
    viewY_ = y;
    applyRange();
    changes_.bumpAll();
}

void AxisFrame::setYTitle(const QString& title)
{
    if (title != yTitle_->text()) {
        yTitle_->setText(title);
        changes_.bump();
    }
}

QString AxisFrame::yTitle() const
{
    return yTitle_->text();
}

void AxisFrame::setBlank(bool blank)
{
    if (blank != blank_) {
        blank_ = blank;
        changes_.bumpAll();
    }
}

void AxisFrame::setLocale(const QLocale& locale)
{
    if (locale != locale_) {
        locale_ = locale;
        changes_.bumpAll();
    }
}

void AxisFrame::applyRange()
{
    xAxis_->setRange(viewX_.lo, viewX_.hi);
    yAxis_->setRange(viewY_.lo, viewY_.hi);
}

double AxisFrame::chartX(double decade) const
{
    const QRectF area = chart_.plotArea();
    return area.left() + (decade - viewX_.lo) / viewX_.decades() * area.width();
}

double AxisFrame::chartY(double decade) const
{
    const QRectF area = chart_.plotArea();
    return area.bottom() - (decade - viewY_.lo) / viewY_.decades() * area.height();
}

double AxisFrame::decadeAtX(double x) const
{
    const QRectF area = chart_.plotArea();
    return viewX_.lo + (x - area.left()) / area.width() * viewX_.decades();
}

double AxisFrame::decadeAtY(double y) const
{
    const QRectF area = chart_.plotArea();
    return viewY_.lo + (area.bottom() - y) / area.height() * viewY_.decades();
}

LogAxisLayout AxisFrame::layoutFor(double length, bool horizontal) const
{
    const QFontMetricsF metrics(chart_.font());
    LogAxisLayout layout;
    layout.length = length;
    layout.unit = horizontal ? xText_.unit : yText_.unit;
    layout.locale = locale_;
    // The x axis names its ends, zoomed or not; the y axis its steps.
    layout.labelEnds = horizontal;
    const double em = metrics.height();
    if (horizontal) {
        // Every label takes at least the room of the widest step label any
        // prefix gives ("500 mHz"), so whether the 2 and 5 steps are labelled
        // depends on the room per decade alone, at mHz as at kHz.
        double widest = 0;
        for (int index = kLowestPrefix; index <= kHighestPrefix; ++index) {
            widest = std::max(
                widest, metrics.horizontalAdvance(DecadeLabel(3 * index + 2, 5, layout.unit)));
        }
        layout.extent = [metrics, em, widest](const QString& text) {
            return std::max(metrics.horizontalAdvance(text), widest) + kLabelSpace * em;
        };
    } else {
        layout.extent = [em](const QString&) { return 1.5 * em; };
    }
    return layout;
}

LogAxisTicks AxisFrame::ticksFor(const LogSpan& span, double length, bool horizontal) const
{
    const LogAxisLayout layout = layoutFor(length, horizontal);
    LogAxisTicks ticks = ComputeLogAxisTicks(span, layout);
    // Zoomed in beyond the 1-9 steps, which leave one line at most: lines at
    // round values between the labels.
    const RoundSteps steps = RoundStepsInside(span, kMostRoundSteps);
    auto px = [&](double at) { return (at - span.lo) / span.decades() * length; };
    auto onALine = [&](double at) {
        auto near = [&](double line) { return std::abs(px(line) - px(at)) < kSameLinePx; };
        return std::any_of(ticks.majorLines.begin(), ticks.majorLines.end(), near) ||
               std::any_of(ticks.minorLines.begin(), ticks.minorLines.end(), near);
    };
    for (double at : steps.at) {
        if (!onALine(at)) {
            ticks.minorLines.push_back(at);
        }
    }
    return ticks;
}

QGraphicsSimpleTextItem* AxisFrame::label(std::vector<QGraphicsSimpleTextItem*>& pool,
                                          std::size_t index)
{
    if (index == pool.size()) {
        auto* item = new QGraphicsSimpleTextItem(&chart_);
        item->setZValue(kLabelZ);
        item->setBrush(colours_.text);
        pool.push_back(item);
    }
    return pool[index];
}

void AxisFrame::arrange()
{
    const QRectF area = chart_.plotArea();
    if (area != arrangedFor_) {
        arrangedFor_ = area;
        changes_.bumpAll();
    }
    if (area.width() <= 0 || area.height() <= 0) {
        return;
    }
    const QFontMetricsF metrics(chart_.font());
    const LogAxisTicks x = blank_ ? LogAxisTicks{} : ticksFor(viewX_, area.width(), true);
    const LogAxisTicks y = blank_ ? LogAxisTicks{} : ticksFor(viewY_, area.height(), false);

    for (bool minor : {true, false}) {
        std::vector<QLineF> lines;
        for (double d : minor ? x.minorLines : x.majorLines) {
            const double px = chartX(d);
            lines.emplace_back(px, area.top(), px, area.bottom());
        }
        for (double d : minor ? y.minorLines : y.majorLines) {
            const double py = chartY(d);
            lines.emplace_back(area.left(), py, area.right(), py);
        }
        (minor ? minorGrid_ : majorGrid_)->setLines(lines);
    }

    const double labelTop = area.bottom() + kGap;
    double widestX = 0;
    for (std::size_t k = 0; k < x.labels.size(); ++k) {
        QGraphicsSimpleTextItem* item = label(xLabels_, k);
        item->setText(x.labels[k].text);
        const double width = item->boundingRect().width();
        widestX = std::max(widestX, width);
        item->setPos(chartX(x.labels[k].at) - width / 2, labelTop);
        item->show();
    }
    for (std::size_t k = x.labels.size(); k < xLabels_.size(); ++k) {
        xLabels_[k]->hide();
    }

    double widestY = 0;
    for (std::size_t k = 0; k < y.labels.size(); ++k) {
        QGraphicsSimpleTextItem* item = label(yLabels_, k);
        item->setText(y.labels[k].text);
        widestY = std::max(widestY, item->boundingRect().width());
    }
    for (std::size_t k = 0; k < y.labels.size(); ++k) {
        QGraphicsSimpleTextItem* item = yLabels_[k];
        const QRectF box = item->boundingRect();
        item->setPos(area.left() - kGap - box.width(), chartY(y.labels[k].at) - box.height() / 2);
        item->show();
    }
    for (std::size_t k = y.labels.size(); k < yLabels_.size(); ++k) {
        yLabels_[k]->hide();
    }

    const double side = arrangeSide(area);

    const double line = metrics.height();
    xTitle_->setPos(area.center().x() - xTitle_->boundingRect().width() / 2,
                    labelTop + line + kGap);
    yTitle_->setPos(area.left() - 2 * kGap - widestY - line - kGap,
                    area.center().y() + yTitle_->boundingRect().width() / 2);

    // Room around the plot for what we draw there; once the data is set it only
    // grows, so that a relayout cannot swing back and forth between two widths.
    const QMargins wanted(static_cast<int>(std::ceil(3 * kGap + widestY + line + kGap)),
                          chart_.margins().top(),
                          static_cast<int>(std::ceil(std::max(widestX / 2 + kGap, side))),
                          static_cast<int>(std::ceil(3 * kGap + 2 * line)));
    const QMargins now = chart_.margins();
    QMargins next = wanted;
    if (!marginsFollowData_) {
        next = QMargins(std::max(now.left(), wanted.left()), now.top(),
                        std::max(now.right(), wanted.right()),
                        std::max(now.bottom(), wanted.bottom()));
    }
    marginsFollowData_ = false;
    if (next != now) {
        chart_.setMargins(next);
    }
}

void AxisFrame::setColours(const GraphColours& colours)
{
    changes_.bumpAll();
    colours_ = colours;
    for (QValueAxis* axis : {xAxis_, yAxis_, sideAxis_}) {
        if (axis) {
            axis->setLinePenColor(colours.axis);
        }
    }
    for (auto* item : textItems()) {
        item->setBrush(colours.text);
    }
    minorGrid_->setColour(colours.minorGrid);
    majorGrid_->setColour(colours.grid);
}

std::vector<QGraphicsSimpleTextItem*> AxisFrame::textItems() const
{
    std::vector<QGraphicsSimpleTextItem*> items(xLabels_.begin(), xLabels_.end());
    items.insert(items.end(), yLabels_.begin(), yLabels_.end());
    items.insert(items.end(), sideLabels_.begin(), sideLabels_.end());
    items.push_back(xTitle_);
    items.push_back(yTitle_);
    if (sideTitle_) {
        items.push_back(sideTitle_);
    }
    return items;
}
