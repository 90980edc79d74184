#include "KeepOnScreen.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "PanelSizing.h"

namespace {

QSize OwnDecorations(const QWidget& window)
{
    return window.frameGeometry().size() - window.geometry().size();
}

// The window whose frame stands for this one's: itself once framed, else
// another of the program's shown windows that is, else none.
const QWidget* FramedLike(const QWidget& window)
{
    if (!OwnDecorations(window).isNull()) {
        return &window;
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && other->windowType() == Qt::Window &&
            !OwnDecorations(*other).isNull()) {
            return other;
        }
    }
    return nullptr;
}

} // namespace

QSize Decorations(const QWidget& window)
{
    const QWidget* framed = FramedLike(window);
    return framed ? OwnDecorations(*framed) : QSize(0, 0);
}

void MoveFrameTo(QWidget& window, QPoint frameTopLeft)
{
    if (!OwnDecorations(window).isNull()) {
        window.move(frameTopLeft);
        return;
    }
    // Not framed yet: a window manager takes a position asked for before it
    // frames a window as its inside's or as its frame's, as it pleases, so the
    // inside is placed where the frame borrowed from a framed window puts it.
    const QWidget* framed = FramedLike(window);
    const QPoint inset =
        framed ? framed->geometry().topLeft() - framed->frameGeometry().topLeft() : QPoint();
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
    const QRect frame = window_.frameGeometry();
    if (!available.contains(frame)) {
        const int x = std::max(available.left(),
                               std::min(frame.left(), available.right() - frame.width() + 1));
        const int y = std::max(available.top(),
                               std::min(frame.top(), available.bottom() - frame.height() + 1));
        window_.move(x, y);
    }
}
