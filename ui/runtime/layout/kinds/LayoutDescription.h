#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include <QString>

#include "ControlKinds.h"

// A validated layout file, before any widget exists: what the loader checks
// and what the panel builder turns into windows.

struct ControlDesc
{
    int id = 0;
    QString name;  // empty, or the name the program's code gives it (LayoutSchema.h)
    QString label; // shown text of buttons and captions; accessible name of every control
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    bool hidden = false;
    // Hidden, it takes no room and what is below it moves up; else its place is kept for it.
    bool collapses = false;
    QString callback; // empty when the control has none
    KindFields fields;

    // The fields of kind K, or null when the control is of another kind.
    template <class K> const K* as() const { return std::get_if<K>(&fields); }

    // The layout's key of a control's own callback.
    static constexpr const char* kCallbackKey = "callback";
    // Calls visit(QLatin1StringView key, const QString& callback) for each
    // callback the control binds, under its key in the layout: its own under
    // kCallbackKey first, then those its kind reads. A key left empty binds none.
    template <class Visit> void forEachBound(Visit&& visit) const
    {
        if (!callback.isEmpty()) {
            visit(QLatin1StringView(kCallbackKey), callback);
        }
        std::visit(
            [&](const auto& kind) {
                kind.forEachCallback([&](const char* key, const QString& name) {
                    if (!name.isEmpty()) {
                        visit(QLatin1StringView(key), name);
                    }
                });
            },
            fields);
    }
};

struct PanelDesc
{
    int resource = 0;
    QString name; // empty, or the name the program's code gives it (LayoutSchema.h)
    QString title;
    // What the window is for, which its help (F1) opens with; paragraphs apart by "\n".
    QString help;
    QString closeCallback; // called with commit when the window is closed; empty: closing hides
    bool copyAll = false;  // Ctrl+Shift+C copies every input and result as a table
    // Tab goes heading by heading (TabOrder.h) rather than inputs, commands, results.
    bool tabByHeadings = false;
    // The window opens at the size at which no text is cut, not at its fields' liking.
    bool compact = false;
    // The panel whose table Ctrl+Shift+C here copies first, before this panel's own.
    std::optional<int> copyFirst;
    std::vector<ControlDesc> controls;

    // The control with that identifier, or null when the panel has none.
    const ControlDesc* control(int id) const
    {
        const auto it = std::find_if(controls.begin(), controls.end(),
                                     [id](const ControlDesc& c) { return c.id == id; });
        return it == controls.end() ? nullptr : &*it;
    }
};

struct LayoutDesc
{
    std::vector<PanelDesc> panels;

    const PanelDesc* panel(int resource) const
    {
        const auto it = std::find_if(panels.begin(), panels.end(), [resource](const PanelDesc& p) {
            return p.resource == resource;
        });
        return it == panels.end() ? nullptr : &*it;
    }
};
