#include <charconv>
#include <string>

#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include "GraphTestFixture.h"

namespace {

double Parse(const QString& cell)
{
    const std::string text = cell.toStdString();
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

TEST_F(GraphControlTest, CtrlCCopiesThePictureAndTheSweepAsExactText)
{
    const Sweep s = exampleSweep();
    plotSweep(s);
    QApplication::clipboard()->clear();

    QTest::keyClick(&graph_, Qt::Key_C, Qt::ControlModifier);

    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->hasImage());
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    const QSize expected = graph_.size() * graph_.devicePixelRatio();
    EXPECT_EQ(picture.size(), expected);
    QImage png;
    ASSERT_TRUE(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
    EXPECT_EQ(png.size(), expected);
    // The red trace is in the picture.
    bool red = false;
    for (int y = 0; y < png.height() && !red; ++y) {
        for (int x = 0; x < png.width() && !red; ++x) {
            red = png.pixelColor(x, y) == QColor(0xFF0000);
        }
    }
    EXPECT_TRUE(red);

    ASSERT_TRUE(data->hasText());
    const QStringList lines = data->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), kPoints + 1);
    EXPECT_EQ(lines[0], QStringLiteral("f (Hz)\tXL (ohm)\tXC (ohm)"));
    for (int i = 0; i < kPoints; ++i) {
        const QStringList cells = lines[i + 1].split(u'\t');
        ASSERT_EQ(cells.size(), 3) << "row " << i;
        EXPECT_EQ(Parse(cells[0]), s.f[i]) << "row " << i;
        EXPECT_EQ(Parse(cells[1]), s.xl[i]) << "row " << i;
        EXPECT_EQ(Parse(cells[2]), s.xc[i]) << "row " << i;
    }
}

TEST_F(GraphControlTest, CopyWithNothingPlottedLeavesNoTable)
{
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&graph_, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasImage());
    EXPECT_TRUE(data->text().isEmpty());
}

} // namespace
