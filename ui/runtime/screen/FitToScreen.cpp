#include "FitToScreen.h"

#include <algorithm>
#include <vector>

#include <QLayout>
#include <QScreen>
#include <QScrollArea>

#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "WindowFrame.h"

namespace {

// A window whose text needs more room than the screen has (a large scale factor
// on a small screen) would leave part of it beyond the screen's edge, out of
// reach; moved into a scroll area, all of it can still be reached and read.
void ScrollContents(QWidget* window)
{
    // Controls given a new parent take their places in Tab's order afresh, in the
    // order they were made; the order the window had is put back after the move.
    std::vector<QWidget*> order;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus) {
            order.push_back(w);
        }
    }
    auto* contents = new QWidget;
    // Takes the window's layout, and with it every control, to the contents,
    // with the margins it had around them in the window: what a window needs
    // is then the same before and after its contents scroll.
    QLayout* layout = window->layout();
    const QMargins margins = layout->contentsMargins();
    contents->setLayout(layout);
    layout->setContentsMargins(margins);
    auto* area = new QScrollArea(window);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(contents);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

// A scroll bar along one side takes room from the other: a window whose contents
// scroll one way is given the bar's room, where the screen has it, so that they
// need not scroll the other way too. `needed` is what the contents need.
QSize WithRoomForBar(QSize needed, int bar, QSize size, const QSize& room)
{
    if (needed.height() > size.height()) {
        size.setWidth(std::min(room.width(), std::max(size.width(), needed.width() + bar)));
    }
    if (needed.width() > size.width()) {
        size.setHeight(std::min(room.height(), std::max(size.height(), needed.height() + bar)));
    }
    return size;
}

const QScrollArea* ScrollAreaOf(const QWidget& window)
{
    return window.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
}

// What a window's text needs, whether or not its contents already scroll.
QSize Needed(const QWidget& window)
{
    const QScrollArea* area = ScrollAreaOf(window);
    const QWidget& contents = area ? *area->widget() : window;
    return contents.minimumSizeHint().expandedTo(contents.minimumSize());
}

} // namespace

WindowSizes PlacingSizes(const QWidget& window, bool smallest)
{
    WindowSizes sizes = FirstSizes(window, smallest);
    const QSize needed = Needed(window);
    if (smallest) {
        sizes.minimum = sizes.preferred;
    } else if (const QScreen* screen = window.screen(); screen && sizes.minimum != needed) {
        const QSize room = screen->availableGeometry().size() - Decorations(window);
        const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
        sizes.minimum = WithRoomForBar(needed, bar, sizes.minimum, room);
    }
    return sizes;
}

WindowSizes FirstSizes(const QWidget& window, bool smallest)
{
    window.ensurePolished();
    QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
    QSize size = smallest ? minimum : window.sizeHint().expandedTo(minimum);
    if (const QScreen* screen = window.screen()) {
        // The window manager's frame comes on top of the window's own size.
        const QSize room = screen->availableGeometry().size() - Decorations(window);
        const bool scrolls = ScrollAreaOf(window) || minimum.width() > room.width() ||
                             minimum.height() > room.height();
        minimum = minimum.boundedTo(room);
        size = size.boundedTo(room).expandedTo(minimum);
        // Opened at its smallest, a window has no slack for a bar to take.
        if (smallest && scrolls) {
            const int bar =
                window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
            size = WithRoomForBar(Needed(window), bar, size, room);
        }
    }
    return {size, minimum};
}

void FitToScreen(QWidget* window, bool smallest)
{
    window->ensurePolished();
    window->adjustSize();
    const QSize needed = window->minimumSizeHint().expandedTo(window->minimumSize());
    const WindowSizes first = FirstSizes(*window, smallest);
    // Fitted again once the frame is known, a window that already scrolls
    // only takes the smaller room.
    if (first.minimum != needed) {
        if (!ScrollAreaOf(*window)) {
            ScrollContents(window);
        }
        window->setMinimumSize(first.minimum);
    }
    window->resize(first.preferred);
}
