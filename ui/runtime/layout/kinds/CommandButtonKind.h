#pragma once

#include <QString>

class Control;
class ObjectReader;
class QWidget;
struct ControlDesc;

// A button that reports commit when pressed.
struct CommandButtonKind
{
    static constexpr const char* name = "command";
    // The keys this kind reads beyond those of every control.
    static constexpr const char* keys[] = {"default", "needsValidInputs", "shortcut"};

    bool isDefault = false;        // the command that Enter presses
    bool needsValidInputs = false; // withheld while a number input holds text it cannot read
    QString shortcut;              // a key that presses it anywhere in its window: "Ctrl+Q"

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
};
