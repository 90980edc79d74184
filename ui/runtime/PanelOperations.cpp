#include <algorithm>

#include <QApplication>

#include "Control.h"
#include "PanelSizing.h"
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
        FitToScreen(p);
    }
    if (p->isMinimized()) {
        p->showNormal();
    } else {
        p->show();
    }
    Raise(p);
    p->activateWindow();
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
