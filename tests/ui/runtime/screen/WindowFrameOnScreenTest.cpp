#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <gtest/gtest.h>

#include "WindowFrame.h"

namespace {

// The platform's frame in the screen's pixels, as Qt has it before it rounds.
QMargins PlatformPixels(const QWidget& window)
{
    return window.windowHandle()->handle()->frameMargins();
}

// Qt's own frame, each side rounded to the nearest unit.
QMargins QtRounded(const QWidget& window)
{
    const QRect frame = window.frameGeometry(), inside = window.geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                    frame.right() - inside.right(), frame.bottom() - inside.bottom());
}

QMargins Sides(const QRect& outer, const QRect& inner)
{
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

bool Covers(int units, int pixels, qreal scale)
{
    return units * scale >= pixels;
}

// At scale 1.5 the offscreen platform's frame of two pixels a side is no whole
// number of units, so rounding to the nearest unit and rounding up differ: the
// frame the program counts must take the whole border in, and no unit more,
// for the real window as for the numbers alone.
TEST(WindowFrameOnScreen, ASidesUnitsCoverItsPixelsWhereQtRoundsThemAway)
{
    // Qt reads the scale once, as the application starts.
    qputenv("QT_SCALE_FACTOR", "1.5");
    int argc = 1;
    char name[] = "screen_frame_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QtRounded(window).isNull(); }))
        << "the platform never framed the window";

    const qreal scale = window.windowHandle()->devicePixelRatio();
    const QMargins pixels = PlatformPixels(window);
    const QMargins rounded = QtRounded(window);
    ASSERT_FALSE(Covers(rounded.left(), pixels.left(), scale))
        << "at this scale Qt's rounding covers the frame, so this test shows nothing";

    const QRect frame = FrameOf(window);
    const QMargins counted = Sides(frame, window.geometry());
    const int pixelSides[] = {pixels.left(), pixels.top(), pixels.right(), pixels.bottom()};
    const int unitSides[] = {counted.left(), counted.top(), counted.right(), counted.bottom()};
    for (int side = 0; side < 4; ++side) {
        EXPECT_TRUE(Covers(unitSides[side], pixelSides[side], scale))
            << "side " << side << ": " << unitSides[side] << " units, " << pixelSides[side]
            << " pixels";
        EXPECT_FALSE(Covers(unitSides[side] - 1, pixelSides[side], scale))
            << "side " << side << " takes a unit more than it needs";
    }
    EXPECT_EQ(Decorations(window), frame.size() - window.size());

    // Placed by its frame, the frame counted so lands where it was asked to.
    const QPoint wanted(40, 30);
    MoveFrameTo(window, wanted);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FrameOf(window).topLeft() == wanted; }))
        << FrameOf(window).x() << "," << FrameOf(window).y();
}

} // namespace
