#include <cstdint>
#include <random>
#include <vector>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "ChangedRegion.h"
#include "RowNames.h"

namespace {

using row_names::PrintTo;

// Wider than a few of the blocks the comparison takes at once, and not a
// multiple of them.
constexpr int kWidth = 301;
constexpr int kHeight = 120;

struct ChangeCase
{
    const char* name;
    // Paints the change into the picture after.
    void (*change)(QImage& after);
    double ratio = 1;
    // The most the region may hold beyond the pixels that differ, as a multiple of them.
    double mostWaste = 2;
};

void Pixel(QImage& image, int x, int y)
{
    image.setPixel(x, y, qRgb(200, 10, 10));
}

void Corners(QImage& after)
{
    for (const QPoint p : {QPoint(0, 0), QPoint(kWidth - 1, 0), QPoint(0, kHeight - 1),
                           QPoint(kWidth - 1, kHeight - 1)}) {
        Pixel(after, p.x(), p.y());
    }
}

// Pixels on either side of a block's end, and the row's last, each in a row of its own.
void AtBlockEnds(QImage& after)
{
    Pixel(after, 63, 10);
    Pixel(after, 64, 20);
    Pixel(after, 127, 30);
    Pixel(after, 128, 40);
    Pixel(after, kWidth - 1, 50);
    Pixel(after, kWidth - 65, 60);
}

void Scattered(QImage& after)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(0, kWidth - 1), y(0, kHeight - 1);
    for (int k = 0; k < 200; ++k) {
        Pixel(after, x(random), y(random));
    }
}

void Strip(QImage& after)
{
    QPainter(&after).fillRect(QRect(120, 0, 30, kHeight), QColor(255, 230, 150));
}

// A strip and a line of text elsewhere, as a band shown and its legend entry.
void StripAndEntry(QImage& after)
{
    Strip(after);
    QPainter(&after).fillRect(QRect(200, 4, 60, 9), Qt::black);
}

void Diagonal(QImage& after)
{
    QPainter painter(&after);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::blue, 1.5));
    painter.drawLine(QPointF(3, 2), QPointF(kWidth - 4, kHeight - 3));
}

void Everything(QImage& after)
{
    after.fill(Qt::darkGray);
}

class ChangedRegionOf : public ::testing::TestWithParam<ChangeCase>
{
};

// Every pixel that differs lies in the region, which is a few rectangles and
// not much more than what differs.
TEST_P(ChangedRegionOf, CoversEveryPixelThatDiffersInAFewRectangles)
{
    const ChangeCase& c = GetParam();
    QImage before(kWidth, kHeight, QImage::Format_RGB32);
    before.fill(Qt::white);
    before.setDevicePixelRatio(c.ratio);
    QImage after = before.copy();
    c.change(after);
    const QRegion region = ChangedRegion(before, after, c.ratio);
    std::int64_t differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ++differing;
                ASSERT_TRUE(region.contains(
                    QPoint(static_cast<int>(x / c.ratio), static_cast<int>(y / c.ratio))))
                    << x << ", " << y << " differs";
            }
        }
    }
    ASSERT_GT(differing, 0);
    EXPECT_LE(region.rectCount(), 4);
    std::int64_t area = 0;
    for (const QRect& r : region) {
        area += static_cast<std::int64_t>(r.width()) * r.height();
    }
    const double devicePixels = area * c.ratio * c.ratio;
    EXPECT_LE(devicePixels, c.mostWaste * differing + 4 * c.ratio * c.ratio * region.rectCount())
        << "the region holds " << devicePixels << " pixels for " << differing << " that differ";
}

INSTANTIATE_TEST_SUITE_P(Pictures, ChangedRegionOf,
                         ::testing::Values(ChangeCase{"OnePixelAtEachCorner", Corners, 1, 1e9},
                                           ChangeCase{"OnePixelAtBlockEnds", AtBlockEnds, 1, 1e9},
                                           ChangeCase{"AStrip", Strip, 1, 1},
                                           ChangeCase{"AStripAndALegendEntry", StripAndEntry, 1, 2},
                                           ChangeCase{"AStripAtScaleTwo", Strip, 2, 1},
                                           ChangeCase{"AStripAtScaleOneAndAHalf", Strip, 1.5, 1.1},
                                           // Pixels far apart, scattered pixels and a diagonal are
                                           // merged into a few rectangles by what they cover; only
                                           // coverage is held.
                                           ChangeCase{"ScatteredPixels", Scattered, 1, 1e9},
                                           ChangeCase{"ADiagonalLine", Diagonal, 1, 1e9},
                                           ChangeCase{"Everything", Everything, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A row's first and last differing pixels, wherever they fall against the
// blocks compared at once, bound its rectangle exactly.
TEST(ChangedRegion, FindsTheEndsOfAChangedRowExactly)
{
    QImage before(kWidth, kHeight, QImage::Format_RGB32);
    before.fill(Qt::white);
    const std::vector<int> columns = {0,   1,   62,  63,  64,  65,         127,
                                      128, 191, 236, 237, 238, kWidth - 2, kWidth - 1};
    for (const int left : columns) {
        for (const int right : columns) {
            if (right < left) {
                continue;
            }
            QImage after = before.copy();
            Pixel(after, left, 33);
            Pixel(after, right, 33);
            EXPECT_EQ(ChangedRegion(before, after, 1), QRegion(left, 33, right - left + 1, 1))
                << "pixels " << left << " and " << right << " differ";
        }
    }
}

TEST(ChangedRegion, IsEmptyForTheSamePictureAndWholeForAnotherSizeOrFormat)
{
    QImage before(kWidth, kHeight, QImage::Format_RGB32);
    before.fill(Qt::white);
    EXPECT_TRUE(ChangedRegion(before, before.copy(), 1).isEmpty());
    const QImage wider(kWidth + 1, kHeight, QImage::Format_RGB32);
    EXPECT_EQ(ChangedRegion(before, wider, 1), QRegion(wider.rect()));
    QImage otherFormat = before.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(ChangedRegion(before, otherFormat, 1), QRegion(before.rect()));
    QImage fewerBits = before.convertToFormat(QImage::Format_RGB16);
    EXPECT_EQ(ChangedRegion(fewerBits, fewerBits.copy(), 1), QRegion(before.rect()))
        << "only 32-bit pixels are compared";
}

} // namespace
