#pragma once

#include <type_traits>
#include <variant>

#include "ColourIndicatorKind.h"
#include "CommandButtonKind.h"
#include "GraphKind.h"
#include "IndexReadoutKind.h"
#include "MultiplierSelectorKind.h"
#include "NumberInputKind.h"
#include "NumericReadoutKind.h"
#include "TextKind.h"

// A list of control kinds: the fields any one of them holds, and a walk over
// them all, which the layout reader, the panel builder and the fuzzer's
// dictionary each make.
template <class... Kinds> struct KindList
{
    using Fields = std::variant<Kinds...>;

    // Calls visit(std::type_identity<Kind>()) for each kind, in order.
    template <class Visit> static void forEach(Visit&& visit)
    {
        (visit(std::type_identity<Kinds>()), ...);
    }
};

// Every control kind a layout file may name. Each is a module under controls/
// (its fields, how they are read, how its widget is made); a new kind is a new
// module and an entry here.
using ControlKinds =
    KindList<NumberInputKind, MultiplierSelectorKind, NumericReadoutKind, IndexReadoutKind,
             ColourIndicatorKind, CommandButtonKind, TextKind, GraphKind>;

using KindFields = ControlKinds::Fields;
