#include "RunTimeTesting.h"

#include "GraphSlot.h"
#include "RunTimeState.h"
#include "Translations.h"

QWidget* PanelWindow(int panel)
{
    // Tests look into a panel before it is shown, so its controls are made here.
    Panel* p = FindPanel(panel);
    if (p) {
        p->build();
    }
    return p;
}

Control* PanelControl(int panel, int control)
{
    if (auto* slot = dynamic_cast<GraphSlot*>(FindControl(panel, control))) {
        return slot->graph();
    }
    return FindControl(panel, control);
}

bool GraphMade(int panel, int control)
{
    auto* slot = dynamic_cast<GraphSlot*>(FindControl(panel, control));
    return slot && slot->made();
}

void SetPopupObserver(PopupObserver observer)
{
    State().popupObserver = std::move(observer);
}

void UseLanguage(const QLocale& locale)
{
    QLocale::setDefault(locale);
    InstallTranslations(locale);
}
