#include "LabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

struct Placing
{
    const QRectF& area;
    const std::vector<double>& lines;
    std::optional<double> cursor;
    double gap;
    const TraceCover* traces;
    std::vector<QRectF> placed;

    bool clearOfTraces(const QRectF& box) const { return !traces || !traces->covers(box); }

    bool inside(const QRectF& box) const
    {
        return box.left() >= area.left() && box.right() <= area.right() &&
               box.top() >= area.top() && box.bottom() <= area.bottom();
    }
    bool clearOfLabels(const QRectF& box) const
    {
        const QRectF spaced = box.adjusted(-gap / 2, -gap / 2, gap / 2, gap / 2);
        return std::none_of(placed.begin(), placed.end(),
                            [&](const QRectF& other) { return spaced.intersects(other); });
    }
    static bool crosses(const QRectF& box, double x)
    {
        return x >= box.left() - 1 && x <= box.right() + 1;
    }
    bool clearOfCursor(const QRectF& box) const { return !cursor || !crosses(box, *cursor); }
    bool clearOfLines(const QRectF& box, std::optional<double> own) const
    {
        return std::none_of(lines.begin(), lines.end(), [&](double x) {
            const bool isOwn = own && std::abs(x - *own) < 0.5;
            return !isOwn && crosses(box, x);
        });
    }
    std::vector<QRectF> besideCandidates(const QSizeF& size, double own,
                                         const std::vector<double>& all) const
    {
        const double w = size.width(), h = size.height();
        std::vector<QRectF> candidates;
        // Beside its line, the other side, then stacked below the labels above.
        for (int row = 0; row < rows(h); ++row) {
            const double top = area.top() + gap + row * (h + gap);
            candidates.emplace_back(own + gap, top, w, h);
            candidates.emplace_back(own - gap - w, top, w, h);
        }
        // A line close beside it, such as the cursor's, runs the whole height:
        // then just past that line, on the same side, nearest first.
        std::vector<double> beyond;
        for (double x : all) {
            if (std::abs(x - own) >= 0.5) {
                beyond.push_back(x > own ? x + gap : x - gap - w);
            }
        }
        std::sort(beyond.begin(), beyond.end(),
                  [&](double a, double b) { return std::abs(a - own) < std::abs(b - own); });
        for (int row = 0; row < rows(h); ++row) {
            const double top = area.top() + gap + row * (h + gap);
            for (double left : beyond) {
                candidates.emplace_back(left, top, w, h);
            }
        }
        // Where the traces leave no room beside the line: further along the
        // plot, a row's height at a time, nearest the line first.
        if (traces) {
            std::vector<double> along;
            for (double step = h; step < area.width(); step += h) {
                along.push_back(own + gap + step);
                along.push_back(own - gap - w - step);
            }
            for (int row = 0; row < rows(h); ++row) {
                const double top = area.top() + gap + row * (h + gap);
                for (double left : along) {
                    if (left >= area.left() && left + w <= area.right()) {
                        candidates.emplace_back(left, top, w, h);
                    }
                }
            }
        }
        return candidates;
    }

    std::vector<QRectF> freeCandidates(const QSizeF& size, const std::vector<double>& all) const
    {
        const double w = size.width(), h = size.height();
        const double middle = area.center().x() - w / 2;
        // The middle, then beside each line and each label placed, nearest
        // the middle first.
        std::vector<double> lefts{middle};
        for (double x : all) {
            lefts.push_back(x + gap);
            lefts.push_back(x - gap - w);
        }
        for (const QRectF& other : placed) {
            lefts.push_back(other.right() + gap);
            lefts.push_back(other.left() - gap - w);
        }
        // Stable, so ties keep the order of insertion: for a line through the centre, the place to
        // its right wins over the one to its left.
        std::stable_sort(lefts.begin(), lefts.end(), [&](double a, double b) {
            return std::abs(a - middle) < std::abs(b - middle);
        });
        std::vector<QRectF> candidates;
        for (int row = 0; row < rows(h); ++row) {
            // Rows climb from the bottom: with the bottom at 200, a height of 16 and a gap of 4,
            // the tops are 183, then 163.
            const double top = area.bottom() - 1 - h - row * (h + gap);
            for (double left : lefts) {
                candidates.emplace_back(left, top, w, h);
            }
        }
        return candidates;
    }

    int rows(double h) const
    {
        // A height of 100 with a gap of 4 and labels 16 high gives 96 / 20, so 4 rows. At least
        // one row is kept even in a plot too low for it, so candidate lists are never empty.
        return std::max(1, static_cast<int>((area.height() - gap) / (h + gap)));
    }

    // Candidates come in shapes, in the order they are preferred. The first
    // candidate that is wholly clear, in the first shape that has one; else
    // one inside the plot, clear of the cursor, the labels and the traces;
    // else inside and clear of the cursor and the labels; else inside and
    // clear of labels; else inside; else the first, moved inside.
    PlacedLabel choose(const std::vector<std::vector<QRectF>>& shapes,
                       std::optional<double> own) const
    {
        const std::function<bool(const QRectF&)> levels[] = {
            [&](const QRectF& b) {
                return inside(b) && clearOfLabels(b) && clearOfCursor(b) && clearOfLines(b, own) &&
                       clearOfTraces(b);
            },
            [&](const QRectF& b) {
                return inside(b) && clearOfLabels(b) && clearOfCursor(b) && clearOfTraces(b);
            },
            [&](const QRectF& b) {
                return inside(b) && clearOfLabels(b) && clearOfCursor(b) && clearOfLines(b, own);
            },
            [&](const QRectF& b) { return inside(b) && clearOfLabels(b) && clearOfCursor(b); },
            [&](const QRectF& b) { return inside(b) && clearOfLabels(b); },
            [&](const QRectF& b) { return inside(b); },
        };
        for (const auto& ok : levels) {
            for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
                const auto& candidates = shapes[shape];
                const auto it = std::find_if(candidates.begin(), candidates.end(), ok);
                if (it != candidates.end()) {
                    return {*it, static_cast<int>(shape)};
                }
            }
        }
        QRectF box = shapes.front().front();
        box.moveLeft(
            std::clamp(box.left(), area.left(), std::max(area.left(), area.right() - box.width())));
        box.moveTop(
            std::clamp(box.top(), area.top(), std::max(area.top(), area.bottom() - box.height())));
        return {box, 0};
    }
};

} // namespace

std::vector<PlacedLabel> PlaceLabels(const QRectF& area, const std::vector<LabelRequest>& labels,
                                     const std::vector<double>& lines, std::optional<double> cursor,
                                     double gap, const TraceCover* traces)
{
    Placing p{area, lines, cursor, gap, traces, {}};
    std::vector<double> all = lines;
    if (cursor) {
        all.push_back(*cursor);
    }
    std::vector<PlacedLabel> out(labels.size());
    // Markers' labels first, from the top; free labels after, from the bottom.
    for (bool free : {false, true}) {
        for (std::size_t k = 0; k < labels.size(); ++k) {
            const LabelRequest& label = labels[k];
            if (label.lineX.has_value() == free) {
                continue;
            }
            std::vector<std::vector<QRectF>> shapes;
            for (const QSizeF& size : label.sizes) {
                shapes.push_back(free ? p.freeCandidates(size, all)
                                      : p.besideCandidates(size, *label.lineX, all));
            }
            out[k] = p.choose(shapes, label.lineX);
            p.placed.push_back(out[k].box);
        }
    }
    return out;
}
