#include "LayoutTexts.h"

#include <QCoreApplication>

PanelDesc Translated(PanelDesc panel)
{
    ForEachText(panel, [](QString& text) {
        text = QCoreApplication::translate(kLayoutTextContext, text.toUtf8().constData());
    });
    return panel;
}
