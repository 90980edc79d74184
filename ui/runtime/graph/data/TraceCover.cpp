#include "TraceCover.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kNone = std::numeric_limits<float>::infinity();

bool Finite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

TraceCover::TraceCover(const QRectF& area, const std::vector<std::vector<QPointF>>& lines,
                       double width)
    : left_(std::floor(area.left())),
      columns_(area.width() > 0
                   ? static_cast<std::size_t>(std::ceil(area.right()) - std::floor(area.left()))
                   : 0),
      lineCount_(lines.size()), halfWidth_(width / 2),
      spans_(columns_ * lineCount_, Span{kNone, -kNone})
{
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::vector<QPointF>& points = lines[line];
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (Finite(points[i - 1]) && Finite(points[i])) {
                add(line, points[i - 1], points[i]);
            }
        }
        if (points.size() == 1 && Finite(points[0])) {
            add(line, points[0], points[0]);
        }
    }
}

void TraceCover::add(std::size_t line, QPointF a, QPointF b)
{
    if (a.x() > b.x()) {
        std::swap(a, b);
    }
    // The columns the segment's stroke reaches, its width included.
    const double from = std::max(a.x() - halfWidth_ - left_, 0.0);
    const double to = std::min(b.x() + halfWidth_ - left_, static_cast<double>(columns_));
    if (!(from < to)) {
        return;
    }
    const double dx = b.x() - a.x();
    auto yAt = [&](double x) {
        if (dx <= 0) {
            return a.y();
        }
        const double t = std::clamp((x - a.x()) / dx, 0.0, 1.0);
        return a.y() + t * (b.y() - a.y());
    };
    const auto first = static_cast<std::size_t>(std::floor(from));
    const auto last = std::min(columns_ - 1, static_cast<std::size_t>(std::ceil(to) - 1));
    for (std::size_t c = first; c <= last; ++c) {
        // The segment's heights across the column, widened by the stroke.
        const double x0 = left_ + static_cast<double>(c) - halfWidth_;
        const double x1 = left_ + static_cast<double>(c) + 1 + halfWidth_;
        const double y0 = yAt(x0), y1 = yAt(x1);
        Span& s = at(c, line);
        s.top = std::min(s.top, static_cast<float>(std::min(y0, y1) - halfWidth_));
        s.bottom = std::max(s.bottom, static_cast<float>(std::max(y0, y1) + halfWidth_));
    }
}

bool TraceCover::covers(const QRectF& box) const
{
    if (columns_ == 0) {
        return false;
    }
    const double from = std::max(std::floor(box.left() - left_), 0.0);
    const double to = std::min(std::ceil(box.right() - left_), static_cast<double>(columns_));
    for (auto c = static_cast<std::size_t>(from); static_cast<double>(c) < to; ++c) {
        for (std::size_t line = 0; line < lineCount_; ++line) {
            const Span& s = spans_[c * lineCount_ + line];
            if (s.top <= box.bottom() && s.bottom >= box.top()) {
                return true;
            }
        }
    }
    return false;
}
