#include <algorithm>
#include <utility>

#include <QApplication>
#include <QScreen>

#include "Control.h"
#include "FitToScreen.h"
#include "GraphPreload.h"
#include "ProgramText.h"
#include "RunTime.h"
#include "RunTimeState.h"

namespace {

// Whether another window of the program lies over part of this one. Which of
// two overlapping windows is on top is the window manager's to know, so any
// overlap counts as covering.
bool OverlapsOtherWindow(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [&](const QWidget* other) {
        return other != window && other->isVisible() && !other->isMinimized() &&
               other->frameGeometry().intersects(frame);
    });
}

// Brings a window above the others where the platform can; the offscreen and
// minimal platforms keep no stacking order and would only warn that they cannot.
void Raise(QWidget* window)
{
    const QString platform = QGuiApplication::platformName();
    if (platform != u"offscreen" && platform != u"minimal") {
        window->raise();
    }
}

// Qt gives the first window shown the size -qwindowgeometry (or -geometry) asks
// for, bounded only by the window's maximum size, and a window far larger than
// its screen cannot even be drawn: its backing store is never made, and the
// first paint crashes. For that one show the window's maximum is its screen's
// available size.
class FirstShowOnScreen
{
  public:
    explicit FirstShowOnScreen(QWidget& window)
    {
        const QScreen* screen = window.screen();
        if (!std::exchange(State().windowGeometryPending, false) || !screen) {
            return;
        }
        window_ = &window;
        maximum_ = window.maximumSize();
        window.setMaximumSize(maximum_.boundedTo(screen->availableGeometry().size()));
    }
    FirstShowOnScreen(const FirstShowOnScreen&) = delete;
    FirstShowOnScreen& operator=(const FirstShowOnScreen&) = delete;
    ~FirstShowOnScreen()
    {
        if (window_) {
            window_->setMaximumSize(maximum_);
        }
    }

  private:
    QWidget* window_ = nullptr;
    QSize maximum_;
};

} // namespace

int DisplayPanel(int panel)
{
    Panel* p = FindPanel(panel);
    if (!p) {
        return kFailure;
    }
    // Activating a window repaints all of it in the active palette, so a panel
    // already on the screen and clear of the program's other windows is only
    // raised: that costs nothing when nothing covers it and redraws just the
    // covered parts when another program's window does.
    if (p->isVisible() && !p->isMinimized() && !OverlapsOtherWindow(p)) {
        Raise(p);
        return 0;
    }
    p->build();
    if (!p->testAttribute(Qt::WA_Resized)) {
        FitToScreen(p, p->opensSmallest());
    }
    const FirstShowOnScreen onScreen(*p);
    if (p->isMinimized()) {
        p->showNormal();
    } else {
        p->show();
    }
    Raise(p);
    p->activateWindow();
    RunTimeState& state = State();
    if (state.graphAwaited && !state.graphPreloadWatched) {
        state.graphPreloadWatched = true;
        PreloadGraphAfterFirstPaint(*p);
    }
    return 0;
}

int GetPanelAttribute(int panel, int attribute, int* value)
{
    Panel* p = FindPanel(panel);
    if (!p || !value || attribute != kAttrVisible) {
        return kFailure;
    }
    *value = p->isVisible() ? 1 : 0;
    return 0;
}

int DiscardPanel(int panel)
{
    return State().panels.erase(panel) ? 0 : kFailure;
}

int GetCtrlVal(int panel, int control, double* value)
{
    Control* c = FindControl(panel, control);
    return c && value && c->value(*value) ? 0 : kFailure;
}

int SetCtrlVal(int panel, int control, double value)
{
    Control* c = FindControl(panel, control);
    return c && c->setValue(value) ? 0 : kFailure;
}

int SetCtrlNoValue(int panel, int control, const char* why)
{
    Control* c = FindControl(panel, control);
    return c && why && c->setNoValue(ProgramText(why)) ? 0 : kFailure;
}

int SetCtrlUnused(int panel, int control, const char* why)
{
    Control* c = FindControl(panel, control);
    if (!c || !why) {
        return kFailure;
    }
    c->setUnused(*why ? ProgramText(why) : QString());
    return 0;
}

int ApplyCtrlVal(int panel, int control, double value)
{
    Control* c = FindControl(panel, control);
    return c && c->applyValue(value) ? 0 : kFailure;
}

int SetCtrlAttribute(int panel, int control, int attribute, int value)
{
    Control* c = FindControl(panel, control);
    if (!c) {
        return kFailure;
    }
    if (attribute == kAttrVisible) {
        c->widget()->setVisible(value != 0);
        return 0;
    }
    return c->setAttribute(attribute, value) ? 0 : kFailure;
}

int GetCtrlAttribute(int panel, int control, int attribute, int* value)
{
    Control* c = FindControl(panel, control);
    if (!c || !value) {
        return kFailure;
    }
    // Whether it is set to be shown, as SetCtrlAttribute sets it, though its window be hidden.
    if (attribute == kAttrVisible) {
        *value = c->widget()->isHidden() ? 0 : 1;
        return 0;
    }
    return c->attribute(attribute, *value) ? 0 : kFailure;
}

int SetCtrlExactValue(int panel, int control, double value)
{
    Control* c = FindControl(panel, control);
    return c && c->setExactValue(value) ? 0 : kFailure;
}

int SetCaptionValue(int panel, int control, int part, const char* name, double value,
                    const char* unit)
{
    Control* c = FindControl(panel, control);
    if (!c || !name || !unit) {
        return kFailure;
    }
    return c->setCaptionValue(part, ProgramText(name), value, QString::fromUtf8(unit)) ? 0
                                                                                       : kFailure;
}
