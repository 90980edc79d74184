#pragma once

#include <optional>
#include <vector>

#include <QRectF>
#include <QSizeF>

#include "TraceCover.h"

// Where labels go over a plot so that each stays readable: inside the plot,
// clear of the other labels, over no trace, and crossed by no vertical line
// but its own (the cursor's and the markers' lines). A marker's label stands
// beside its line, to the right where it can, else to the left, in the top
// row that is clear, stacking below the others, and further from its line
// only where no place beside it is clear of the traces; a free label (a hint)
// stands in the bottom row, as near the middle as it can. Where nothing is
// clear, the best that stays inside the plot is taken: over no trace before
// clear of the markers' lines.

struct LabelRequest
{
    // The label's sizes in the order they are preferred: a hint may also be
    // set on two or three lines, narrower, to fit beside the cursor.
    std::vector<QSizeF> sizes;
    std::optional<double> lineX; // beside this line; none for a free label
};

struct PlacedLabel
{
    QRectF box;
    int shape = 0; // which of the sizes
};

// `lines` are the markers' lines, `cursor` the cursor's: where no place is
// clear of every line, one clear of the cursor and the other labels is taken.
// `traces`, when given, says where the traces run.
std::vector<PlacedLabel> PlaceLabels(const QRectF& area, const std::vector<LabelRequest>& labels,
                                     const std::vector<double>& lines, std::optional<double> cursor,
                                     double gap, const TraceCover* traces = nullptr);
