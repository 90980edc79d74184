#include "KeepOnScreen.h"

#include <QEvent>
#include <QScreen>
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
    if (watched != &window_) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Show:
        if (!movedByUser_) {
            due_ = true;
            painted_ = false;
            placedAt_.reset();
        }
        break;
    case QEvent::Paint:
        // Painted, the window is mapped, which a window manager does once it
        // has framed it; the frame comes with no event of its own.
        painted_ = true;
        check();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (due_) {
            check();
        } else if (placedAt_ && event->type() == QEvent::Move && window_.isVisible() &&
                   FrameOf(window_).topLeft() != *placedAt_) {
            movedByUser_ = true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KeepOnScreen::check()
{
    const QScreen* screen = window_.screen();
    if (!due_ || !painted_ || !window_.isVisible() || !screen) {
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
    const QPoint onScreen(
        ClampSpan(fitted.left(), fitted.width(), available.left(), available.right()),
        ClampSpan(fitted.top(), fitted.height(), available.top(), available.bottom()));
    if (!due_) {
        // Known before the window moves, as the move reports itself.
        placedAt_ = onScreen;
    }
    if (onScreen != fitted.topLeft()) {
        MoveFrameTo(window_, onScreen);
    }
}
