#pragma once

#include <QRegion>

class QImage;

// Where two pictures of one size and format differ, in logical pixels of
// device pixel ratio `ratio`: a few rectangles that cover every pixel that
// differs, each row from its first to its last differing pixel and rows run
// together, since a window system takes each rectangle of a repaint as a
// request of its own. Rows are compared whole first and then in blocks from
// either end, so that unchanged rows and the unchanged ends of a row cost
// little; pictures that are not of 32-bit pixels, or not of one size and
// format, differ everywhere.
QRegion ChangedRegion(const QImage& before, const QImage& after, qreal ratio);
