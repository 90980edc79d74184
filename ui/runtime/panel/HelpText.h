#pragma once

#include <vector>

#include <QString>

#include "GraphApi.h"
#include "LayoutDescription.h"

// One row of a window's list of keys: the key as this desktop writes it, and
// what it does there.
struct HelpRow
{
    QString key;
    QString what;
};

// Every key and mouse action of the window the description builds, in the
// order the help lists them: the run-time's fixed keys that act there, the
// layout's mnemonics and shortcuts, then the graph's own keys (graphKeys).
std::vector<HelpRow> PanelKeyRows(const PanelDesc& desc,
                                  const std::vector<GraphApi::KeyHelp>& graphKeys);
std::vector<HelpRow> PanelMouseRows(const PanelDesc& desc);
// A graph's keys and mouse actions alone: the fixed keys of graphs, its own
// keys (graphKeys), then what the mouse does on it.
std::vector<HelpRow> GraphRows(const std::vector<GraphApi::KeyHelp>& graphKeys);

// The help of the window, as rich text: what it is for (its layout's help),
// its keys and mouse actions, and where the formulas are written down.
QString PanelHelpHtml(const PanelDesc& desc, const std::vector<GraphApi::KeyHelp>& graphKeys);

// What's This of a control, in parts: its label without the mnemonic's "&",
// ready for rich text; what a number input takes and its unit; a list's label
// and its choices; a heading and rows as "key: what", one a line.
QString PlainLabel(const QString& label);
QString InputTakes(const NumberInputKind& input);
QString ChoiceHelp(const ControlDesc& c, const MultiplierSelectorKind& list);
QString RowsHelp(const QString& heading, const std::vector<HelpRow>& rows);
