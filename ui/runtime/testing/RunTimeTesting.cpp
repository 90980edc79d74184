#include "RunTimeTesting.h"

#include "RunTimeState.h"
#include "Translations.h"

QWidget* PanelWindow(int panel)
{
    return FindPanel(panel);
}

Control* PanelControl(int panel, int control)
{
    return FindControl(panel, control);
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
