#pragma once

#include <vector>

#include <QRectF>
#include <QSizeF>

// Where a legend's entries go across a width: in their order, as many to a
// row as fit whole with `gap` between them, each row centred, the rows
// `rowGap` apart; an entry wider than the width alone has a row to itself.
// Each entry's box, from the top left of the width's first row.
std::vector<QRectF> LegendRows(const std::vector<QSizeF>& entries, double width, double gap,
                               double rowGap);

// The height the boxes take, from the top of the first row.
double RowsHeight(const std::vector<QRectF>& boxes);
