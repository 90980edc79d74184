#pragma once

#include <map>

#include <QString>

#include "LayoutDescription.h"

class Control;

// Every number input (with the unit its multiplier chooses), every result and
// every part of a caption's text shown on a panel, as rows of quantity, value,
// unit and exact value separated by tabs.
QString CopyAllTable(const PanelDesc& desc, const std::map<int, Control*>& controls);
