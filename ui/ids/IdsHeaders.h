#pragma once

#include <optional>
#include <string>

#include "LayoutDescription.h"

// The program's constants made from a layout file's "name" keys: a panel named
// "Calc" gives kCalcPanelResource, its control named "Status" kCalcStatus.

struct IdsHeaders
{
    // PanelIds.h: the panels' resources and the named controls' identifiers.
    std::string panelIds;
    // NeededControls.h: kNeededControls, one need for each named control but a
    // command, which the program finds by the callback it is bound to instead.
    std::string neededControls;
};

struct IdsResult
{
    std::optional<IdsHeaders> headers;
    std::string error; // one line naming the file, the place and the fault
};

// layoutName is the file's name, for the headers' first line and the errors.
IdsResult MakeIdsHeaders(const LayoutDesc& layout, const std::string& layoutName);
