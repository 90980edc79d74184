#include "Control.h"
#include "PanelSizing.h"
#include "RunTime.h"
#include "RunTimeState.h"

int DisplayPanel(int panel)
{
    Panel* p = FindPanel(panel);
    if (!p) {
        return kFailure;
    }
    if (!p->testAttribute(Qt::WA_Resized)) {
        FitToScreen(p);
    }
    p->show();
    p->raise();
    p->activateWindow();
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
