#include "IdsHeaders.h"

#include <cstdio>
#include <set>

#include "LayoutNeeds.h"

namespace {

std::string Hex(unsigned bits)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%xu", bits);
    return text;
}

// "k" and the names run together: the constant's name in the program's code.
std::string Constant(const QString& first, const std::string& rest)
{
    std::string constant(1, 'k');
    constant += first.toStdString();
    constant += rest;
    return constant;
}

std::string ControlPlace(const std::string& file, const PanelDesc& panel, const ControlDesc& c)
{
    return file + ": panel " + std::to_string(panel.resource) + ", control id " +
           std::to_string(c.id);
}

} // namespace

IdsResult MakeIdsHeaders(const LayoutDesc& layout, const std::string& layoutName)
{
    const std::string made = "// Made by the build from " + layoutName +
                             ", whose \"name\" keys it follows; edit that file, not this one.\n"
                             "#pragma once\n";
    std::string ids = made + "\n// Panel resources.\n";
    std::string rows;
    std::size_t rowCount = 0;
    std::set<std::string> constants;
    // Two names may run together into one constant ("Ca" "LcX" and "CaLc" "X").
    const auto take = [&](const std::string& constant) {
        return constants.insert(constant).second;
    };

    for (const PanelDesc& panel : layout.panels) {
        if (panel.name.isEmpty()) {
            continue;
        }
        const std::string constant = Constant(panel.name, "PanelResource");
        if (!take(constant)) {
            return {std::nullopt, layoutName + ": panel " + std::to_string(panel.resource) +
                                      ": its constant " + constant + " is another name's too"};
        }
        ids += "inline constexpr int " + constant + " = " + std::to_string(panel.resource) + ";\n";
    }
    for (const PanelDesc& panel : layout.panels) {
        const std::string panelName = panel.name.toStdString();
        bool headed = false;
        for (const ControlDesc& c : panel.controls) {
            if (c.name.isEmpty()) {
                continue;
            }
            if (panelName.empty()) {
                return {std::nullopt, ControlPlace(layoutName, panel, c) + ": is named " +
                                          c.name.toStdString() +
                                          " on a panel without a \"name\", which its "
                                          "constant begins with"};
            }
            const std::string constant = Constant(panel.name, c.name.toStdString());
            if (!take(constant)) {
                return {std::nullopt, ControlPlace(layoutName, panel, c) + ": its constant " +
                                          constant + " is another name's too"};
            }
            if (!headed) {
                ids += "\n// Panel " + panelName + ".\n";
                headed = true;
            }
            ids += "inline constexpr int " + constant + " = " + std::to_string(c.id) + ";\n";
            const unsigned kind = KindBit(c.fields);
            if (kind == kKindCommand) {
                continue;
            }
            rows += "    {" + Constant(panel.name, "PanelResource") + ", " + constant + ", " +
                    Hex(kind) + " /* " + KindNames(kind).toStdString() + " */, " +
                    (c.hidden ? "false" : "true") + "},\n";
            ++rowCount;
        }
    }

    std::string needs = made +
                        "\n#include <array>\n\n#include \"PanelIds.h\"\n#include "
                        "\"PanelNeeds.h\"\n\n"
                        "// Every control the layout names but a command: its panel, "
                        "identifier, kind and\n// whether the layout shows it from the "
                        "start.\ninline constexpr std::array<ControlNeed, " +
                        std::to_string(rowCount) + "> kNeededControls = {{\n" + rows + "}};\n";
    return {IdsHeaders{std::move(ids), std::move(needs)}, {}};
}
