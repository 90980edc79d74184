#include <random>
#include <string>
#include <vector>

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPen>

#include "DashedLine.h"
#include "GraphTestFixture.h"
#include "RowNames.h"

namespace {

using row_names::PrintTo;

QPen MarkerPen(Qt::PenStyle style = Qt::DashLine, double width = 1.0)
{
    QPen pen(QColor(0x00, 0x80, 0x00), width, style);
    pen.setCosmetic(true);
    return pen;
}

// One line alone on a white scene, drawn as the graph's view draws it.
QImage Drawn(QGraphicsLineItem* item, const QLineF& line, const QPen& pen)
{
    QGraphicsScene scene(0, 0, 64, 320);
    scene.setBackgroundBrush(Qt::white);
    item->setLine(line);
    item->setPen(pen);
    scene.addItem(item);
    QImage image(64, 320, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(0, 0, 64, 320), QRectF(0, 0, 64, 320));
    return image;
}

struct DashCase
{
    const char* name;
    QLineF line;
    QPen pen;
};

class DashedLines : public ::testing::TestWithParam<DashCase>
{
};

TEST_P(DashedLines, DrawTheSamePixelsAsQtsDashedStroke)
{
    const DashCase& c = GetParam();
    const QImage qt = Drawn(new QGraphicsLineItem, c.line, c.pen);
    const QImage cut = Drawn(new DashedLine(nullptr), c.line, c.pen);
    ASSERT_NE(qt, QImage(64, 320, QImage::Format_RGB32)) << "something is drawn";
    EXPECT_EQ(cut, qt);
}

// The ends in the upper and lower half of a pixel, on it, and a hair (a
// 64th, the stroker's step) either side of a half; any x; the other way up;
// shorter than one dash; and lines the cut does not handle, left to Qt.
INSTANTIATE_TEST_SUITE_P(
    Lines, DashedLines,
    ::testing::Values(
        DashCase{"WholePixels", {20, 10, 20, 300}, MarkerPen()},
        DashCase{"OnPixelCentres", {20.5, 10.5, 20.5, 300.5}, MarkerPen()},
        DashCase{"UpperHalves", {13.879, 8.2, 13.879, 240.3}, MarkerPen()},
        DashCase{"LowerHalves", {13.879, 8.7, 13.879, 240.8}, MarkerPen()},
        DashCase{"AHairPastAHalf", {17.7159, 5.0136, 17.7159, 215.9109}, MarkerPen()},
        DashCase{"AHairShortOfAHalf", {30.25, 4.4921, 30.25, 201.4921}, MarkerPen()},
        DashCase{"BottomToTop", {12.3, 290.6, 12.3, 3.1}, MarkerPen()},
        DashCase{"ShorterThanADash", {40.6, 100.3, 40.6, 102.9}, MarkerPen()},
        DashCase{"Diagonal", {5, 5, 50, 300}, MarkerPen()},
        DashCase{"WiderPen", {20.4, 10.2, 20.4, 300.7}, MarkerPen(Qt::DashLine, 2)},
        DashCase{"Dotted", {20.4, 10.2, 20.4, 300.7}, MarkerPen(Qt::DotLine)},
        DashCase{"DottedOnPixelCentres", {20.5, 10.5, 20.5, 300.5}, MarkerPen(Qt::DotLine)},
        DashCase{"DottedUpperHalves", {13.879, 8.2, 13.879, 240.3}, MarkerPen(Qt::DotLine)},
        DashCase{"DottedLowerHalves", {13.879, 8.7, 13.879, 240.8}, MarkerPen(Qt::DotLine)},
        DashCase{"DottedBottomToTop", {12.3, 290.6, 12.3, 3.1}, MarkerPen(Qt::DotLine)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DashedLine, MatchesQtAtAnyPlaceAndLengthDashedOrDotted)
{
    std::mt19937 random(21);
    std::uniform_real_distribution<double> x(2, 60), top(0, 20), length(1, 290);
    for (const Qt::PenStyle style : {Qt::DashLine, Qt::DotLine}) {
        for (int i = 0; i < 300; ++i) {
            const double at = x(random), from = top(random);
            const QLineF line(at, from, at, std::min(from + length(random), 318.0));
            ASSERT_EQ(Drawn(new DashedLine(nullptr), line, MarkerPen(style)),
                      Drawn(new QGraphicsLineItem, line, MarkerPen(style)))
                << "line " << i << " at x " << at << " from " << line.y1() << " to " << line.y2()
                << (style == Qt::DotLine ? ", dotted" : ", dashed");
        }
    }
}

// The graph's markers as Qt would stroke them: every dashed line swapped for
// Qt's own line item with the same line and pen, then the picture grabbed.
TEST_F(GraphControlTest, MarkersLookAsQtsDashedLinesDo)
{
    plotSweep(exampleSweep());
    ASSERT_TRUE(graph_.setMarker(1, 5032.9255, QStringLiteral("f₀")));
    ASSERT_TRUE(graph_.setMarker(2, 1000, QStringLiteral("F")));
    settle();
    const QImage cut = graph_.grab().toImage();

    std::vector<QGraphicsLineItem*> qtLines;
    int swapped = 0;
    for (QGraphicsItem* item : graph_.scene()->items()) {
        auto* dashed = dynamic_cast<DashedLine*>(item);
        if (!dashed || !dashed->isVisible()) {
            continue;
        }
        auto* plain = new QGraphicsLineItem(dashed->line(), dashed->parentItem());
        plain->setPen(dashed->pen());
        plain->setZValue(dashed->zValue());
        plain->setPos(dashed->pos());
        dashed->hide();
        ++swapped;
    }
    ASSERT_EQ(swapped, 2);
    settle();
    EXPECT_EQ(graph_.grab().toImage(), cut);
}

} // namespace
