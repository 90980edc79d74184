#include "WindowOpening.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QScreen>

#include "FitToScreen.h"
#include "Panel.h"
#include "WindowArrangement.h"
#include "WindowFrame.h"

namespace {

// The program's other windows, the main one first and the rest in the order
// they were loaded, which holds from run to run.
std::vector<const Panel*> OtherPanels(const Panel& self)
{
    std::vector<const Panel*> panels;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        const auto* panel = dynamic_cast<const Panel*>(w);
        if (panel && panel != &self) {
            panels.push_back(panel);
        }
    }
    std::sort(panels.begin(), panels.end(), [](const Panel* a, const Panel* b) {
        return a->isMainWindow() != b->isMainWindow() ? a->isMainWindow()
                                                      : a->handle() < b->handle();
    });
    return panels;
}

WindowSizes Outer(const WindowSizes& inside, QSize decorations)
{
    return {inside.preferred + decorations, inside.minimum + decorations};
}

} // namespace

WindowOpening::WindowOpening(Panel& panel) : QObject(&panel), panel_(panel)
{
    panel.installEventFilter(this);
}

bool WindowOpening::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &panel_ && event->type() == QEvent::Show && !panel_.opened()) {
        panel_.setOpened();
        placeOnFirstShow();
    }
    return QObject::eventFilter(watched, event);
}

void WindowOpening::placeOnFirstShow()
{
    const QScreen* screen = panel_.screen();
    if (!screen) {
        return;
    }
    const QRect available = screen->availableGeometry();
    // Not yet framed: its frame is taken to be that of the program's other windows.
    const QSize decorations = Decorations(panel_);
    const WindowSizes own =
        Outer({panel_.size(),
               PlacingSizes(panel_, panel_.opensSmallest()).minimum.boundedTo(panel_.size())},
              decorations);
    Desk desk{available, {}, {}, {}};
    for (const Panel* other : OtherPanels(panel_)) {
        if (other->isVisible() && !other->isMinimized()) {
            desk.shown.push_back(FrameOf(*other));
            const std::vector<ScreenPart> parts = other->coverParts();
            desk.parts.insert(desk.parts.end(), parts.begin(), parts.end());
        } else if (const auto back = other->returningFrame()) {
            desk.outlook.returning.push_back(*back);
        }
    }
    const bool first = panel_.isMainWindow() && desk.shown.empty();
    if (!first) {
        for (const WindowSizes& next : panel_.sizesToCome()) {
            desk.outlook.toCome.push_back(Outer(next, decorations));
        }
    }
    const QRect frame =
        first ? PlaceFirstWindow(own.preferred, available) : PlaceNewWindow(own, desk);
    if (frame.size() != own.preferred) {
        panel_.resize(frame.size() - decorations);
    }
    MoveFrameTo(panel_, frame.topLeft());
}
