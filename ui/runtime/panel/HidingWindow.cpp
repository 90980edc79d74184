#include "HidingWindow.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include <vector>

#include "FixedKeys.h"
#include "LeastCover.h"
#include "Panel.h"
#include "WindowFrame.h"
#include "WindowPlacement.h"

HidingWindow::HidingWindow(QWidget& window) : QObject(&window), window_(window)
{
    for (const QKeySequence& keys : SequencesOf(KeyAction::Close)) {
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
            } else {
                placeOnFirstShow();
            }
            break;
        case QEvent::Hide:
            lastPosition_ = window_.pos();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void HidingWindow::placeOnFirstShow()
{
    const QWidget* anchor = nullptr;
    std::vector<QRect> shown;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w != &window_ && w->isVisible() && !w->isMinimized() && w->windowType() == Qt::Window) {
            if (!anchor) {
                anchor = w;
            }
            shown.push_back(w->frameGeometry());
        }
    }
    if (!anchor || !anchor->screen()) {
        return;
    }
    // Not yet framed: take the decorations to be those of the window beside it.
    const QRect anchorFrame = FrameOf(*anchor);
    const QSize decorations = Decorations(*anchor);
    const QRect available = anchor->screen()->availableGeometry();
    // Beside the first window shown, or the next, where it covers none of them.
    if (const auto frame = PlaceClearOf(shown, window_.size() + decorations,
                                        window_.minimumSize() + decorations, available)) {
        window_.resize(frame->size() - decorations);
        MoveFrameTo(window_, frame->topLeft());
        return;
    }
    const auto* panel = dynamic_cast<const Panel*>(anchor);
    const std::vector<QRect> inputs = panel ? panel->entryRects() : std::vector<QRect>{};
    const CoveringPlace place =
        PlaceOverInputs(anchorFrame, window_.size() + decorations,
                        window_.minimumSize() + decorations, available, inputs);
    window_.resize(place.size - decorations);
    MoveFrameTo(window_, place.topLeft);
}
