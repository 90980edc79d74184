#include "WindowFrame.h"

#include <cmath>

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

namespace {

QMargins NativeRoundedMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry(), inside = window.geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                    frame.right() - inside.right(), frame.bottom() - inside.bottom());
}

int UnitsCovering(int pixels, qreal scale)
{
    return static_cast<int>(std::ceil(pixels / scale));
}

// The frame's sides from the platform window, which has them in the screen's
// pixels before Qt rounds them.
QMargins OwnMargins(const QWidget& window)
{
    const QWindow* native = window.windowHandle();
    const QPlatformWindow* platform = native ? native->handle() : nullptr;
    if (!platform || NativeRoundedMargins(window).isNull()) {
        return NativeRoundedMargins(window);
    }
    return FrameMarginsInUnits(platform->frameMargins(), native->devicePixelRatio());
}

QSize OwnDecorations(const QWidget& window)
{
    const QMargins m = OwnMargins(window);
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

// The window whose frame stands for this one's: itself once framed, else
// another of the program's shown windows that is, else none.
const QWidget* FramedLike(const QWidget& window)
{
    if (!NativeRoundedMargins(window).isNull()) {
        return &window;
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && other->windowType() == Qt::Window &&
            !NativeRoundedMargins(*other).isNull()) {
            return other;
        }
    }
    return nullptr;
}

} // namespace

QMargins FrameMarginsInUnits(const QMargins& pixels, qreal scale)
{
    return QMargins(UnitsCovering(pixels.left(), scale), UnitsCovering(pixels.top(), scale),
                    UnitsCovering(pixels.right(), scale), UnitsCovering(pixels.bottom(), scale));
}

QRect FrameOf(const QWidget& window)
{
    return window.geometry().marginsAdded(OwnMargins(window));
}

QSize Decorations(const QWidget& window)
{
    const QWidget* framed = FramedLike(window);
    return framed ? OwnDecorations(*framed) : QSize(0, 0);
}

void MoveFrameTo(QWidget& window, QPoint frameTopLeft)
{
    if (!NativeRoundedMargins(window).isNull()) {
        // Qt places a framed window's frame by its rounded sides.
        const QMargins extra = OwnMargins(window) - NativeRoundedMargins(window);
        window.move(frameTopLeft + QPoint(extra.left(), extra.top()));
        return;
    }
    // Not framed yet: a window manager takes a position asked for before it
    // frames a window as its inside's or as its frame's, as it pleases, so the
    // inside is placed where the frame borrowed from a framed window puts it.
    const QWidget* framed = FramedLike(window);
    if (!framed) {
        // No frame to borrow: the position is asked for as the frame's, which a
        // window manager that honours the window's gravity then keeps. Qt takes
        // a widget's own move before it is framed as its inside's.
        window.move(frameTopLeft);
        if (QWindow* native = window.windowHandle()) {
            native->setFramePosition(frameTopLeft);
        }
        return;
    }
    const QPoint inset(OwnMargins(*framed).left(), OwnMargins(*framed).top());
    window.setGeometry(QRect(frameTopLeft + inset, window.size()));
}
