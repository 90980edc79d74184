#include <vector>

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

#include "ChartScene.h"
#include "GridLines.h"
#include "RowNames.h"

namespace {

using row_names::PrintTo;

const QColor kPaper(Qt::white);
const QColor kInk(40, 80, 120);

struct GridCase
{
    const char* name;
    QLineF line;
    double scale; // device pixels per unit, as on a scaled screen: a line is one unit wide
    // Device pixels that must be inked, and the first pixel beyond each end.
    QRect inked;
    std::vector<QPoint> blank;
};

class GridLinesDrawing : public ::testing::TestWithParam<GridCase>
{
};

// Paints the item into a 40 × 40 device-pixel image.
QImage Paint(GridLines& grid, double scale)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(kPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing); // as the chart view paints
    painter.scale(scale, scale);
    QStyleOptionGraphicsItem option;
    grid.paint(&painter, &option, nullptr);
    return image;
}

TEST_P(GridLinesDrawing, InkOneWholeLineOfPixelsInTheirColourAndNothingBeside)
{
    const GridCase& c = GetParam();
    GridLines grid(nullptr);
    grid.setColour(kInk);
    grid.setLines({c.line});
    ASSERT_EQ(LinesIn(grid), 1);
    const QImage image = Paint(grid, c.scale);
    for (int y = c.inked.top(); y <= c.inked.bottom(); ++y) {
        for (int x = c.inked.left(); x <= c.inked.right(); ++x) {
            ASSERT_EQ(image.pixelColor(x, y), kInk) << "at " << x << ", " << y;
        }
    }
    // A line drawn two pixels wide, or a pixel off, inks these.
    for (QPoint p : c.blank) {
        EXPECT_EQ(image.pixelColor(p), kPaper) << "at " << p.x() << ", " << p.y();
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, GridLinesDrawing,
    ::testing::Values(
        GridCase{"VerticalOnAPixelCentre", QLineF(10.5, 5, 10.5, 30), 1,
                 QRect(10, 6, 1, 24), {{9, 15}, {11, 15}, {10, 3}, {10, 32}}},
        GridCase{"VerticalBetweenPixels", QLineF(20.2, 5, 20.2, 30), 1,
                 QRect(20, 6, 1, 24), {{19, 15}, {21, 15}}},
        GridCase{"Horizontal", QLineF(5, 12.5, 30, 12.5), 1,
                 QRect(6, 12, 24, 1), {{15, 11}, {15, 13}, {3, 12}, {32, 12}}},
        GridCase{"HorizontalDrawnRightToLeft", QLineF(30, 12.5, 5, 12.5), 1,
                 QRect(6, 12, 24, 1), {{15, 11}, {15, 13}}},
        GridCase{"VerticalAtTwiceTheScale", QLineF(5.25, 2, 5.25, 15), 2,
                 QRect(10, 4, 2, 26), {{9, 15}, {12, 15}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(GridLines, TakeANewColourAndForgetOldLines)
{
    GridLines grid(nullptr);
    grid.setColour(Qt::red);
    grid.setLines({QLineF(10.5, 0, 10.5, 39), QLineF(0, 20.5, 39, 20.5)});
    grid.setLines({QLineF(30.5, 0, 30.5, 39)});
    grid.setColour(kInk);
    EXPECT_EQ(LinesIn(grid), 1);
    const QImage image = Paint(grid, 1);
    EXPECT_EQ(image.pixelColor(30, 5), kInk);
    EXPECT_EQ(image.pixelColor(10, 5), kPaper) << "a line no longer in the list";
    EXPECT_EQ(image.pixelColor(5, 20), kPaper) << "a line no longer in the list";
}

TEST(GridLines, BoundsCoverTheirLinesForTheScenesRepaint)
{
    QGraphicsScene scene;
    auto* grid = new GridLines(nullptr);
    scene.addItem(grid);
    grid->setLines({QLineF(10.5, 5, 10.5, 30), QLineF(5, 12.5, 30, 12.5)});
    const QRectF bounds = grid->boundingRect();
    EXPECT_LE(bounds.left(), 5);
    EXPECT_LE(bounds.top(), 5);
    EXPECT_GE(bounds.right(), 30);
    EXPECT_GE(bounds.bottom(), 30);
}

} // namespace
