#include "HidingWindow.h"

#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "WindowFrame.h"

HidingWindow::HidingWindow(QWidget& window) : QObject(&window), window_(window)
{
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, &window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, &window, &QWidget::close);
    }
    window.installEventFilter(this);
}

bool HidingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Show:
            if (lastPosition_) {
                window_.move(*lastPosition_);
            }
            break;
        case QEvent::Hide:
            lastPosition_ = window_.pos();
            lastFrame_ = FrameOf(window_);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
