#include "LegendRows.h"

#include <algorithm>

std::vector<QRectF> LegendRows(const std::vector<QSizeF>& entries, double width, double gap,
                               double rowGap)
{
    std::vector<QRectF> boxes;
    boxes.reserve(entries.size());
    double top = 0;
    std::size_t first = 0;
    while (first < entries.size()) {
        // As many as fit, one at least.
        std::size_t end = first + 1;
        double used = entries[first].width();
        while (end < entries.size() && used + gap + entries[end].width() <= width) {
            used += gap + entries[end].width();
            ++end;
        }
        double height = 0;
        for (std::size_t k = first; k < end; ++k) {
            height = std::max(height, entries[k].height());
        }
        double left = std::max(0.0, (width - used) / 2);
        for (std::size_t k = first; k < end; ++k) {
            // Each centred on its row's line, as text of one font is.
            boxes.emplace_back(left, top + (height - entries[k].height()) / 2, entries[k].width(),
                               entries[k].height());
            left += entries[k].width() + gap;
        }
        top += height + rowGap;
        first = end;
    }
    return boxes;
}

double RowsHeight(const std::vector<QRectF>& boxes)
{
    double bottom = 0;
    for (const QRectF& box : boxes) {
        bottom = std::max(bottom, box.bottom());
    }
    return bottom;
}
