#include <QApplication>

#include "ClearOfInputs.h"
#include "MessageBox.h"
#include "ProgramText.h"
#include "RunTime.h"
#include "RunTimeState.h"

int MessagePopup(const char* title, const char* message)
{
    if (!State().app) {
        return kFailure;
    }
    const auto box =
        MakeMessageBox(ProgramText(title), ProgramText(message), QApplication::activeWindow());
    KeepInputsInView(*box);
    box->exec();
    return 0;
}
