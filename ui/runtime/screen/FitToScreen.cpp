#include "FitToScreen.h"

#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include "WindowFrame.h"

namespace {

// A window whose text needs more room than the screen has (a large scale factor
// on a small screen) would leave part of it beyond the screen's edge, out of
// reach; moved into a scroll area, all of it can still be reached and read.
void ScrollContents(QWidget* window)
{
    auto* contents = new QWidget;
    // Takes the window's layout, and with it every control, to the contents.
    contents->setLayout(window->layout());
    auto* area = new QScrollArea(window);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(contents);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
}

} // namespace

WindowSizes FirstSizes(const QWidget& window)
{
    window.ensurePolished();
    QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
    QSize size = window.sizeHint().expandedTo(minimum);
    if (const QScreen* screen = window.screen()) {
        // The window manager's frame comes on top of the window's own size.
        const QSize room = screen->availableGeometry().size() - Decorations(window);
        minimum = minimum.boundedTo(room);
        size = size.boundedTo(room).expandedTo(minimum);
    }
    return {size, minimum};
}

void FitToScreen(QWidget* window)
{
    window->ensurePolished();
    window->adjustSize();
    const QSize needed = window->minimumSizeHint().expandedTo(window->minimumSize());
    const WindowSizes first = FirstSizes(*window);
    // Fitted again once the frame is known, a window that already scrolls
    // only takes the smaller room.
    if (first.minimum != needed) {
        if (!window->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly)) {
            ScrollContents(window);
        }
        window->setMinimumSize(first.minimum);
    }
    window->resize(first.preferred);
}
