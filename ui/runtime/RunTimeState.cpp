#include "RunTimeState.h"

#include <cstdio>

#include "Control.h"
#include "GraphSlot.h"
#include "QuotedName.h"

// Never destroyed: once main has returned, Qt's own globals are already being
// torn down and destroying the application then would crash, so the process
// ends with the run-time still open and the system reclaims it.
RunTimeState& State()
{
    static RunTimeState* const state = new RunTimeState;
    return *state;
}

// The program's own name, not argv[0], which the caller may have set to anything;
// paths and texts in the message may hold any character, so controls are escaped.
void ReportError(const QString& message)
{
    std::fprintf(stderr, "ondel: %s\n", qUtf8Printable(EscapedControls(message)));
}

Panel* FindPanel(int panel)
{
    const auto it = State().panels.find(panel);
    return it == State().panels.end() ? nullptr : it->second.get();
}

Control* FindControl(int panel, int control)
{
    Panel* p = FindPanel(panel);
    return p ? p->control(control) : nullptr;
}

GraphApi* FindGraph(int panel, int control)
{
    auto* slot = dynamic_cast<GraphSlot*>(FindControl(panel, control));
    return slot ? slot->graph() : nullptr;
}
