#pragma once

#include <QString>

#include "KindBase.h"

// A button that reports commit when pressed.
struct CommandButtonKind : KindBase
{
    static constexpr const char* name = "command";
    static constexpr unsigned bit = kKindCommand;
    static constexpr TabGroup tabGroup = TabGroup::Commands;
    static constexpr std::array keys{"default", "needsValidInputs", "shortcut"};

    bool isDefault = false;        // the command that Enter presses
    bool needsValidInputs = false; // withheld while a number input holds text it cannot read
    QString shortcut;              // a key that presses it anywhere in its window: "Ctrl+Q"

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
};
