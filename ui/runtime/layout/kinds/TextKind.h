#pragma once

#include <optional>

#include "KindBase.h"
#include <QString>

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
    template <class Panel> void check(const ControlDesc& self, const Panel& panel) const
    {
        if (buddy && !panel.control(*buddy)) {
            RefuseLink(panel, self,
                       QStringLiteral("\"for\" names control %1, which the panel does not have")
                           .arg(*buddy));
        }
    }
    void wire(const ControlDesc& self, const std::map<int, Control*>& controls) const;
};
