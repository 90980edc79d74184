#pragma once

#include <vector>

#include <QString>

#include "KindBase.h"

// A lamp whose colour carries a status.
struct ColourIndicatorKind : KindBase
{
    static constexpr const char* name = "indicator";
    static constexpr unsigned bit = kKindIndicator;
    static constexpr std::array keys{"colour", "states"};
    static constexpr const char* entryKeys[] = {"colour", "glyph", "text",
                                                "description"}; // of each state

    // One state of the lamp: the colour that selects it, and what it says
    // besides the colour, so status is never told by colour alone.
    struct State
    {
        int colour = 0; // 0xRRGGBB
        QString glyph;  // drawn inside the lamp
        QString text;   // shown beside it
        QString description;
    };

    std::vector<State> states;
    int colour = 0; // the colour at first

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
};
