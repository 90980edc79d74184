#pragma once

#include <optional>

#include "KindBase.h"

// A static caption, optionally naming the control it labels.
struct TextKind : KindBase
{
    static constexpr const char* name = "text";
    static constexpr unsigned bit = kKindText;
    static constexpr std::array keys{"heading", "for"};

    bool heading = false;     // set in bold, over a group of controls
    std::optional<int> buddy; // the control its mnemonic focuses

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
    void check(const ControlDesc& self, const PanelDesc& panel) const;
    void wire(const ControlDesc& self, const std::map<int, Control*>& controls) const;
};
