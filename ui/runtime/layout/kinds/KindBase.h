#pragma once

#include <array>
#include <map>

#include "PanelNeeds.h"

class Control;
class QString;
class ObjectReader;
class QWidget;
struct ControlDesc;
struct PanelDesc;

// Where a control's tab stop comes, by what a person does with it, in the order
// they come to them: what they enter, then the commands, then what they read.
enum class TabGroup {
    Entries,
    Commands,
    Results,
};

// What every control kind has unless it says otherwise (ControlKinds.h says what
// each is for): its tab stops among the results, no cross-references to check,
// no other control to be wired to, no text beyond its label and no callback
// beyond the one every control may have.
struct KindBase
{
    static constexpr TabGroup tabGroup = TabGroup::Results;

    // A kind's own check is a template over the panel's description, which is
    // made of the kinds and so cannot be included by them.
    template <class Panel> void check(const ControlDesc&, const Panel&) const {}
    void wire(const ControlDesc&, const std::map<int, Control*>&) const {}
    template <class Visit> void forEachText(Visit&&) {}
    template <class Visit> void forEachCallback(Visit&&) const {}
};

// Refuses a control whose fields name another control of its panel wrongly;
// what says how.
[[noreturn]] void RefuseLink(const PanelDesc& panel, const ControlDesc& control,
                             const QString& what);
