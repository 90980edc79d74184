#include "KeepOnScreen.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include "PanelSizing.h"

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

// The frame's width on each side, rounded up to whole units. Qt rounds the
// frame's pixels to the nearest unit, and at scale 3 one pixel of border
// counted as none and put windows a pixel past the screen's edge.
QMargins OwnMargins(const QWidget& window)
{
    const QWindow* native = window.windowHandle();
    const QPlatformWindow* platform = native ? native->handle() : nullptr;
    if (!platform || NativeRoundedMargins(window).isNull()) {
        return NativeRoundedMargins(window);
    }
    const QMargins pixels = platform->frameMargins();
    const qreal scale = native->devicePixelRatio();
    return QMargins(UnitsCovering(pixels.left(), scale), UnitsCovering(pixels.top(), scale),
                    UnitsCovering(pixels.right(), scale), UnitsCovering(pixels.bottom(), scale));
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
    const QPoint inset =
        framed ? QPoint(OwnMargins(*framed).left(), OwnMargins(*framed).top()) : QPoint();
    window.setGeometry(QRect(frameTopLeft + inset, window.size()));
}

KeepOnScreen::KeepOnScreen(QWidget& window) : QObject(&window), window_(window)
{
    window.installEventFilter(this);
}

bool KeepOnScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Show:
            // After the window's own placing on this show, which other filters do.
            QTimer::singleShot(0, this, [this] {
                due_ = true;
                check();
            });
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (due_) {
                check();
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void KeepOnScreen::check()
{
    const QScreen* screen = window_.screen();
    if (!due_ || !window_.isVisible() || !screen) {
        return;
    }
    const QSize decorations = OwnDecorations(window_);
    // Without a frame yet the window manager may still add one; with no
    // window manager there is none to wait for, and the check stays due.
    due_ = decorations.isNull();
    const QRect available = screen->availableGeometry();
    const QSize room = available.size() - decorations.expandedTo(QSize(0, 0));
    if (window_.width() > room.width() || window_.height() > room.height()) {
        FitToScreen(&window_);
    }
    const QRect frame = FrameOf(window_);
    if (!available.contains(frame)) {
        const int x = std::max(available.left(),
                               std::min(frame.left(), available.right() - frame.width() + 1));
        const int y = std::max(available.top(),
                               std::min(frame.top(), available.bottom() - frame.height() + 1));
        MoveFrameTo(window_, QPoint(x, y));
    }
}
