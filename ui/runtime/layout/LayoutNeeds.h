#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "LayoutDescription.h"
#include "PanelNeeds.h"

// The program's needs as the loader keeps them, owning their names, and the
// check of a read layout against them. Faults are thrown as Fault (ObjectReader.h).

struct LayoutNeeds
{
    struct Command
    {
        int panel = 0;
        QString callback;
    };
    struct Use
    {
        QString callback;
        unsigned kinds = 0;
        bool onPanelClose = false;
    };
    struct Binding
    {
        int panel = 0;
        std::optional<int> control; // none: the panel's "closeCallback"
        QString callback;
        QString key; // under which the control binds it
    };

    std::vector<ControlNeed> controls;
    std::vector<Command> commands;
    std::vector<Use> uses;
    std::vector<Binding> bindings;

    static LayoutNeeds From(const PanelNeeds& needs);
};

// The kind bit of a control's fields; every kind of ControlKinds has its own.
unsigned KindBit(const KindFields& fields);

// The layout's name of the kinds in bits, e.g. "number" or "readout or index".
QString KindNames(unsigned bits);

// Checks each panel the layout holds; a panel it does not hold is the loader's
// to report when it is asked for.
void CheckLayoutNeeds(const LayoutDesc& layout, const LayoutNeeds& needs);
