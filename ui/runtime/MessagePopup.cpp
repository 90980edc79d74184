#include <QApplication>

#include "ClearOfInputs.h"
#include "MessageBox.h"
#include "RunTime.h"
#include "RunTimeState.h"

int MessagePopup(const char* title, const char* message)
{
    const QString t = QString::fromUtf8(title), m = QString::fromUtf8(message);
    if (State().popupObserver) {
        State().popupObserver(t, m);
        return 0;
    }
    if (!State().app) {
        return kFailure;
    }
    const auto box = MakeMessageBox(t, m, QApplication::activeWindow());
    KeepInputsInView(*box);
    box->exec();
    return 0;
}
