#pragma once

#include <variant>

#include <QString>

#include "LayoutDescription.h"

// The texts of a layout that a person reads in their language, translated in a
// context of their own, so that a word of the layout and the same word in the
// run-time's code can be translated apart.
inline constexpr const char* kLayoutTextContext = "Ondel.uir";

// Calls visit(QString&) on each such text of the panel that is not empty: its
// title, its help, every control's label and the texts of each control's kind.
template <class Visit> void ForEachText(PanelDesc& panel, Visit&& visit)
{
    const auto visitWritten = [&visit](QString& text) {
        if (!text.isEmpty()) {
            visit(text);
        }
    };
    visitWritten(panel.title);
    visitWritten(panel.help);
    for (ControlDesc& control : panel.controls) {
        visitWritten(control.label);
        std::visit([&visitWritten](auto& kind) { kind.forEachText(visitWritten); }, control.fields);
    }
}

// The panel with its texts in the language of the translators installed now;
// a text without a translation stays as the layout wrote it.
PanelDesc Translated(PanelDesc panel);
