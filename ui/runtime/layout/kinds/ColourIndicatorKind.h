#pragma once

#include <vector>

#include <QString>

#include "KindBase.h"
#include "StaleControls.h"

// A lamp whose colour carries a status, and which may say of other controls
// of its panel that they are out of date while it is in some state.
struct ColourIndicatorKind : KindBase
{
    static constexpr const char* name = "indicator";
    static constexpr unsigned bit = kKindIndicator;
    static constexpr std::array keys{"colour", "states", "staleControls"};
    static constexpr const char* entryKeys[] = {"colour", "glyph", "text", "description",
                                                "staleNote"}; // of each state

    // One state of the lamp: the colour that selects it, and what it says
    // besides the colour, so status is never told by colour alone.
    struct State
    {
        int colour = 0; // 0xRRGGBB
        QString glyph;  // drawn inside the lamp
        QString text;   // shown beside it
        QString description;
        // While set, every control of "staleControls" is dimmed and described
        // with this note: what it shows is out of date.
        QString staleNote;
    };

    std::vector<State> states;
    int colour = 0;      // the colour at first
    StaleControls stale; // the controls a state's staleNote speaks of

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
    template <class Panel> void check(const ControlDesc& self, const Panel& panel) const
    {
        stale.check(self, panel);
    }
    void wire(const ControlDesc& self, const std::map<int, Control*>& controls) const;
    template <class Visit> void forEachText(Visit&& visit)
    {
        for (State& state : states) {
            visit(state.text);
            visit(state.description);
            visit(state.staleNote);
        }
    }
};
