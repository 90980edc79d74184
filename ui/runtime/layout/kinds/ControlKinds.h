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

// A control kind is a struct in a module of its own under kinds/, deriving from
// KindBase, with
//   name      what a layout file calls it;
//   bit       its bit in PanelNeeds.h, by which the program's needs name it;
//   keys      the keys it reads beyond those of every control;
//   its fields, with read(ObjectReader&), which reads them (Qt Core only);
//   makeWidget(desc, parent), which its widget's file defines;
// and, in place of KindBase's, where the kind needs them:
//   tabGroup  where its tab stops come;
//   check(self, panel)      refuses what its fields say wrongly of other
//                           controls of the panel (RefuseLink);
//   wire(self, controls)    links its widget to the others the fields name
//                           (buddy, partner, multiplier), defined beside makeWidget;
//   forEachText(visit)      calls visit(QString&) on each field a person reads in
//                           their language (not symbols or units), which is
//                           how those texts are translated and collected;
//   forEachCallback(visit)  calls visit(key, const QString& name) on each
//                           callback the kind binds beyond "callback", empty
//                           where the layout binds none, which the reader
//                           looks up, the needs check holds to the program's
//                           and the panel calls when the widget reports under key.
// What a panel does with a widget beyond that (sizing a field, copying a
// value) the widget says through Control.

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

    // Whether every kind has a bit of its own, so that one need can allow several.
    static constexpr bool BitsDistinct()
    {
        unsigned seen = 0;
        bool distinct = true;
        ((distinct = distinct && Kinds::bit != 0 && !(seen & Kinds::bit), seen |= Kinds::bit), ...);
        return distinct;
    }
};

// Every control kind a layout file may name; a new kind is a new module and an entry here.
using ControlKinds =
    KindList<NumberInputKind, MultiplierSelectorKind, NumericReadoutKind, IndexReadoutKind,
             ColourIndicatorKind, CommandButtonKind, TextKind, GraphKind>;

using KindFields = ControlKinds::Fields;

static_assert(ControlKinds::BitsDistinct(), "each control kind needs a bit of its own");
