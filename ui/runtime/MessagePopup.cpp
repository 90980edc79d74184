#include <QApplication>

#include "ClearOfInputs.h"
#include "MessageBox.h"
#include "Panel.h"
#include "ProgramText.h"
#include "RunTime.h"
#include "RunTimeState.h"

int MessagePopup(const char* title, const char* message)
{
    if (!State().app) {
        return kFailure;
    }
    // A help asked for What's This is shown there, not in a box of its own.
    for (const auto& [handle, panel] : State().panels) {
        if (panel->takeMessage(ProgramText(title), ProgramText(message))) {
            return 0;
        }
    }
    const auto box =
        MakeMessageBox(ProgramText(title), ProgramText(message), QApplication::activeWindow());
    // A message asked for from a panel leaves that panel's inputs in view.
    if (const auto* panel = dynamic_cast<const Panel*>(box->parentWidget())) {
        KeepInputsInView(*box, [panel] { return panel->entryRects(); });
    }
    box->exec();
    return 0;
}
