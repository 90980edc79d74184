#pragma once

#include <vector>

#include <QPointF>
#include <QRectF>

// Where lines run across a plot, column by column of whole pixels, so that a
// label can be placed where it covers none of them: for each column, the
// heights each line reaches within it.
class TraceCover
{
  public:
    TraceCover() = default;
    // Lines as points in the plot's coordinates, each drawn `width` pixels wide;
    // a point that is not finite breaks its line.
    TraceCover(const QRectF& area, const std::vector<std::vector<QPointF>>& lines, double width);

    // Whether any line runs through the box.
    bool covers(const QRectF& box) const;

  private:
    struct Span
    {
        float top, bottom; // top > bottom while the line does not reach the column
    };

    void add(std::size_t line, QPointF a, QPointF b);
    Span& at(std::size_t column, std::size_t line) { return spans_[column * lineCount_ + line]; }

    double left_ = 0;
    std::size_t columns_ = 0;
    std::size_t lineCount_ = 0;
    double halfWidth_ = 0;
    std::vector<Span> spans_;
};
