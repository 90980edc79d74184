#pragma once

#include <optional>

#include <QString>

#include "KindBase.h"
#include "MultiplierSelectorKind.h"
#include "StaleControls.h"

// A typed number with the range it accepts, the unit it is in and the selector
// whose factor it is multiplied by; while its text is refused, the controls that
// show what follows from it may be marked as out of date.
struct NumberInputKind : KindBase
{
    static constexpr const char* name = "number";
    static constexpr unsigned bit = kKindNumberInput;
    static constexpr TabGroup tabGroup = TabGroup::Entries;
    static constexpr std::array keys{"value",        "minimum",       "maximum",    "unit",
                                     "unitName",     "multiplier",    "rightClick", "resistorCode",
                                     "belowMaximum", "staleControls", "staleNote",  "none"};

    double value = 0.0;
    double minimum = -1e300;
    double maximum = 1e300;
    bool belowMaximum = false;     // the maximum itself is refused: 0 to below 100
    QString unit;                  // the symbol typed after the number and its prefix: "Ω"
    QString unitName;              // the unit written out: "ohm"
    std::optional<int> multiplier; // the id of the selector a typed prefix chooses in
    bool editMenu = false;         // a right click opens the edit menu, not the callback
    bool resistorCode = false;     // "4k7" and "1R5" read as resistors are marked
    // The input may hold no value, +∞, shown as the word for none; it starts so
    // unless "value" gives a number.
    bool none = false;
    // While the text is refused, these controls show what follows from the last
    // accepted value, and are marked with the note.
    StaleControls stale;
    QString staleNote;

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
    // "multiplier" must name a multiplier selector of the panel, and "staleControls"
    // other controls of it.
    template <class Panel> void check(const ControlDesc& self, const Panel& panel) const
    {
        const auto* named = multiplier ? panel.control(*multiplier) : nullptr;
        if (multiplier && !(named && named->template as<MultiplierSelectorKind>())) {
            RefuseLink(panel, self,
                       QStringLiteral("\"multiplier\" names control %1, which is not a "
                                      "multiplier of the panel")
                           .arg(*multiplier));
        }
        stale.check(self, panel);
    }
    void wire(const ControlDesc& self, const std::map<int, Control*>& controls) const;
    template <class Visit> void forEachText(Visit&& visit) { visit(staleNote); }
};
