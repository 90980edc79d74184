#include "KeepOnScreen.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "ClampSpan.h"
#include "FitToScreen.h"
#include "WindowFrame.h"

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
    const QRect frame = FrameOf(window_);
    const QSize decorations = frame.size() - window_.size();
    // Without a frame yet the window manager may still add one; with no
    // window manager there is none to wait for, and the check stays due.
    due_ = decorations.isNull();
    const QRect available = screen->availableGeometry();
    const QSize room = available.size() - decorations.expandedTo(QSize(0, 0));
    if (window_.width() > room.width() || window_.height() > room.height()) {
        FitToScreen(&window_);
    }
    const QRect fitted = FrameOf(window_);
    if (!available.contains(fitted)) {
        MoveFrameTo(
            window_,
            QPoint(ClampSpan(fitted.left(), fitted.width(), available.left(), available.right()),
                   ClampSpan(fitted.top(), fitted.height(), available.top(), available.bottom())));
    }
}
