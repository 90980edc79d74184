#pragma once

#include <optional>

class Control;
class ObjectReader;
class QWidget;
struct ControlDesc;

// A static caption, optionally naming the control it labels.
struct TextKind
{
    static constexpr const char* name = "text";
    // The keys this kind reads beyond those of every control.
    static constexpr const char* keys[] = {"heading", "for"};

    bool heading = false;     // set in bold, over a group of controls
    std::optional<int> buddy; // the control its mnemonic focuses

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
};
