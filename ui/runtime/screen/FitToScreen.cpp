#include "FitToScreen.h"

#include <algorithm>

#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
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

// A scroll bar along one side takes room from the other: a window whose contents
// scroll one way is given the bar's room, where the screen has it, so that they
// need not scroll the other way too.
QSize WithRoomForBar(const QScrollArea& area, QSize size, const QSize& room)
{
    const QWidget* contents = area.widget();
    const QSize needed = contents->minimumSizeHint().expandedTo(contents->minimumSize());
    const int bar = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area);
    if (needed.height() > size.height()) {
        size.setWidth(std::min(room.width(), std::max(size.width(), needed.width() + bar)));
    }
    if (needed.width() > size.width()) {
        size.setHeight(std::min(room.height(), std::max(size.height(), needed.height() + bar)));
    }
    return size;
}

} // namespace

void FitToScreen(QWidget* window, bool smallest)
{
    window->ensurePolished();
    window->adjustSize();
    QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
    QSize size = smallest ? minimum : window->sizeHint().expandedTo(minimum);
    if (const QScreen* screen = window->screen()) {
        // The window manager's frame comes on top of the window's own size.
        const QSize frame = Decorations(*window);
        const QSize room = screen->availableGeometry().size() - frame;
        // Fitted again once the frame is known, a window that already scrolls
        // only takes the smaller room.
        if (minimum.width() > room.width() || minimum.height() > room.height()) {
            if (!window->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly)) {
                ScrollContents(window);
            }
            minimum = minimum.boundedTo(room);
            window->setMinimumSize(minimum);
        }
        size = size.boundedTo(room).expandedTo(minimum);
        // Opened at its smallest, a window has no slack for a bar to take.
        const auto* area = window->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        if (smallest && area) {
            size = WithRoomForBar(*area, size, room);
        }
    }
    window->resize(size);
}
